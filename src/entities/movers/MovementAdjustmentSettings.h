#pragma once

#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace Varkendel {

// One posture's collision capsule, in the object's local space.
struct ColliderAdjustmentSettings {
  Engine::Vector3 center;
  float radius = 0;
  float height = 0;
  Engine::CapsuleDirection direction = Engine::CapsuleDirection::X;

  template <class V>
  void Fields(V& v) {
    v("center", center);
    v("radius", radius);
    v("height", height);
    v("direction", direction);
  }
};

// One posture's local position of an adjusted child object.
struct TransformAdjustmentSettings {
  Engine::Vector3 localPosition;

  template <class V>
  void Fields(V& v) {
    v("localPosition", localPosition);
  }
};

}  // namespace Varkendel
