/*
 * Migrates armor kept in the stats of a set's effects into their armor lists, and registers the
 * damage elements and skills those effects refer to.
 */
#include "definitions/items/EquipmentSet.h"

#include <string>

#include "definitions/core/GameInstance.h"
#include "definitions/items/ItemRegistration.h"
#include "definitions/stats/GameDataMigration.h"
#include "engine/core/Log.h"

bool EquipmentSet::Validate() {
  bool changed = false;
  for (size_t i = 0; i < effects.size(); ++i) {
    EquipmentBonus& effect = effects[i];
    // The migration writes into these locals, so an effect it reports as unchanged keeps its own
    // values.
    CharacterStats stats;
    std::vector<ArmorAmount> armors;
    if (!GameDataMigration::MigrateArmor(effect.stats, effect.armors, stats, armors)) continue;
    // Both results are stored together: taking just one would lose the moved armor or count it
    // twice.
    effect.stats = stats;
    effect.armors = std::move(armors);
    Engine::Log::Write(Engine::LogLevel::Warning, Id(),
                       "effect " + std::to_string(i) + ": legacy armor moved into the armor list");
    changed = true;
  }
  return changed;
}

void EquipmentSet::PrepareRelatesData() {
  BaseGameData::PrepareRelatesData();
  for (const EquipmentBonus& effect : effects) {
    Varkendel::GameInstance::AddDamageElements(DamageElementsOf(effect.damages));
    Varkendel::GameInstance::AddSkills(SkillsOf(effect.skills));
  }
}
