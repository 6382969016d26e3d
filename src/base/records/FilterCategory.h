/*
 * Keeps the filter categories in one macro list that feeds both the enumeration and its names, so
 * a new entry is added in one place.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// Category used by hotkey and list filters.
#define FILTER_CATEGORY_VALUES(X) \
  X(None, 0)                      \
  X(Tool, 1)                      \
  X(Weapon, 2)                    \
  X(Material, 3)                  \
  X(Supply, 4)                    \
  X(Furniture, 5)                 \
  X(Block, 6)                     \
  X(Vehicle, 7)                   \
  X(Character, 8)                 \
  X(Wheel, 9)
enum class FilterCategory : int32_t { FILTER_CATEGORY_VALUES(ENGINE_ENUM_VALUE) };

// Expands the list a second time, so it must stay above the #undef.
ENGINE_ENUM_NAMES(FilterCategory, FILTER_CATEGORY_VALUES);
#undef FILTER_CATEGORY_VALUES
