#pragma once

#include <vector>

#include "definitions/character/CharacterItem.h"

struct ItemTypeFilter;

// The item type filter's tests over carried stacks (which items a window lists, which may be
// dismantled).
struct ItemTypeFilterExtension {
  // False for an empty slot; otherwise whether any included kind matches the stack's item.
  static bool Filter(const ItemTypeFilter& filter, const CharacterItem* item);
  static bool Filter(const ItemTypeFilter& filter, const CharacterItemPtr& item) { return Filter(filter, item.get()); }
  // The stacks that pass, in the source order.
  static std::vector<CharacterItemPtr> Filters(const ItemTypeFilter& filter,
                                               const std::vector<CharacterItemPtr>& fromList);
};
