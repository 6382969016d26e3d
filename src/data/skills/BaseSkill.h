#pragma once

#include "data/core/BaseGameData.h"

// Base of every skill record.
class BaseSkill : public BaseGameData {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
