#pragma once

#include "data/core/BaseGameData.h"

// Something characters gather items from (trees, rocks).
class Harvestable : public BaseGameData {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
