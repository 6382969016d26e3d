/*
 * Finds the body, transform and object behind a hit through its collider pointer, so a miss yields
 * null from each lookup, and a collider without a body falls back to its own transform.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Rigidbody* RaycastHit::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

Transform* RaycastHit::GetTransform() const {
  if (Rigidbody* body = GetRigidbody()) return &body->GetTransform();
  return ColliderTransform();
}

GameObject* RaycastHit::GetGameObject() const { return collider ? &collider->GetGameObject() : nullptr; }

Transform* RaycastHit::ColliderTransform() const { return collider ? &collider->GetTransform() : nullptr; }

}  // namespace Engine
