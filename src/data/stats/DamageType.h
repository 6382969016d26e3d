/*
 * Lists the ways an attack is delivered and pairs each with its name.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// How an attack is delivered.
enum class DamageType : uint8_t {
  Melee = 0,
  Missile = 1,
  Raycast = 2,
  // The gap below 254 lets new kinds follow Raycast without renumbering Custom.
  Custom = 254,
};

template <>
struct Engine::EnumNames<DamageType> {
  static constexpr Engine::EnumName<DamageType> items[] = {
      {DamageType::Melee, "Melee"},
      {DamageType::Missile, "Missile"},
      {DamageType::Raycast, "Raycast"},
      {DamageType::Custom, "Custom"},
  };
};
