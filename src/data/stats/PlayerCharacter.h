#pragma once

#include "data/stats/BaseCharacter.h"

// A class a player character is created with.
class PlayerCharacter : public BaseCharacter {
 public:
  template <class V>
  void Fields(V& v) {
    BaseCharacter::Fields(v);
  }
};
