/*
 * Brings an area buff skill's buff up to date during validation and offers its area entity for
 * pooling, each after the base class's own step.
 */
#include "definitions/skills/SimpleAreaBuffSkill.h"

#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/skills/SkillValidation.h"

bool SimpleAreaBuffSkill::Validate() {
  bool changed = BaseAreaSkill::Validate();
  changed |= SkillValidation::MigrateBuffArmor(Name(), "buff", buff);
  return changed;
}

void SimpleAreaBuffSkill::PrepareRelatesData() {
  BaseAreaSkill::PrepareRelatesData();
  Varkendel::GameInstance::AddPoolingObjects(std::vector<Varkendel::AreaBuffEntity*>{areaBuffEntity});
}
