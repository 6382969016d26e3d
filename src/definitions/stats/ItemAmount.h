#pragma once

#include <cstdint>

class BaseItem;

// An item and a count.
struct ItemAmount {
  BaseItem* item = nullptr;
  int16_t amount = 0;

  template <class V>
  void Fields(V& v) {
    v("item", item);
    v("amount", amount);
  }
};
