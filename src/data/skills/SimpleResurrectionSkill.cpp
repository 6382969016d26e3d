/*
 * Adds the buff's armor migration to the base validation and reports whether either changed
 * anything.
 */
#include "data/skills/SimpleResurrectionSkill.h"

#include "data/skills/SkillValidation.h"

bool SimpleResurrectionSkill::Validate() {
  bool changed = BaseSkill::Validate();
  changed |= SkillValidation::MigrateBuffArmor(Name(), "buff", buff);
  return changed;
}
