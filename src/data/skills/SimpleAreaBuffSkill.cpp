/*
 * Moves the buff's legacy armor and registers the area buff entity for pooling; |= runs the
 * migration even when the base class already reported a change.
 */
#include "data/skills/SimpleAreaBuffSkill.h"

#include <vector>

#include "data/core/GameInstance.h"
#include "data/skills/SkillValidation.h"

bool SimpleAreaBuffSkill::Validate() {
  bool changed = BaseAreaSkill::Validate();
  changed |= SkillValidation::MigrateBuffArmor(Name(), "buff", buff);
  return changed;
}

void SimpleAreaBuffSkill::PrepareRelatesData() {
  BaseAreaSkill::PrepareRelatesData();
  Varkendel::GameInstance::AddPoolingObjects(std::vector<Varkendel::AreaBuffEntity*>{areaBuffEntity});
}
