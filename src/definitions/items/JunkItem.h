#pragma once

#include "definitions/items/BaseItem.h"

// A crafting material or loot with no use of its own.
class JunkItem : public BaseItem {
 public:
  ItemType GetItemType() const override { return ItemType::Junk; }
  std::string TypeTitle() const override;

  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
  }
};
