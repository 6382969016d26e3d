#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/records/BaseGameData.h"
#include "base/records/GameMessage.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "definitions/stats/ItemAmount.h"
#include "engine/core/math/Color.h"

class IPlayerCharacterData;

// The cost and odds of refining a stack from one level to the next.
struct ItemRefineLevel {
  float successRate = 0;  // chance 0 to 1
  std::vector<ItemAmount> requireItems;
  int32_t requireGold = 0;
  int16_t refineFailDecreaseLevels = 0;
  bool refineFailDestroyItem = false;

  // The required items by record, built on first read and then kept.
  const ItemDictionary& CacheRequireItems() const;

  // The gameplay rule's currency check, then the required items in the carried items.
  bool CanRefine(const IPlayerCharacterData& character, GameMessage::Type& code) const;
  bool CanRefine(const IPlayerCharacterData& character) const;

  template <class V>
  void Fields(V& v) {
    v("successRate", successRate);
    v("requireItems", requireItems);
    v("requireGold", requireGold);
    v("refineFailDecreaseLevels", refineFailDecreaseLevels);
    v("refineFailDestroyItem", refineFailDestroyItem);
  }

 private:
  mutable std::optional<ItemDictionary> cacheRequireItems_;
};

// A repair price for stacks whose remaining durability is at a fraction of the maximum.
struct ItemRepairPrice {
  float durabilityRate = 0;
  int32_t requireGold = 0;

  // The gameplay rule's currency check.
  bool CanRepair(const IPlayerCharacterData& character, GameMessage::Type& code) const;
  bool CanRepair(const IPlayerCharacterData& character) const;

  template <class V>
  void Fields(V& v) {
    v("durabilityRate", durabilityRate);
    v("requireGold", requireGold);
  }
};

// Refine levels and repair prices an item names; its display name is the item's rarity title.
class ItemRefine : public BaseGameData {
 public:
  Engine::Color titleColor{0, 0, 0, 0};
  // Entry i: refining from level i + 1 to i + 2. Its length is the item's maximum level.
  std::vector<ItemRefineLevel> levels;
  std::vector<ItemRepairPrice> repairPrices;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("titleColor", titleColor);
    v("levels", levels);
    v("repairPrices", repairPrices);
  }
};
