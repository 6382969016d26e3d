/*
 * Runs 3D raycasts and sphere overlaps into buffers sized once at construction, then reads results
 * back by index. A query returns a count, and the getters are meant for indices below it. Raycasts
 * share one buffer and overlaps have another, so a new raycast replaces earlier hits but leaves
 * overlap results alone.
 */
#include "control/physics/PhysicFunctions.h"

#include <span>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "records/utils/PhysicUtils.h"

namespace Varkendel {

using Engine::Vector3;

namespace {

// The check must come before the cast: -1 as size_t would become a huge length. Zero is allowed
// and gives buffers with no room for results.
size_t BufferSize(int32_t allocSize) {
  if (allocSize < 0) throw std::invalid_argument("PhysicFunctions: negative buffer length");
  return static_cast<size_t>(allocSize);
}

}  // namespace

PhysicFunctions::PhysicFunctions(int32_t allocSize)
    : raycasts(BufferSize(allocSize)), overlapColliders(BufferSize(allocSize)) {}

int32_t PhysicFunctions::Raycast(const Vector3& origin, const Vector3& direction, float distance,
                                 int32_t layerMask) {
  return PhysicUtils::SortedRaycastNonAlloc3D(origin, direction, raycasts, distance, layerMask);
}

int32_t PhysicFunctions::RaycastPickObjects(const Engine::Camera& camera, const Vector3& screenPosition,
                                            int32_t layerMask, float distance, Vector3& worldPosition2D) {
  // Picking in 3D has no 2D point to report, so the output is always zero; read positions through
  // GetRaycastPoint.
  worldPosition2D = Vector3::zero;
  return PhysicUtils::SortedRaycastNonAlloc3D(camera.ScreenPointToRay(screenPosition), raycasts, distance,
                                              layerMask);
}

// The ray starts half the distance above the position, so it also finds ground slightly higher
// than it. At height 10 with distance 100 it runs from 60 down to -40.
int32_t PhysicFunctions::RaycastDown(const Vector3& position, int32_t layerMask, float distance) {
  return PhysicUtils::SortedRaycastNonAlloc3D(position + Vector3::up * (distance * 0.5f), Vector3::down,
                                              raycasts, distance, layerMask);
}

// at() rejects indices outside the buffer, not those past the last count. With 16 entries and 3
// hits, index 5 passes but holds no hit of that query.
const Engine::RaycastHit& PhysicFunctions::Hit(int32_t index) const {
  return raycasts.at(static_cast<size_t>(index));
}

bool PhysicFunctions::GetRaycastIsTrigger(int32_t index) const {
  const Engine::Collider* c = Hit(index).collider;
  return c && c->IsTrigger();
}

Vector3 PhysicFunctions::GetRaycastPoint(int32_t index) const {
  return Hit(index).point;
}

Vector3 PhysicFunctions::GetRaycastNormal(int32_t index) const {
  return Hit(index).normal;
}

float PhysicFunctions::GetRaycastDistance(int32_t index) const {
  return Hit(index).distance;
}

Engine::Transform* PhysicFunctions::GetRaycastTransform(int32_t index) const {
  return Hit(index).GetTransform();
}

Engine::Transform* PhysicFunctions::GetRaycastColliderTransform(int32_t index) const {
  return Hit(index).ColliderTransform();
}

// Goes through the hit's transform, while GetRaycastColliderGameObject uses the collider itself.
// Both give null when theirs is missing.
Engine::GameObject* PhysicFunctions::GetRaycastObject(int32_t index) const {
  Engine::Transform* t = GetRaycastTransform(index);
  return t ? &t->GetGameObject() : nullptr;
}

Engine::GameObject* PhysicFunctions::GetRaycastColliderGameObject(int32_t index) const {
  const Engine::Collider* c = Hit(index).collider;
  return c ? &c->GetGameObject() : nullptr;
}

// Sorting is optional; without it the order is whatever the physics query produces, so index 0
// need not be the nearest.
int32_t PhysicFunctions::OverlapObjects(const Vector3& position, float radius, int32_t layerMask, bool sort) {
  if (sort) return PhysicUtils::SortedOverlapSphereNonAlloc(position, radius, overlapColliders, layerMask);
  return static_cast<int32_t>(
      Engine::Physics::OverlapSphereNonAlloc(position, radius, overlapColliders, layerMask));
}

Engine::GameObject* PhysicFunctions::GetOverlapObject(int32_t index) const {
  const Engine::Collider* c = overlapColliders.at(static_cast<size_t>(index));
  return c ? &c->GetGameObject() : nullptr;
}

}  // namespace Varkendel
