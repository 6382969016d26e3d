#pragma once

#include "base/records/BaseGameData.h"

// A family of ammunition; a weapon type that names one is fed by ammo items of that type.
class AmmoType : public BaseGameData {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
