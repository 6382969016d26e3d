/*
 * Picks an aim pose by testing angles in list order; an angle equal to the limit fits.
 */
#include "engine/anim/AimIk.h"

namespace Engine {

const AimPoser::Pose* AimPoser::GetPose(const Vector3& localDirection) const {
  if (poses.empty()) return nullptr;
  for (const Pose& pose : poses)
    if (Vector3::Angle(pose.direction, localDirection) <= pose.angle) return &pose;
  return &poses.back();
}

}  // namespace Engine
