#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/records/BaseGameData.h"
#include "base/records/GameMessage.h"
#include "base/utils/IncrementalValues.h"
#include "base/utils/MinMaxFloat.h"
#include "definitions/items/ICustomAimController.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/skills/SkillMount.h"
#include "definitions/skills/SkillRequirement.h"
#include "definitions/skills/SkillSummon.h"
#include "definitions/skills/SkillType.h"
#include "definitions/stats/Buff.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "kinds/types/GameEntityTypes.h"

class CharacterItem;
class DamageElement;
class ICharacterData;
class IPlayerCharacterData;
class WeaponType;

namespace Engine {
class Transform;
}

// Base of every skill record: levels, casting, MP cost, cool-down, weapon restriction and
// learning requirements. Subclasses say what the skill does; the entity layer uses it.
class BaseSkill : public BaseGameData, public ICustomAimController {
 public:
  int16_t maxLevel = 1;  // 0 or less: no limit
  float moveSpeedRateWhileUsingSkill = 0;
  std::vector<Varkendel::GameEffect*> skillCastEffects;
  IncrementalFloat castDuration;  // seconds
  bool canBeInterruptedWhileCasting = false;
  std::vector<Varkendel::GameEffect*> damageHitEffects;
  std::vector<WeaponType*> availableWeapons;  // empty: any weapon
  IncrementalInt consumeMp;
  IncrementalFloat coolDownDuration;  // seconds
  SkillRequirement requirement;

  // ---- virtual operations ---------------------------------------------------------------------
  // The kind-specific operations are meant for subclasses; the base answers as a skill that does
  // nothing and reaches nowhere (never usable as an attack, a buff or a debuff), so a bare record
  // stays harmless.
  // The translated title of the skill's kind.
  virtual std::string TypeTitle() const;
  virtual SkillType GetSkillType() const { return SkillType::Passive; }
  virtual bool IsAttack() const { return false; }
  virtual bool IsBuff() const { return false; }
  virtual bool IsDebuff() const { return false; }
  virtual float GetCastDistance(const Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel,
                                bool isLeftHand) const;
  // Degrees.
  virtual float GetCastFov(const Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool isLeftHand) const;
  virtual std::pair<DamageElement*, MinMaxFloat> GetBaseAttackDamageAmount(const ICharacterData* skillUser,
                                                                           int16_t skillLevel, bool isLeftHand) const;
  virtual DamageInflictionDictionary GetAttackWeaponDamageInflictions(const ICharacterData* skillUser,
                                                                      int16_t skillLevel) const;
  virtual DamageDictionary GetAttackAdditionalDamageAmounts(const ICharacterData* skillUser, int16_t skillLevel) const;
  virtual bool RequiredTarget() const { return false; }
  virtual bool IsIncreaseAttackDamageAmountsWithBuffs(const ICharacterData*, int16_t) const { return false; }
  bool HasCustomAimControls() const override { return false; }
  // `data` carries the aiming skill's level (int16_t) first.
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2 aimAxes, const AimControlData& data) override;
  void FinishAimControls(bool isCancel) override;
  virtual int16_t GetUseAmmoAmount() const { return 0; }
  // The buff this skill gives; an empty one when it gives none. Lives as long as the skill.
  virtual const Buff& GetBuff() const;
  virtual Buff GetDebuff() const;
  virtual SkillSummon GetSummon() const;
  virtual SkillMount GetMount() const;
  virtual ItemCraft GetItemCraft() const;
  virtual void ApplySkill(Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool isLeftHand,
                          const CharacterItem* weapon, int32_t hitIndex, const DamageDictionary& damageAmounts,
                          const Engine::Vector3& aimPosition) const;
  // True when the skill replaces the damage of the weapon attack it is asked about.
  virtual bool OnAttack(Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool isLeftHand,
                        const CharacterItem* weapon, int32_t hitIndex, const DamageDictionary& damageAmounts,
                        const Engine::Vector3& aimPosition) const;
  // Whether `character`, holding `level` of the skill now, may raise it by one. Checks in order:
  // class lists the skill (None), attributes, required skills, character level, maximum level,
  // and skill points when `checkSkillPoint`.
  virtual bool CanLevelUp(const IPlayerCharacterData* character, int16_t level, GameMessage::Type& gameMessageType,
                          bool checkSkillPoint) const;
  // Whether `character` may use the skill at `level` now; `isItem`: used through an item, which
  // needs no learned level. Players are checked for learning, recipe, kind and weapon; everyone
  // for MP, cool-down, target and ammunition. An entity without a skill side is refused (None).
  virtual bool CanUse(Varkendel::BaseCharacterEntity* character, int16_t level, bool isLeftHand,
                      GameMessage::Type& gameMessageType, bool isItem) const;
  // The user's movement transform (the entity's own without a skill side).
  virtual Engine::Transform* GetApplyTransform(Varkendel::BaseCharacterEntity* skillUser, bool isLeftHand) const;

  // ---- behaviour shared by every skill ---------------------------------------------------------
  // The damage of an attacking use: base damage, the weapon's share, the additional amounts and,
  // when the skill asks for it, the user's cached damage bonuses. Empty for a skill that does not
  // attack.
  DamageDictionary GetAttackDamages(const ICharacterData* skillUser, int16_t skillLevel, bool isLeftHand) const;
  // The character's cached skill levels hold this skill above level 0.
  bool IsAvailable(const ICharacterData& character) const;

  // ---- record getters -------------------------------------------------------------------------
  // Built on first read and never rebuilt.
  const AttributeDictionary& CacheRequireAttributeAmounts() const;
  const SkillDictionary& CacheRequireSkillLevels() const;
  // Entity names of the available weapon types joined with "/"; cached on first read.
  const std::string& AvailableWeaponsText() const;
  const std::vector<Varkendel::GameEffect*>& GetSkillCastEffect() const { return skillCastEffects; }
  const std::vector<Varkendel::GameEffect*>& GetDamageHitEffects() const { return damageHitEffects; }
  float GetCastDuration(int16_t level) const { return castDuration.GetAmount(level); }
  int32_t GetConsumeMp(int16_t level) const { return consumeMp.GetAmount(level); }
  // Never negative.
  float GetCoolDownDuration(int16_t level) const;
  // The character level needed to raise the skill from `level` to the next one.
  int16_t GetRequireCharacterLevel(int16_t level) const;
  bool IsActive() const { return GetSkillType() == SkillType::Active; }
  bool IsPassive() const { return GetSkillType() == SkillType::Passive; }
  bool IsCraftItem() const { return GetSkillType() == SkillType::CraftItem; }

  // Registers the weapon types it allows and its cast, hit and buff effects.
  void PrepareRelatesData() override;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("maxLevel", maxLevel);
    v("moveSpeedRateWhileUsingSkill", moveSpeedRateWhileUsingSkill);
    v("skillCastEffects", skillCastEffects);
    v("castDuration", castDuration);
    v("canBeInterruptedWhileCasting", canBeInterruptedWhileCasting);
    v("damageHitEffects", damageHitEffects);
    v("availableWeapons", availableWeapons);
    v("consumeMp", consumeMp);
    v("coolDownDuration", coolDownDuration);
    v("requirement", requirement);
  }

 protected:
  // The empty buff handed out by reference by skills that give none.
  static const Buff& NoBuff();

 private:
  mutable std::optional<AttributeDictionary> cacheRequireAttributeAmounts_;
  mutable std::optional<SkillDictionary> cacheRequireSkillLevels_;
  mutable bool alreadySetAvailableWeaponsText_ = false;
  mutable std::string availableWeaponsText_;
};
