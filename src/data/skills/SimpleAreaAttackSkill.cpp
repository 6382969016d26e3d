/*
 * Works out the damage parts of an area attack skill for a given level: base damage, weapon
 * inflictions and additional damage. The effectiveness attributes are combined once into a cache,
 * which then feeds the base damage. The damage getters leave their character argument unused, so
 * their results depend on the skill's own data and the level. The remaining methods migrate the
 * debuff and register the area entity for pooling.
 */
#include "data/skills/SimpleAreaAttackSkill.h"

#include "data/core/GameInstance.h"
#include "data/skills/SkillValidation.h"
#include "data/stats/GameDataHelpers.h"

std::pair<DamageElement*, MinMaxFloat> SimpleAreaAttackSkill::GetBaseAttackDamageAmount(const ICharacterData*,
                                                                                        int16_t skillLevel,
                                                                                        bool) const {
  // Any attack type other than Normal falls through to the null element and default range below.
  if (skillAttackType == SkillAttackType::Normal) {
    // The user's attribute effectiveness joins once the character data cache gives its totals.
    return GameDataHelpers::MakeDamage(damageAmount, skillLevel, 1, GetEffectivenessDamage({}));
  }
  // BasedOnWeapon: the weapon's damage comes from the entity layer.
  return {nullptr, MinMaxFloat{}};
}

DamageInflictionDictionary SimpleAreaAttackSkill::GetAttackWeaponDamageInflictions(const ICharacterData*,
                                                                                   int16_t skillLevel) const {
  // Starts empty, so the result holds this skill's inflictions and nothing from the weapon or the
  // user.
  DamageInflictionDictionary result;
  return GameDataHelpers::CombineDamageInflictions(weaponDamageInflictions, result, skillLevel);
}

DamageDictionary SimpleAreaAttackSkill::GetAttackAdditionalDamageAmounts(const ICharacterData*,
                                                                         int16_t skillLevel) const {
  DamageDictionary result;
  return GameDataHelpers::CombineDamages(additionalDamageAmounts, result, skillLevel, 1);
}

const AttributeDictionary& SimpleAreaAttackSkill::CacheEffectivenessAttributes() const {
  // Filled on first use and then reused, so later edits to effectivenessAttributes have no effect
  // while the cache holds a value.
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
  // The |= operator always runs its right side, so the debuff is migrated even when the base call
  // has already returned true. Writing it with || would skip the migration in that case.
  changed |= SkillValidation::MigrateBuffArmor(Name(), "debuff", debuff);
  return changed;
}

void SimpleAreaAttackSkill::PrepareRelatesData() {
  // Keeps whatever the base class registers; the line below only adds this skill's own entity.
  BaseAreaSkill::PrepareRelatesData();
  // The list has one entry even when areaDamageEntity is null.
  Varkendel::GameInstance::AddPoolingObjects(std::vector<Varkendel::AreaDamageEntity*>{areaDamageEntity});
}
