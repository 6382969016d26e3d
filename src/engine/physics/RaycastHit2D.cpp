/*
 * Resolves a 2D hit's body, transform and object through its collider; a miss gives null for each,
 * and a collider without a body supplies its own transform.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

Rigidbody2D* RaycastHit2D::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

Transform* RaycastHit2D::GetTransform() const {
  if (Rigidbody2D* body = GetRigidbody()) return &body->GetTransform();
  return collider ? &collider->GetTransform() : nullptr;
}

GameObject* RaycastHit2D::GetGameObject() const { return collider ? &collider->GetGameObject() : nullptr; }

}  // namespace Engine
