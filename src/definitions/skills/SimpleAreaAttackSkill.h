#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "definitions/skills/AreaSkillEntityTypes.h"
#include "definitions/skills/BaseAreaSkill.h"
#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/ElementAmounts.h"
#include "engine/assets/Fields.h"

// An area that damages (and may debuff) those inside it.
class SimpleAreaAttackSkill : public BaseAreaSkill {
 public:
  // Values differ from those of Skill::SkillAttackType.
#define SIMPLE_AREA_SKILL_ATTACK_TYPE_VALUES(X) X(Normal, 0) X(BasedOnWeapon, 1)
  enum class SkillAttackType : uint8_t { SIMPLE_AREA_SKILL_ATTACK_TYPE_VALUES(ENGINE_ENUM_VALUE) };

  SkillAttackType skillAttackType = SkillAttackType::Normal;
  Varkendel::AreaDamageEntity* areaDamageEntity = nullptr;
  DamageIncremental damageAmount;
  std::vector<DamageEffectivenessAttribute> effectivenessAttributes;
  std::vector<DamageInflictionIncremental> weaponDamageInflictions;
  std::vector<DamageIncremental> additionalDamageAmounts;
  bool increaseDamageAmountsWithBuffs = false;
  bool isDebuff = false;
  Buff debuff;
  int16_t useAmmoAmount = 0;

  bool IsAttack() const override { return true; }
  bool IsBuff() const override { return false; }
  bool IsDebuff() const override { return isDebuff; }
  // Normal: `damageAmount` at the level, raised by the user's attribute effectiveness;
  // BasedOnWeapon: the damage of the user's weapon for that hand; otherwise (or without a user
  // for a weapon attack) no element and (0, 0).
  std::pair<DamageElement*, MinMaxFloat> GetBaseAttackDamageAmount(const ICharacterData* skillUser, int16_t skillLevel,
                                                                   bool isLeftHand) const override;
  DamageInflictionDictionary GetAttackWeaponDamageInflictions(const ICharacterData* skillUser,
                                                              int16_t skillLevel) const override;
  DamageDictionary GetAttackAdditionalDamageAmounts(const ICharacterData* skillUser, int16_t skillLevel) const override;
  bool IsIncreaseAttackDamageAmountsWithBuffs(const ICharacterData*, int16_t) const override {
    return increaseDamageAmountsWithBuffs;
  }
  int16_t GetUseAmmoAmount() const override { return useAmmoAmount; }
  Buff GetDebuff() const override { return IsDebuff() ? debuff : Buff{}; }
  void ApplySkill(Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool isLeftHand,
                  const CharacterItem* weapon, int32_t hitIndex, const DamageDictionary& damageAmounts,
                  const Engine::Vector3& aimPosition) const override;

  const AttributeDictionary& CacheEffectivenessAttributes() const;
  float GetEffectivenessDamage(const AttributeDictionary& userAttributes) const;

  // Base validation, then the debuff's legacy armor.
  bool Validate() override;
  // The skill's registrations, then the area damage template for pooling.
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseAreaSkill::Fields(v);
    v("skillAttackType", skillAttackType);
    v("areaDamageEntity", areaDamageEntity);
    v("damageAmount", damageAmount);
    v("effectivenessAttributes", effectivenessAttributes);
    v("weaponDamageInflictions", weaponDamageInflictions);
    v("additionalDamageAmounts", additionalDamageAmounts);
    v("increaseDamageAmountsWithBuffs", increaseDamageAmountsWithBuffs);
    v("isDebuff", isDebuff);
    v("debuff", debuff);
    v("useAmmoAmount", useAmmoAmount);
  }

 private:
  mutable std::optional<AttributeDictionary> cacheEffectivenessAttributes_;
};

ENGINE_ENUM_NAMES(SimpleAreaAttackSkill::SkillAttackType, SIMPLE_AREA_SKILL_ATTACK_TYPE_VALUES);
#undef SIMPLE_AREA_SKILL_ATTACK_TYPE_VALUES
