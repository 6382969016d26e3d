#pragma once

// The Bullet side of a car (internal to the vehicle module): wheel rays that report the collider
// under each wheel, and a btRaycastVehicle whose tyre model follows the wheels' friction curves.

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <cstdint>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/vehicle/VehicleStepHooks.h"
#include "engine/vehicle/WheelFrictionCurve.h"

namespace Engine {
class Collider;
class PhysicsWorld;
}  // namespace Engine

namespace Engine::detail {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

// Casts the wheel rays against solid colliders whose layers meet the car's, never the car itself.
class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(btCollisionWorld& world, const PhysicsWorld& physics, const btRigidBody* chassis, int32_t layer);
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
  // Wheel rays are cast in wheel order once per update: the n-th ray after this is wheel n. The
  // objects in the box from `boxMin` to `boxMax` are looked up once for all of them; a ray that
  // leaves the box walks the broadphase on its own.
  void BeginUpdate(size_t wheelCount, const btVector3& boxMin, const btVector3& boxMax);
  Collider* HitCollider(size_t wheel) const { return wheel < hits_.size() ? hits_[wheel] : nullptr; }
  void SetLayer(int32_t layer) { layer_ = layer; }

 private:
  bool InBox(const btVector3& from, const btVector3& to) const;

  btCollisionWorld& world_;
  const PhysicsWorld& physics_;
  const btRigidBody* chassis_;
  int32_t layer_;
  btDbvtBroadphase* tree_;  // null when the world walks another kind of broadphase
  size_t next_ = 0;
  std::vector<Collider*> hits_;
  // What the wheel rays of this update may meet, in the broadphase's own walking order.
  std::vector<const btCollisionObject*> nearby_;
  btVector3 boxMin_{0, 0, 0}, boxMax_{0, 0, 0};
  bool haveNearby_ = false;
};

// What the tyre model takes for one wheel before a step and gives back after it.
struct WheelDrive {
  float motorForce = 0;  // N along the wheel's heading
  float brakeForce = 0;  // N, resisting rolling
  bool locked = false;   // handbrake: the wheel does not turn
  WheelFrictionCurve forward;
  WheelFrictionCurve sideways;
  // Results of the last step.
  float load = 0;          // N pressing the tyre down
  float forwardSlip = 0;   // how far the tyre is past what it can hold along its heading
  float sidewaysSlip = 0;  // lateral speed over speed
  float groundSpeed = 0;   // m/s along the heading at the contact
  bool skidding = false;
};

class RaycastVehicleBody : public btRaycastVehicle {
 public:
  RaycastVehicleBody(const btVehicleTuning& tuning, btRigidBody* chassis, WheelRaycaster* raycaster,
                     VehicleStepHooks* hooks);
  void updateAction(btCollisionWorld* world, btScalar step) override;
  void updateFriction(btScalar step) override;

  std::vector<WheelDrive> drive;  // one per wheel, in wheel order
  // Anti-roll bars: wheel index pairs (left, right) and their stiffness (N/m).
  struct AntiRoll {
    int32_t left = -1;
    int32_t right = -1;
    float stiffness = 0;
  };
  std::vector<AntiRoll> antiRoll;
  float lateralGripShare = 0.85f;  // share of the lateral slide the tyres remove per step when gripping

 private:
  void ApplyAntiRoll(btScalar step);
  // The box every wheel ray of this update lies in.
  void WheelRayBox(btVector3& boxMin, btVector3& boxMax) const;
  WheelRaycaster* raycaster_;
  VehicleStepHooks* hooks_;
  struct Push {
    btVector3 impulse;
    btVector3 at;
  };
  btAlignedObjectArray<Push> pushes_;  // the tyre impulses of one update, applied together
};

}  // namespace Engine::detail
