#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

#define SURFACE_MATERIAL_TYPE_VALUES(X) \
  X(Default, 0) X(Wood, 1) X(Stone, 2) X(Metal, 3) X(Water, 4) X(Glass, 5) X(Bionics, 6) X(Flesh, 7)
enum class SurfaceMaterialType : uint8_t { SURFACE_MATERIAL_TYPE_VALUES(ENGINE_ENUM_VALUE) };
ENGINE_ENUM_NAMES(SurfaceMaterialType, SURFACE_MATERIAL_TYPE_VALUES);

namespace Varkendel {

// Says what an object's surface is made of.
class SurfaceType : public Engine::Behaviour {
 public:
  SurfaceMaterialType surfaceType = SurfaceMaterialType::Default;

  template <class V>
  void Fields(V& v) {
    v("surfaceType", surfaceType);
  }
};

// Marks an object whose collisions show an effect.
class EffectCollision : public Engine::Behaviour {};

// Marks an effect that shows under water.
class UnderWaterEffect : public Engine::Behaviour {};

}  // namespace Varkendel
