/*
 * Casts a ray down from the object and eases the root bone's tilt toward the ground's normal, or
 * back to upright when nothing is hit.
 */
#include "entities/presentation/CharacterAlignOnGround.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Varkendel {

void CharacterAlignOnGround::LateUpdate() {
  Engine::Transform* bone = rootBoneTransform.Get();
  if (!bone) return;
  const Engine::Transform& transform = GetTransform();
  Engine::RaycastHit hit;
  Engine::Quaternion target = Engine::Quaternion::identity;
  if (Engine::Physics::Raycast(transform.Position(), Engine::Vector3::down, hit, alignOnGroundDistance,
                               alignOnGroundLayerMask, Engine::QueryTriggerInteraction::Ignore))
    target = Engine::Quaternion::FromToRotation(Engine::Vector3::up, hit.normal);
  // At speed 20 a frame of 0.02 s gives a factor of 0.4, closing 40% of the remaining angle.
  aligningQuaternion = Engine::Quaternion::Slerp(aligningQuaternion, target, Engine::Time::DeltaTime() * alignSpeed);
  // Only the yaw is kept, so the object's own pitch and roll do not add to the ground tilt.
  const Engine::Quaternion heading = Engine::Quaternion::Euler(0, transform.EulerAngles().y, 0);
  bone->SetRotation(aligningQuaternion * heading * Engine::Quaternion::Euler(rootBoneRotation));
}

}  // namespace Varkendel
