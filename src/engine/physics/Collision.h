#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A point where two colliders touch, seen from the collider that receives the callback: the
// normal points from the other collider towards this one.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;  // negative while penetrating
  float impulse = 0;     // along the normal, solved in the step
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a collision callback receives. `collider`, `rigidbody`, `gameObject` and `transform` are
// the other party's; valid for the duration of the callback.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  std::vector<ContactPoint> contacts;
  Vector3 impulse;           // total impulse of the step on this object, from the other
  Vector3 relativeVelocity;  // the other's velocity minus this one's, before the step

  size_t ContactCount() const { return contacts.size(); }
  const ContactPoint& GetContact(size_t index) const { return contacts.at(index); }
};

}  // namespace Engine
