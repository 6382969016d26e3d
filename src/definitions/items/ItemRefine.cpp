/*
 * Fills the mutable cache from a const method, so edits made to requireItems after the first call
 * do not reach it.
 */
#include "definitions/items/ItemRefine.h"

#include "definitions/stats/GameDataHelpers.h"

const ItemDictionary& ItemRefineLevel::CacheRequireItems() const {
  if (!cacheRequireItems_) {
    ItemDictionary items;
    GameDataHelpers::CombineItems(requireItems, items);
    cacheRequireItems_ = std::move(items);
  }
  return *cacheRequireItems_;
}
