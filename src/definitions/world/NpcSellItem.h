#pragma once

#include <cstdint>

class BaseItem;

// An item a shop dialog sells, and its price.
struct NpcSellItem {
  BaseItem* item = nullptr;
  int32_t sellPrice = 0;

  template <class V>
  void Fields(V& v) {
    v("item", item);
    v("sellPrice", sellPrice);
  }
};
