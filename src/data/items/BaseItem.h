#pragma once

#include "data/core/BaseGameData.h"
#include "data/items/ItemType.h"

// Base of every item record; each kind reports its ItemType.
class BaseItem : public BaseGameData {
 public:
  virtual ItemType GetItemType() const = 0;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
