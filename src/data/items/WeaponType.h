#pragma once

#include <memory>

#include "data/core/BaseGameData.h"

// A family of weapons (one-handed swords, rifles...).
class WeaponType : public BaseGameData {
 public:
  // The "<UNKNOW_WEAPON>" type used where an item names none.
  static std::unique_ptr<WeaponType> GenerateDefaultWeaponType();

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
