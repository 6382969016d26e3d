/*
 * Sets, clears and reads the goal of each limb, kept in an array indexed by the LimbEffector
 * value, with weights clamped to 0..1.
 */
#include "engine/anim/LimbIk.h"

#include "engine/core/math/Mathf.h"

namespace Engine {

void LimbIk::SetTarget(LimbEffector e, Transform* t, float weight) {
  Limb& l = limbs_[static_cast<size_t>(e)];
  l.target = t;
  l.positionWeight = l.rotationWeight = Mathf::Clamp01(weight);
}

void LimbIk::SetTarget(LimbEffector e, const Vector3& position, float weight) {
  Limb& l = limbs_[static_cast<size_t>(e)];
  // A transform left here would win over the fixed point in TargetPosition.
  l.target = nullptr;
  l.position = position;
  l.positionWeight = l.rotationWeight = Mathf::Clamp01(weight);
}

void LimbIk::Release(LimbEffector e) { limbs_[static_cast<size_t>(e)] = Limb{}; }

Vector3 LimbIk::TargetPosition(LimbEffector e) const {
  const Limb& l = Get(e);
  const Transform* t = l.target.Get();
  return t ? t->Position() : l.position;
}

}  // namespace Engine
