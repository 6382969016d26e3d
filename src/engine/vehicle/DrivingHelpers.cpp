/*
 * Adjusts a rigid body's motion directly within one physics step. Each helper reads the current
 * velocity, changes it and writes it back, so successive calls build on each other. The helpers
 * that split motion along `up` expect a unit vector.
 */
#include "engine/vehicle/DrivingHelpers.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/vehicle/RaycastVehicleBody.h"

namespace Engine::detail {

float StepShare(float perStep, float dt) {
  const float s = std::clamp(perStep, 0.0f, 1.0f);
  if (s >= 1.0f) return 1.0f;
  // What remains is compounded: a share of 0.5 becomes 0.29 at 0.01 s, and two such steps remove
  // as much as one of 0.02 s.
  return 1.0f - std::pow(1.0f - s, dt / 0.02f);
}

void ApplyDrag(btRigidBody& body, float drag, float angularDrag, float dt) {
  // Dividing by 1 + drag * dt can slow the body but never reverse it, however large the product.
  if (drag > 0) body.setLinearVelocity(body.getLinearVelocity() * (1.0f / (1.0f + drag * dt)));
  if (angularDrag > 0) body.setAngularVelocity(body.getAngularVelocity() * (1.0f / (1.0f + angularDrag * dt)));
}

void ApplyDownForce(btRigidBody& body, const Vector3& up, float perKmh, float speedKmh, float dt) {
  if (!(perKmh > 0)) return;
  const float force = perKmh * std::fabs(speedKmh);
  body.applyCentralImpulse(ToBullet(up) * (-force * dt));
}

void SteeringHelper(btRigidBody& body, const Vector3& up, const Vector3& forward, float headingTurnRad,
                    float angularShare, float linearShare, float dt) {
  const btVector3 u = ToBullet(up);
  const btVector3 v = body.getLinearVelocity();
  // The part along `up` is set aside and added back at the end, so steering does not alter falls
  // or jumps.
  const btVector3 vertical = u * v.dot(u);
  btVector3 flat = v - vertical;
  const float speed = static_cast<float>(flat.length());
  if (speed < 0.5f) return;
  // A heading jump of 10 degrees or more in one step is not followed.
  if (angularShare > 0 && std::fabs(headingTurnRad) < 10.0f * 0.0174533f)
    flat = flat.rotate(u, headingTurnRad * std::clamp(angularShare, 0.0f, 1.0f));
  if (linearShare > 0) {
    btVector3 f = ToBullet(forward);
    f -= u * f.dot(u);
    if (!f.fuzzyZero()) {
      f.normalize();
      if (flat.dot(f) < 0) f = -f;  // reversing: line up with the tail
      const btVector3 aligned = f * speed;
      flat = flat.lerp(aligned, StepShare(linearShare, dt));
      // Blending two directions shortens the vector, so the speed is restored.
      if (!flat.fuzzyZero()) flat = flat.normalized() * speed;
    }
  }
  body.setLinearVelocity(flat + vertical);
}

void TractionHelper(btRigidBody& body, const Vector3& up, float expectedYawRate, float share, float dt) {
  if (!(share > 0)) return;
  const btVector3 u = ToBullet(up);
  const btVector3 w = body.getAngularVelocity();
  const float yaw = static_cast<float>(w.dot(u));
  float excess = 0;
  // Yaw against the expected turn is all excess. In the same direction only the surplus counts:
  // 0.8 with 0.5 expected gives 0.3, and a slower yaw is left alone.
  if (yaw * expectedYawRate < 0) excess = yaw;
  else if (std::fabs(yaw) > std::fabs(expectedYawRate)) excess = yaw - expectedYawRate;
  if (excess == 0) return;
  body.setAngularVelocity(w - u * (excess * StepShare(share, dt)));
}

void AddYaw(btRigidBody& body, const Vector3& up, float yawAccel, float dt) {
  if (yawAccel == 0) return;
  body.setAngularVelocity(body.getAngularVelocity() + ToBullet(up) * (yawAccel * dt));
}

// `direction` is not normalized here, so its length scales the acceleration.
void AddAcceleration(btRigidBody& body, const Vector3& direction, float accel, float dt) {
  if (accel == 0) return;
  body.setLinearVelocity(body.getLinearVelocity() + ToBullet(direction) * (accel * dt));
}

}  // namespace Engine::detail
