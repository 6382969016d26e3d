/*
 * Computes what an area attack deals at a given skill level: its base damage, weapon inflictions
 * and additional damages. Base damage comes either from the skill's own amount, raised by the
 * user's attributes, or from the user's weapon, as skillAttackType selects. The effectiveness
 * attributes are summed once and then shared by both effectiveness calculations. Validation and
 * preparation extend the base class's steps with the debuff and the area entity.
 */
#include "definitions/skills/SimpleAreaAttackSkill.h"

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/SkillValidation.h"
#include "definitions/stats/CharacterAttributeRules.h"
#include "definitions/stats/GameDataHelpers.h"

std::pair<DamageElement*, MinMaxFloat> SimpleAreaAttackSkill::GetBaseAttackDamageAmount(const ICharacterData* skillUser,
                                                                                        int16_t skillLevel,
                                                                                        bool isLeftHand) const {
  switch (skillAttackType) {
    case SkillAttackType::Normal:
      return GameDataHelpers::MakeDamage(
          damageAmount, skillLevel, 1,
          CharacterAttributeRules::GetEffectivenessDamage(&CacheEffectivenessAttributes(), skillUser));
    case SkillAttackType::BasedOnWeapon:
      // Without a user there is no weapon to read, so the case breaks out to the empty result at
      // the end.
      if (skillUser) {
        bool hand = isLeftHand;
        // Choosing the weapon may only append the empty weapon sets up to the active index.
        return CharacterDataExtension::GetWeaponDamage(const_cast<ICharacterData&>(*skillUser), hand);
      }
      break;
  }
  return {nullptr, MinMaxFloat{}};
}

DamageInflictionDictionary SimpleAreaAttackSkill::GetAttackWeaponDamageInflictions(const ICharacterData*,
                                                                                   int16_t skillLevel) const {
  // Starts empty, so the sum holds this skill's entries alone. No attack check is needed, because
  // IsAttack is always true for this class.
  DamageInflictionDictionary result;
  return GameDataHelpers::CombineDamageInflictions(weaponDamageInflictions, result, skillLevel);
}

DamageDictionary SimpleAreaAttackSkill::GetAttackAdditionalDamageAmounts(const ICharacterData*,
                                                                         int16_t skillLevel) const {
  DamageDictionary result;
  return GameDataHelpers::CombineDamages(additionalDamageAmounts, result, skillLevel, 1);
}

const AttributeDictionary& SimpleAreaAttackSkill::CacheEffectivenessAttributes() const {
  // Tests the optional, not the dictionary, so an empty attribute list also counts as built and is
  // not summed again. The list must be final before the first call, since later edits to it do not
  // reach the stored sum.
  if (!cacheEffectivenessAttributes_) {
    AttributeDictionary d;
    GameDataHelpers::CombineDamageEffectivenessAttributes(effectivenessAttributes, d);
    cacheEffectivenessAttributes_ = std::move(d);
  }
  return *cacheEffectivenessAttributes_;
}

float SimpleAreaAttackSkill::GetEffectivenessDamage(const AttributeDictionary& userAttributes) const {
  return GameDataHelpers::GetEffectivenessDamage(CacheEffectivenessAttributes(), userAttributes);
}

bool SimpleAreaAttackSkill::Validate() {
  bool changed = BaseAreaSkill::Validate();
  // Uses |= so that the migration runs even when the base already reported a change.
  changed |= SkillValidation::MigrateBuffArmor(Name(), "debuff", debuff);
  return changed;
}

void SimpleAreaAttackSkill::PrepareRelatesData() {
  BaseAreaSkill::PrepareRelatesData();
  Varkendel::GameInstance::AddPoolingObjects(std::vector<Varkendel::AreaDamageEntity*>{areaDamageEntity});
}
