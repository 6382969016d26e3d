#pragma once

#include "data/core/BaseGameData.h"

// Bonuses granted for wearing several items of one set.
class EquipmentSet : public BaseGameData {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
