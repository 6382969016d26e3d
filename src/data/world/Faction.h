#pragma once

#include "data/core/BaseGameData.h"

// A faction players may join.
class Faction : public BaseGameData {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
