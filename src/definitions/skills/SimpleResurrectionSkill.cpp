/*
 * Extends base validation with the buff's armor migration and reports whether either changed
 * anything.
 */
#include "definitions/skills/SimpleResurrectionSkill.h"

#include "definitions/skills/SkillValidation.h"

bool SimpleResurrectionSkill::Validate() {
  bool changed = BaseSkill::Validate();
  changed |= SkillValidation::MigrateBuffArmor(Name(), "buff", buff);
  return changed;
}
