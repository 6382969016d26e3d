#pragma once

#include "data/core/BaseGameData.h"

// A character attribute (strength and the like).
class Attribute : public BaseGameData {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
