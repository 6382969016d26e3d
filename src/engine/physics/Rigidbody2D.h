/*
 * Declares the 2D body component together with its body types, constraint flags and force modes.
 * The component holds the authored settings beside a pointer to the live Box2D body, so a getter
 * for a setting reads a field, while pose and velocity come from the body when there is one. The
 * physics world is a friend and shares the private state, including the move target.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector2.h"

class b2Body;

namespace Engine {

namespace detail {
template <class, class, class>
class PhysicsRegistry;
}  // namespace detail

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D : uint8_t { Dynamic = 0, Kinematic = 1, Static = 2 };
// Each axis has its own bit, so values combine: FreezePosition is 1 + 2 and FreezeAll adds 4.
enum class RigidbodyConstraints2D : uint8_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
// True when every bit of flag is set, not just some: FreezePositionX against FreezePosition gives
// 1 & 3 = 1, which is not 3, so false. Asking for None is true for any set.
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}
enum class ForceMode2D : uint8_t { Force = 0, Impulse = 1 };

// A Box2D body in the x-y plane. Its pose writes back to the transform (x, y and the angle about
// z) after every step; moving the transform moves it.
class Rigidbody2D : public Behaviour {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  // Passing false makes the body Dynamic even if it was Static before.
  void SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
  }
  float Mass() const { return mass_; }
  void SetMass(float mass);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints2D Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);

  Vector2 Velocity() const;
  void SetVelocity(const Vector2& velocity);
  float AngularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  Vector2 Position() const;
  float Rotation() const;  // degrees

  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  void MovePosition(const Vector2& position);
  void MoveRotation(float degrees);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // The Box2D body (null while disabled). Its user data belongs to the physics world.
  b2Body* Box2DBody();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  template <class, class, class>
  friend class detail::PhysicsRegistry;
  void ApplyProperties();

  PhysicsWorld2D* physics_ = nullptr;
  // Box2D allocates bodies inside its world, so this pointer does not own the body and must not be
  // deleted.
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;
  int32_t registryIndex_ = -1;
  uint64_t seenVersion_ = ~0ull;
  bool queued_ = false;
  // One flag covers both position and angle, so whichever move comes first must fill in the other
  // value.
  bool hasMoveTarget_ = false;
  Vector2 moveTarget_;
  float moveTargetAngle_ = 0;
  // Where the body was when SetConstraints was last called.
  Vector2 frozenPosition_;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  // The velocities last set, returned while there is no body; they do not follow the simulation.
  // The angular one is in degrees per second.
  Vector2 velocity_;
  float angularVelocity_ = 0;
};

}  // namespace Engine
