#pragma once

#include "data/core/BaseGameData.h"

// Base of player and monster classes.
class BaseCharacter : public BaseGameData {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
