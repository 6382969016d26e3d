#pragma once

#include "data/core/BaseGameData.h"

// A quest with tasks and rewards.
class Quest : public BaseGameData {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
