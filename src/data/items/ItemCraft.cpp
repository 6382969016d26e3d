/*
 * Combines the craft requirements into a dictionary on first request.
 */
#include "data/items/ItemCraft.h"

#include "data/stats/GameDataHelpers.h"

const ItemDictionary& ItemCraft::CacheCraftRequirements() const {
  // Edits to craftRequirements after the first call do not reach the result.
  if (!cacheCraftRequirements_) {
    ItemDictionary items;
    GameDataHelpers::CombineItems(craftRequirements, items);
    cacheCraftRequirements_ = std::move(items);
  }
  return *cacheCraftRequirements_;
}
