/*
 * Merges a recipe's required items on the first read; later changes to craftRequirements do not
 * reach the kept dictionary.
 */
#include "definitions/items/ItemCraft.h"

#include "definitions/stats/GameDataHelpers.h"

const ItemDictionary& ItemCraft::CacheCraftRequirements() const {
  if (!cacheCraftRequirements_) {
    ItemDictionary items;
    GameDataHelpers::CombineItems(craftRequirements, items);
    cacheCraftRequirements_ = std::move(items);
  }
  return *cacheCraftRequirements_;
}
