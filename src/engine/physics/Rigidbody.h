#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCompoundShape;

namespace Engine {

namespace detail {
template <class, class, class>
class PhysicsRegistry;
}  // namespace detail

class Collider;
class PhysicsWorld;

// Makes its object move under physics. The solid colliders on its object and on descendants
// without a body of their own form its shape; its pose writes back to the transform after every
// step, and moving the transform moves (teleports) it. Kinematic bodies follow their transform
// or MovePosition/MoveRotation and push dynamic bodies without being pushed.
class Rigidbody : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass);  // at least 1e-7
  // Linear and angular drag: the share of velocity lost per second is about drag x dt.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Radians per second about each world axis.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 WorldCenterOfMass() const { return Position(); }

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  // Velocity of the body at a world point (linear plus the spin's share).
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  // Kinematic: moves there over the next step (pushing what is in the way). Dynamic: teleports.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  const std::vector<Collider*>& AttachedColliders() const { return colliders_; }

  // The Bullet body (made on first use; null while the component is disabled). For the car
  // physics and other code that drives Bullet directly: the pointer stays valid until the
  // body's shape or kind changes (a collider added or removed, kinematic switched) or the
  // component is disabled. Its user pointer belongs to the physics world; leave it alone.
  btRigidBody* BulletBody();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  template <class, class, class>
  friend class detail::PhysicsRegistry;
  friend class Collider;
  void ApplyProperties();
  float ForceScale(ForceMode mode) const;

  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::vector<Collider*> colliders_;  // solid, in compound child order
  std::vector<Collider*> triggers_;   // triggers moving with the body
  int32_t registryIndex_ = -1;
  int32_t seenLayer_ = -1;
  uint64_t seenVersion_ = ~0ull;
  bool dirty_ = true;
  bool queued_ = false;
  bool inBulletWorld_ = false;
  bool hasMoveTarget_ = false;
  Vector3 moveTargetPosition_;
  Quaternion moveTargetRotation_ = Quaternion::identity;

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 velocity_;  // kept while there is no Bullet body
  Vector3 angularVelocity_;
  Vector3 stepStartVelocity_;  // velocity before the last step, for collision reports
};

}  // namespace Engine
