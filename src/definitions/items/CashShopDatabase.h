#pragma once

#include <vector>

#include "definitions/items/CashShopItem.h"
#include "engine/assets/DataAsset.h"

// The cash shop's offers in display order.
class CashShopDatabase : public Engine::DataAsset {
 public:
  std::vector<CashShopItem*> cashStopItems;

  template <class V>
  void Fields(V& v) {
    v("cashStopItems", cashStopItems);
  }
};
