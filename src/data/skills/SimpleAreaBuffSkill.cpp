#include "data/skills/SimpleAreaBuffSkill.h"

#include <vector>

#include "data/core/GameInstance.h"
#include "data/skills/SkillValidation.h"

void SimpleAreaBuffSkill::ApplySkill(Varkendel::BaseCharacterEntity*, int16_t, bool, const CharacterItem*, int32_t,
                                     const DamageDictionary&, const Engine::Vector3&) const {
  // The area buff object is placed and set up by the entity layer.
}

bool SimpleAreaBuffSkill::Validate() {
  bool changed = BaseAreaSkill::Validate();
  changed |= SkillValidation::MigrateBuffArmor(Name(), "buff", buff);
  return changed;
}

void SimpleAreaBuffSkill::PrepareRelatesData() {
  BaseAreaSkill::PrepareRelatesData();
  Varkendel::GameInstance::AddPoolingObjects(std::vector<Varkendel::AreaBuffEntity*>{areaBuffEntity});
}
