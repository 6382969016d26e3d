#pragma once

#include <cstdint>
#include <memory>

#include "base/records/BaseGameData.h"

// A family of armor pieces; `equippableSlots` pieces of one type may be worn at once.
class ArmorType : public BaseGameData {
 public:
  uint8_t equippableSlots = 1;

  // The "<UNKNOW_ARMOR>" type used where an item names none.
  static std::unique_ptr<ArmorType> GenerateDefaultArmorType();

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("equippableSlots", equippableSlots);
  }
};
