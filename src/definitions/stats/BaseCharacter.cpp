/*
 * Turns a character class's level-scaled values into the numbers it has at one level, and readies
 * its record by migrating armor and registering skills. Each dictionary getter fills a new local
 * at rate 1, so its result holds the class's own share and nothing from equipment or buffs.
 */
#include "definitions/stats/BaseCharacter.h"

#include "definitions/core/GameInstance.h"
#include "definitions/stats/GameDataHelpers.h"
#include "definitions/stats/GameDataMigration.h"
#include "engine/core/Log.h"

bool BaseCharacter::Validate() {
  // Results are collected in locals, so the members stay untouched when there is nothing to
  // migrate.
  CharacterStatsIncremental migratedStats;
  std::vector<ArmorIncremental> migratedArmors;
  if (!GameDataMigration::MigrateArmor(stats, armors, migratedStats, migratedArmors)) return false;
  stats = migratedStats;
  armors = std::move(migratedArmors);
  Engine::Log::Write(Engine::LogLevel::Warning, Name(), "Legacy armor moved into the armor list");
  return true;
}

void BaseCharacter::PrepareRelatesData() {
  BaseGameData::PrepareRelatesData();
  std::vector<BaseSkill*> skills;
  // Just the keys are used: a skill is registered whatever its level.
  for (const auto& [skill, level] : CacheSkillLevels()) skills.push_back(skill);
  Varkendel::GameInstance::AddSkills(skills);
}

CharacterStats BaseCharacter::GetCharacterStats(int16_t level) const { return Stats().GetCharacterStats(level); }

AttributeDictionary BaseCharacter::GetCharacterAttributes(int16_t level) const {
  AttributeDictionary result;
  return GameDataHelpers::CombineAttributes(Attributes(), result, level, 1);
}

ResistanceDictionary BaseCharacter::GetCharacterResistances(int16_t level) const {
  ResistanceDictionary result;
  return GameDataHelpers::CombineResistances(Resistances(), result, level, 1);
}

ArmorDictionary BaseCharacter::GetCharacterArmors(int16_t level) const {
  ArmorDictionary result;
  return GameDataHelpers::CombineArmors(Armors(), result, level, 1);
}
