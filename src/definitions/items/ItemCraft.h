#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/records/GameMessage.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "definitions/stats/ItemAmount.h"

class BaseItem;
class IPlayerCharacterData;

// A crafting recipe: what is made, how many, and what it costs. Used by NPC dialogs, crafting
// skills and workbenches.
struct ItemCraft {
  BaseItem* craftingItem = nullptr;
  int16_t amount = 0;                         // 0 or less counts as 1
  std::vector<ItemAmount> craftRequirements;  // consumed
  int32_t requireGold = 0;

  BaseItem* CraftingItem() const { return craftingItem; }
  int16_t Amount() const { return amount; }
  int32_t RequireGold() const { return requireGold; }
  // The consumed items by record, built on first read and then kept.
  const ItemDictionary& CacheCraftRequirements() const;

  // Currency, then room for the crafted stack, then the required items. Corrects an amount
  // below 1 to 1 in the recipe.
  bool CanCraft(const IPlayerCharacterData& character, GameMessage::Type& code);
  bool CanCraft(const IPlayerCharacterData& character);
  // Run after a passed check: adds the crafted stack, and only when it went in takes the
  // required items and charges the currency.
  void CraftItem(IPlayerCharacterData& character);

  template <class V>
  void Fields(V& v) {
    v("craftingItem", craftingItem);
    v("amount", amount);
    v("craftRequirements", craftRequirements);
    v("requireGold", requireGold);
  }

 private:
  mutable std::optional<ItemDictionary> cacheCraftRequirements_;
};
