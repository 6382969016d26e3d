#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One hit of a 2D ray or line query. Pointers are valid for the current call only.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  // of the query's length

  Rigidbody2D* GetRigidbody() const;
  Transform* GetTransform() const;  // the body's when the collider has one
  GameObject* GetGameObject() const;
  explicit operator bool() const { return collider != nullptr; }
};

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;  // from the other collider towards this one
  float separation = 0;
  float normalImpulse = 0;
  Collider2D* collider = nullptr;       // this one
  Collider2D* otherCollider = nullptr;  // the one touched
};

// What a 2D collision callback receives: `collider`, `rigidbody`, `gameObject` and `transform`
// are the other party's, `otherCollider` and `otherRigidbody` this one's. Valid during the call.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  std::vector<ContactPoint2D> contacts;
  Vector2 relativeVelocity;  // the other's velocity minus this one's, after the step

  size_t ContactCount() const { return contacts.size(); }
};

}  // namespace Engine
