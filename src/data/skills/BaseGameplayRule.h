#pragma once

#include <cstdint>

#include "engine/assets/DataAsset.h"

class CharacterItem;
class ICharacterData;
struct CharacterStats;

// The replaceable policy every computed number of the role-playing layer goes through. A
// project changes its balance by configuring or subclassing the rule; callers never compute
// these numbers themselves.
class BaseGameplayRule : public Engine::DataAsset {
 public:
  // Weight of everything the character carries and wears; `stats` are its total stats.
  virtual float GetTotalWeight(const ICharacterData& character, const CharacterStats& stats) const = 0;
  virtual float GetLimitWeight(const ICharacterData& character, const CharacterStats& stats) const = 0;
  // Inventory slots in use and the slot limit.
  virtual int16_t GetTotalSlot(const ICharacterData& character, const CharacterStats& stats) const = 0;
  virtual int16_t GetLimitSlot(const ICharacterData& character, const CharacterStats& stats) const = 0;
  // The factor applied to an equipment item's bonuses by its wear.
  virtual float GetEquipmentStatsRate(const CharacterItem& characterItem) const = 0;

  template <class V>
  void Fields(V&) {}
};
