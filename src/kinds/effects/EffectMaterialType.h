/*
 * Builds the enum and its value names from one list of pairs, so an added entry reaches both.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// The surface an effect belongs to.
#define EFFECT_MATERIAL_TYPE_VALUES(X) \
  X(Default, 0) X(Wood, 1) X(Stone, 2) X(Metal, 3) X(Water, 4) X(Bionics, 5) X(Flesh, 6)
enum class EffectMaterialType : int32_t { EFFECT_MATERIAL_TYPE_VALUES(ENGINE_ENUM_VALUE) };
ENGINE_ENUM_NAMES(EffectMaterialType, EFFECT_MATERIAL_TYPE_VALUES);
