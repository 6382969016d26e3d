/*
 * Answers ray, pick and overlap queries against 2D physics and keeps the results in two buffers
 * sized at construction. `Raycast`, `RaycastPickObjects` and `RaycastDown` all write into
 * `raycasts2D`, so each one replaces what the `GetRaycast...` methods read; overlap queries use
 * `overlapColliders2D` and leave the ray hits alone. Run the query first, then read by index
 * before the next query of that sort.
 */
#include "control/physics/PhysicFunctions2D.h"

#include <span>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "records/utils/PhysicUtils.h"

namespace Varkendel {

using Engine::Vector2;
using Engine::Vector3;

namespace {

size_t BufferSize(int32_t allocSize) {
  // Tested before the cast, because -1 as a `size_t` becomes the largest value that type holds.
  if (allocSize < 0) throw std::invalid_argument("PhysicFunctions2D: negative buffer length");
  return static_cast<size_t>(allocSize);
}

// The hits at one point: a line from the point to itself.
int32_t PointHits(const Vector3& position, std::span<Engine::RaycastHit2D> hits, int32_t layerMask) {
  const Vector2 at(position);
  return PhysicUtils::SortedLinecastNonAlloc2D(at, at, hits, layerMask);
}

}  // namespace

// Both buffers get the same length and start with value-initialized entries, so the overlap
// pointers are null until a query fills them. With `allocSize` 0 every index is out of range.
PhysicFunctions2D::PhysicFunctions2D(int32_t allocSize)
    : raycasts2D(BufferSize(allocSize)), overlapColliders2D(BufferSize(allocSize)) {}

int32_t PhysicFunctions2D::Raycast(const Vector3& origin, const Vector3& direction, float distance,
                                   int32_t layerMask) {
  return PhysicUtils::SortedRaycastNonAlloc2D(origin, direction, raycasts2D, distance, layerMask);
}

int32_t PhysicFunctions2D::RaycastPickObjects(const Engine::Camera& camera, const Vector3& screenPosition,
                                              int32_t layerMask, float /*distance*/,
                                              Vector3& worldPosition2D) {
  // The point is written before the query runs, so the caller gets it even when nothing is hit. A
  // point query has no length, which is why the distance goes unused.
  worldPosition2D = camera.ScreenToWorldPoint(screenPosition);
  return PointHits(worldPosition2D, raycasts2D, layerMask);
}

// No ray is cast here: the colliders looked for are those at the position itself, so the distance
// plays no part.
int32_t PhysicFunctions2D::RaycastDown(const Vector3& position, int32_t layerMask, float /*distance*/) {
  return PointHits(position, raycasts2D, layerMask);
}

const Engine::RaycastHit2D& PhysicFunctions2D::Hit(int32_t index) const {
  // A negative index turns into a huge `size_t`, so `at` throws for it as well. The check is
  // against the buffer length, not the latest result: with 16 entries and 3 hits, index 5 still
  // returns an entry, so callers must stay below the query's result.
  return raycasts2D.at(static_cast<size_t>(index));
}

bool PhysicFunctions2D::GetRaycastIsTrigger(int32_t index) const {
  const Engine::Collider2D* c = Hit(index).collider;
  return c && c->IsTrigger();
}

Vector3 PhysicFunctions2D::GetRaycastPoint(int32_t index) const {
  return Vector3(Hit(index).point);
}

Vector3 PhysicFunctions2D::GetRaycastNormal(int32_t index) const {
  return Vector3(Hit(index).normal);
}

float PhysicFunctions2D::GetRaycastDistance(int32_t index) const {
  return Hit(index).distance;
}

Engine::Transform* PhysicFunctions2D::GetRaycastTransform(int32_t index) const {
  return Hit(index).GetTransform();
}

Engine::Transform* PhysicFunctions2D::GetRaycastColliderTransform(int32_t index) const {
  const Engine::Collider2D* c = Hit(index).collider;
  return c ? &c->GetTransform() : nullptr;
}

Engine::GameObject* PhysicFunctions2D::GetRaycastObject(int32_t index) const {
  // Goes through `GetRaycastTransform`, so the object and the transform reported for one hit
  // belong together.
  Engine::Transform* t = GetRaycastTransform(index);
  return t ? &t->GetGameObject() : nullptr;
}

Engine::GameObject* PhysicFunctions2D::GetRaycastColliderGameObject(int32_t index) const {
  const Engine::Collider2D* c = Hit(index).collider;
  return c ? &c->GetGameObject() : nullptr;
}

int32_t PhysicFunctions2D::OverlapObjects(const Vector3& position, float radius, int32_t layerMask,
                                          bool sort) {
  // Both branches fill the same buffer; without `sort` the entries stay in the order the engine
  // delivers them.
  if (sort) return PhysicUtils::SortedOverlapCircleNonAlloc(position, radius, overlapColliders2D, layerMask);
  return static_cast<int32_t>(
      Engine::Physics2D::OverlapCircleNonAlloc(Vector2(position), radius, overlapColliders2D, layerMask));
}

Engine::GameObject* PhysicFunctions2D::GetOverlapObject(int32_t index) const {
  const Engine::Collider2D* c = overlapColliders2D.at(static_cast<size_t>(index));
  return c ? &c->GetGameObject() : nullptr;
}

}  // namespace Varkendel
