#pragma once

#include "data/skills/BaseGameplayRule.h"

// The gameplay rule used when none is configured.
class DefaultGameplayRule : public BaseGameplayRule {
 public:
  // Equipped and carried items by weight x amount, plus each occupied hand of the active weapon
  // set once (without its amount).
  float GetTotalWeight(const ICharacterData& character, const CharacterStats& stats) const override;
  // stats.weightLimit.
  float GetLimitWeight(const ICharacterData& character, const CharacterStats& stats) const override;
  // Occupied inventory slots.
  int16_t GetTotalSlot(const ICharacterData& character, const CharacterStats& stats) const override;
  // stats.slotLimit plus the game instance's baseSlotLimit, truncated toward zero.
  int16_t GetLimitSlot(const ICharacterData& character, const CharacterStats& stats) const override;
  // 1 without maximum durability; else by the durability share q: q > 0.5 -> 1, > 0.3 -> 0.75,
  // > 0.15 -> 0.5, > 0.05 -> 0.25, else 0.
  float GetEquipmentStatsRate(const CharacterItem& characterItem) const override;

  template <class V>
  void Fields(V& v) {
    BaseGameplayRule::Fields(v);
  }
};
