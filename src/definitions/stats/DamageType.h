/*
 * Expands one value list into both the enum and its names, so the two stay in step.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// How an attack is delivered.
#define DAMAGE_TYPE_VALUES(X) X(Melee, 0) X(Missile, 1) X(Raycast, 2) X(Custom, 254)
enum class DamageType : uint8_t { DAMAGE_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(DamageType, DAMAGE_TYPE_VALUES);
#undef DAMAGE_TYPE_VALUES
