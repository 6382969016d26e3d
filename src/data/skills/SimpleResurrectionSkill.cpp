#include "data/skills/SimpleResurrectionSkill.h"

#include "data/skills/SkillValidation.h"

float SimpleResurrectionSkill::GetCastDistance(const Varkendel::BaseCharacterEntity*, int16_t skillLevel,
                                               bool) const {
  return buffDistance.GetAmount(skillLevel);
}

void SimpleResurrectionSkill::ApplySkill(Varkendel::BaseCharacterEntity*, int16_t, bool, const CharacterItem*,
                                         int32_t, const DamageDictionary&, const Engine::Vector3&) const {
  // Reviving the target is done by the entity layer.
}

bool SimpleResurrectionSkill::Validate() {
  bool changed = BaseSkill::Validate();
  changed |= SkillValidation::MigrateBuffArmor(Name(), "buff", buff);
  return changed;
}
