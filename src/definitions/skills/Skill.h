#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/DamageInfo.h"
#include "definitions/stats/ElementAmounts.h"
#include "engine/assets/Fields.h"

class ISkillUser;

// The configurable skill most content uses: it may hit with its own damage or the weapon's,
// buff, debuff, summon, mount or craft.
class Skill : public BaseSkill {
 public:
#define SKILL_ATTACK_TYPE_VALUES(X) X(None, 0) X(Normal, 1) X(BasedOnWeapon, 2)
  enum class SkillAttackType : uint8_t { SKILL_ATTACK_TYPE_VALUES(ENGINE_ENUM_VALUE) };
#define SKILL_BUFF_TYPE_VALUES(X) \
  X(None, 0)                      \
  X(BuffToUser, 1)                \
  X(BuffToNearbyAllies, 2)        \
  X(BuffToNearbyCharacters, 3)    \
  X(BuffToTarget, 4)              \
  X(Toggle, 5)
  enum class SkillBuffType : uint8_t { SKILL_BUFF_TYPE_VALUES(ENGINE_ENUM_VALUE) };

  SkillType skillType = SkillType::Active;
  SkillAttackType skillAttackType = SkillAttackType::None;
  DamageInfo damageInfo;           // delivery of a Normal attack
  DamageIncremental damageAmount;  // base damage of a Normal attack
  std::vector<DamageEffectivenessAttribute> effectivenessAttributes;
  std::vector<DamageInflictionIncremental> weaponDamageInflictions;  // shares of the weapon's damage
  std::vector<DamageIncremental> additionalDamageAmounts;
  bool increaseDamageAmountsWithBuffs = false;
  bool isDebuff = false;
  Buff debuff;
  int16_t useAmmoAmount = 1;
  SkillBuffType skillBuffType = SkillBuffType::None;
  IncrementalFloat buffDistance;  // nearby-buff radius; cast distance of a skill that does not attack
  Buff buff;
  SkillSummon summon;
  SkillMount mount;
  ItemCraft itemCraft;  // recipe of a CraftItem skill

  Skill();

  SkillType GetSkillType() const override { return skillType; }
  bool IsAttack() const override { return skillAttackType != SkillAttackType::None; }
  bool IsBuff() const override { return skillType == SkillType::Passive || skillBuffType != SkillBuffType::None; }
  bool IsDebuff() const override { return IsAttack() && isDebuff; }
  bool RequiredTarget() const override { return skillBuffType == SkillBuffType::BuffToTarget; }
  int16_t GetUseAmmoAmount() const override { return useAmmoAmount; }
  bool IsIncreaseAttackDamageAmountsWithBuffs(const ICharacterData*, int16_t) const override {
    return increaseDamageAmountsWithBuffs;
  }
  // `buffDistance` for a skill that does not attack, the damage info's for a Normal attack, the
  // user's weapon reach for BasedOnWeapon; plus the user's stopping distance. A user without a
  // skill side has no weapon reach or stopping distance.
  float GetCastDistance(const Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel,
                        bool isLeftHand) const override;
  // 360 for a skill that does not attack, the damage info's for a Normal attack, the user's
  // weapon attack field of view for BasedOnWeapon.
  float GetCastFov(const Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool isLeftHand) const override;
  // None: no element and (0, 0); Normal: `damageAmount` at the level with the user's attribute
  // effectiveness; BasedOnWeapon: the user's weapon damage for that hand.
  std::pair<DamageElement*, MinMaxFloat> GetBaseAttackDamageAmount(const ICharacterData* skillUser, int16_t skillLevel,
                                                                   bool isLeftHand) const override;
  DamageInflictionDictionary GetAttackWeaponDamageInflictions(const ICharacterData* skillUser,
                                                              int16_t skillLevel) const override;
  DamageDictionary GetAttackAdditionalDamageAmounts(const ICharacterData* skillUser, int16_t skillLevel) const override;
  const Buff& GetBuff() const override;
  Buff GetDebuff() const override;
  SkillSummon GetSummon() const override { return summon; }
  SkillMount GetMount() const override { return mount; }
  ItemCraft GetItemCraft() const override { return itemCraft; }
  void ApplySkill(Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool isLeftHand,
                  const CharacterItem* weapon, int32_t hitIndex, const DamageDictionary& damageAmounts,
                  const Engine::Vector3& aimPosition) const override;

  // Not an attack: the user's movement transform; else where the damage leaves the user.
  Engine::Transform* GetApplyTransform(Varkendel::BaseCharacterEntity* skillUser, bool isLeftHand) const override;

  // The delivery the skill's damage uses for that user and hand (see the overload below).
  DamageInfo GetDamageInfo(ICharacterData* skillUser, bool isLeftHand) const;
  // BasedOnWeapon: a copy of the weapon's delivery (an empty one without weapon); Normal: a copy
  // of `damageInfo`; None: an empty delivery.
  DamageInfo GetDamageInfo(const DamageInfo* weaponDamageInfo) const;
  // The effectiveness attributes summed per attribute; built on first read.
  const AttributeDictionary& CacheEffectivenessAttributes() const;
  // What the user's attribute totals add to the base damage.
  float GetEffectivenessDamage(const AttributeDictionary& userAttributes) const;

  // Base validation, then the legacy armor of both buff and debuff.
  bool Validate() override;
  // The skill's registrations, then the summon and mount templates, the recipe's items and the
  // damage delivery's templates.
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseSkill::Fields(v);
    v("skillType", skillType);
    v("skillAttackType", skillAttackType);
    v("damageInfo", damageInfo);
    v("damageAmount", damageAmount);
    v("effectivenessAttributes", effectivenessAttributes);
    v("weaponDamageInflictions", weaponDamageInflictions);
    v("additionalDamageAmounts", additionalDamageAmounts);
    v("increaseDamageAmountsWithBuffs", increaseDamageAmountsWithBuffs);
    v("isDebuff", isDebuff);
    v("debuff", debuff);
    v("useAmmoAmount", useAmmoAmount);
    v("skillBuffType", skillBuffType);
    v("buffDistance", buffDistance);
    v("buff", buff);
    v("summon", summon);
    v("mount", mount);
    v("itemCraft", itemCraft);
  }

 protected:
  // Server-side effects of an active use by a living user at a level above 0.
  void ApplySkillBuff(ISkillUser& skillUser, int16_t skillLevel) const;
  void ApplySkillSummon(ISkillUser& skillUser, int16_t skillLevel) const;
  void ApplySkillMount(ISkillUser& skillUser, int16_t skillLevel) const;

 private:
  mutable std::optional<AttributeDictionary> cacheEffectivenessAttributes_;
};

ENGINE_ENUM_NAMES(Skill::SkillAttackType, SKILL_ATTACK_TYPE_VALUES);
#undef SKILL_ATTACK_TYPE_VALUES

ENGINE_ENUM_NAMES(Skill::SkillBuffType, SKILL_BUFF_TYPE_VALUES);
#undef SKILL_BUFF_TYPE_VALUES
