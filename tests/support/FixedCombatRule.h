#pragma once

#include <map>
#include <string>
#include <vector>

#include "definitions/character/ICharacterData.h"
#include "definitions/skills/DefaultGameplayRule.h"

namespace TestSupport {

// The default rule with its combat and upkeep numbers fixed by the test: hit, critical and block
// chances (the three rolls still draw from the world's random source), a critical doubles and a
// block halves, each element takes a flat amount off (or adds it), recovery rates per second, a
// respawn that refills HP, and experience that levels up past a threshold. It records what it
// was told.
class FixedCombatRule : public DefaultGameplayRule {
 public:
  float hitChance = 1;
  float criticalChance = 0;
  float blockChance = 0;
  std::map<const DamageElement*, float> flatResistance;  // taken off the drawn amount
  float recoveryHp = 0, recoveryMp = 0, recoveryStamina = 0;
  float decreaseHp = 0, decreaseMp = 0, decreaseStamina = 0, decreaseFood = 0, decreaseWater = 0;
  float period = 1;
  int32_t respawnHp = 100;
  int32_t expPerLevel = 100;
  std::vector<std::string> calls;

  float GetHitChance(const ICharacterData&, const ICharacterData&) const override { return hitChance; }
  float GetCriticalChance(const ICharacterData&, const ICharacterData&) const override { return criticalChance; }
  float GetBlockChance(const ICharacterData&, const ICharacterData&) const override { return blockChance; }
  float GetCriticalDamage(const ICharacterData&, const ICharacterData&, float damage) const override {
    return damage * 2;
  }
  float GetBlockDamage(const ICharacterData&, const ICharacterData&, float damage) const override {
    return damage * 0.5f;
  }
  float GetDamageReducedByResistance(const ICharacterData&, float amount, const DamageElement* element) const override {
    const auto it = flatResistance.find(element);
    return it == flatResistance.end() ? amount : amount - it->second;
  }
  float GetRecoveryHpPerSeconds(const ICharacterData&) const override { return recoveryHp; }
  float GetRecoveryMpPerSeconds(const ICharacterData&) const override { return recoveryMp; }
  float GetRecoveryStaminaPerSeconds(const ICharacterData&) const override { return recoveryStamina; }
  float GetDecreasingHpPerSeconds(const ICharacterData&) const override { return decreaseHp; }
  float GetDecreasingMpPerSeconds(const ICharacterData&) const override { return decreaseMp; }
  float GetDecreasingStaminaPerSeconds(const ICharacterData&) const override { return decreaseStamina; }
  float GetDecreasingFoodPerSeconds(const ICharacterData&) const override { return decreaseFood; }
  float GetDecreasingWaterPerSeconds(const ICharacterData&) const override { return decreaseWater; }
  float GetRecoveryUpdateDuration() const override { return period; }
  void ApplyFallDamage(ICharacterData&, const Engine::Vector3&) const override {}
  void OnCharacterRespawn(ICharacterData& character) const override {
    const_cast<FixedCombatRule*>(this)->calls.push_back("Respawn");
    character.SetCurrentHp(respawnHp);
  }
  void OnCharacterReceivedDamage(ICharacterData*, ICharacterData&, CombatAmountType type, int32_t damage,
                                 const CharacterItem*, const BaseSkill*, int16_t) const override {
    const_cast<FixedCombatRule*>(this)->calls.push_back("Received " + std::to_string(static_cast<int>(type)) + " " +
                                                        std::to_string(damage));
  }
  bool RewardExp(ICharacterData& character, const Reward& reward, float multiplier, RewardGivenType) const override {
    const int32_t before = character.Exp() / expPerLevel;
    character.SetExp(character.Exp() + static_cast<int32_t>(static_cast<float>(reward.exp) * multiplier));
    return character.Exp() / expPerLevel > before;
  }
};

}  // namespace TestSupport
