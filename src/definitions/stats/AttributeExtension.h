#pragma once

#include <cstdint>

#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/CharacterStats.h"

// Attribute amounts turned into stats: one point's stats times the amount (fractions count).
class AttributeExtension {
 public:
  static CharacterStats GetStats(const Attribute* attribute, float level);
  static CharacterStats GetStats(const AttributeAmount& attributeAmount);
  static CharacterStats GetStats(const AttributeIncremental& attributeIncremental, int16_t level);
};
