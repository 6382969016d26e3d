#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Varkendel {

// Tilts the model's root bone with the ground beneath it: after every frame the bone's world
// rotation is the eased tilt onto the ground's normal, times the object's heading, times the
// bone's own rotation. Without a root bone it does nothing.
class CharacterAlignOnGround : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> rootBoneTransform;
  Engine::Vector3 rootBoneRotation;  // Euler angles in degrees
  float alignOnGroundDistance = 1;
  int32_t alignOnGroundLayerMask = ~0;
  float alignSpeed = 20;
  Engine::Quaternion aligningQuaternion = Engine::Quaternion::identity;

  template <class V>
  void Fields(V& v) {
    v("rootBoneRotation", rootBoneRotation);
    v("alignOnGroundDistance", alignOnGroundDistance);
    v("alignOnGroundLayerMask", alignOnGroundLayerMask);
    v("alignSpeed", alignSpeed);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace Varkendel
