/*
 * Holds one offer as plain data, a price with the gold and item amounts received for it, and
 * passes the base record's fields to a visitor before its own.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/records/BaseGameData.h"
#include "definitions/stats/ItemAmount.h"

// One cash-shop offer.
class CashShopItem : public BaseGameData {
 public:
  std::string externalIconUrl;
  int32_t sellPrice = 0;
  int32_t receiveGold = 0;
  std::vector<ItemAmount> receiveItems;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("externalIconUrl", externalIconUrl);
    v("sellPrice", sellPrice);
    v("receiveGold", receiveGold);
    v("receiveItems", receiveItems);
  }
};
