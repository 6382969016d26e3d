#pragma once

#include "data/stats/BaseCharacter.h"

// A monster or summon class.
class MonsterCharacter : public BaseCharacter {
 public:
  template <class V>
  void Fields(V& v) {
    BaseCharacter::Fields(v);
  }
};
