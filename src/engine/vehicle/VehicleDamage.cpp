/*
 * Turns collisions into a deformation amount and a list of dents kept in the car's own frame.
 * OnCollisionEnter filters by switch, layer and strength, counts the hit, raises the event and
 * passes it to ApplyImpact. A direct call to ApplyImpact skips those filters, the count and the
 * event.
 */
#include "engine/vehicle/VehicleDamage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

namespace Engine {

void VehicleDamage::Repair() {
  deformation_ = 0;
  dents_.clear();
}

void VehicleDamage::ApplyImpact(float impulse, const Vector3& point, const Vector3& normal) {
  if (!std::isfinite(impulse) || impulse <= 0) return;
  const float effective = impulse * std::max(0.0f, damageMultiplier);
  // An effective 30000 against a wreckImpulse of 150000 adds 0.2 deformation and a dent of 0.2 m
  // at the default depth; from a share of 0.25 dents have full depth.
  const float share = wreckImpulse > 0 ? effective / wreckImpulse : 1.0f;
  deformation_ = std::clamp(deformation_ + share, 0.0f, 1.0f);
  const Transform& t = GetTransform();
  Dent dent;
  dent.localPoint = t.InverseTransformPoint(point);
  dent.localNormal = t.InverseTransformDirection(normal);
  dent.depth = std::min(maximumDentDepth, maximumDentDepth * share * 4.0f);
  if (maximumDents == 0) return;
  if (dents_.size() >= maximumDents) dents_.erase(dents_.begin());
  dents_.push_back(dent);
}

void VehicleDamage::OnCollisionEnter(const Collision& collision) {
  if (!useDamage || !collision.gameObject) return;
  if (!LayerMasks::Contains(damageFilter, collision.gameObject->Layer())) return;
  const float impulse = collision.impulse.magnitude();
  if (!std::isfinite(impulse) || impulse < minimumImpulse) return;
  VehicleCollisionInfo info;
  info.impulse = impulse;
  info.other = collision.gameObject;
  info.collision = &collision;
  if (!collision.contacts.empty()) {
    info.point = collision.contacts.front().point;
    info.normal = collision.contacts.front().normal;
  } else {
    info.point = GetTransform().Position();
    info.normal = collision.impulse.normalized();
  }
  ++collisions_;
  onCollision.Invoke(info);
  // A listener may have destroyed this component during the event.
  if (IsDestroyed()) return;
  ApplyImpact(impulse, info.point, info.normal);
}

}  // namespace Engine
