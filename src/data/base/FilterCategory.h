/*
 * Defines the filter categories with fixed numbers, along with a table that gives each one its
 * text name. A new category needs an entry in both.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// Category used by hotkey and list filters.
enum class FilterCategory : int32_t {
  // The numbers are written out, so adding a category between two others does not shift the rest.
  None = 0,
  Tool = 1,
  Weapon = 2,
  Material = 3,
  Supply = 4,
  Furniture = 5,
  Block = 6,
  Vehicle = 7,
  Character = 8,
  Wheel = 9,
};

template <>
struct Engine::EnumNames<FilterCategory> {
  static constexpr Engine::EnumName<FilterCategory> items[] = {
      {FilterCategory::None, "None"},         {FilterCategory::Tool, "Tool"},
      {FilterCategory::Weapon, "Weapon"},     {FilterCategory::Material, "Material"},
      {FilterCategory::Supply, "Supply"},     {FilterCategory::Furniture, "Furniture"},
      {FilterCategory::Block, "Block"},       {FilterCategory::Vehicle, "Vehicle"},
      {FilterCategory::Character, "Character"}, {FilterCategory::Wheel, "Wheel"},
  };
};
