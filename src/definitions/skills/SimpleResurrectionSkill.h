#pragma once

#include "definitions/skills/BaseSkill.h"

// Revives a dead player character with a share of each maximum and a buff.
class SimpleResurrectionSkill : public BaseSkill {
 public:
  float resurrectHpRate = 0.1f;
  float resurrectMpRate = 0.1f;
  float resurrectStaminaRate = 0.1f;
  float resurrectFoodRate = 0.1f;
  float resurrectWaterRate = 0.1f;
  IncrementalFloat buffDistance;  // reach
  Buff buff;                      // given to the revived character

  SimpleResurrectionSkill() { maxLevel = 1; }

  SkillType GetSkillType() const override { return SkillType::Active; }
  bool IsAttack() const override { return false; }
  bool IsBuff() const override { return true; }
  bool IsDebuff() const override { return false; }
  bool RequiredTarget() const override { return true; }
  // `buffDistance` at the level plus the user's stopping distance.
  float GetCastDistance(const Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel,
                        bool isLeftHand) const override;
  float GetCastFov(const Varkendel::BaseCharacterEntity*, int16_t, bool) const override { return 360; }
  const Buff& GetBuff() const override { return buff; }
  // The base checks, then the target must be a dead player character (refused with None).
  bool CanUse(Varkendel::BaseCharacterEntity* character, int16_t level, bool isLeftHand,
              GameMessage::Type& gameMessageType, bool isItem) const override;
  void ApplySkill(Varkendel::BaseCharacterEntity* skillUser, int16_t skillLevel, bool isLeftHand,
                  const CharacterItem* weapon, int32_t hitIndex, const DamageDictionary& damageAmounts,
                  const Engine::Vector3& aimPosition) const override;

  // Base validation, then the buff's legacy armor.
  bool Validate() override;

  template <class V>
  void Fields(V& v) {
    BaseSkill::Fields(v);
    v("resurrectHpRate", resurrectHpRate);
    v("resurrectMpRate", resurrectMpRate);
    v("resurrectStaminaRate", resurrectStaminaRate);
    v("resurrectFoodRate", resurrectFoodRate);
    v("resurrectWaterRate", resurrectWaterRate);
    v("buffDistance", buffDistance);
    v("buff", buff);
  }
};
