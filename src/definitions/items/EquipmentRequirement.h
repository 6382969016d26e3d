#pragma once

#include <cstdint>
#include <vector>

#include "definitions/stats/AttributeAmounts.h"

class PlayerCharacter;

// What a character needs to equip an item.
struct EquipmentRequirement {
  PlayerCharacter* character = nullptr;           // none: any class
  int16_t level = 0;                              // minimum character level
  std::vector<AttributeAmount> attributeAmounts;  // minimum attribute amounts

  template <class V>
  void Fields(V& v) {
    v("character", character);
    v("level", level);
    v("attributeAmounts", attributeAmounts);
  }
};
