#pragma once

#include <cstdint>

#include "engine/core/math/Vector3.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A half-line from `origin` along `direction` (kept unit length).
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward;

  Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// One hit of a ray or shape cast. The pointers are valid for the current call only (keep a Ref
// to the collider beyond it).
struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  int32_t triangleIndex = -1;  // mesh and terrain colliders; -1 otherwise

  // The collider's rigid body, or null for a static collider.
  Rigidbody* GetRigidbody() const;
  // The body's transform when the collider has one, else the collider's own.
  Transform* GetTransform() const;
  GameObject* GetGameObject() const;
  Transform* ColliderTransform() const;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
