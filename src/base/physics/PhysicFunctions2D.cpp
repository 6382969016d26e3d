/*
 * Answers 2D physics queries by filling the result buffers this class inherits and returning how
 * many entries were found. Picking and the downward cast both reduce to a line of no length at one
 * point, which is why they ignore their distance argument. The count refers to what the buffer
 * holds now, and the next query of that kind writes over it.
 */
#include "base/physics/PhysicFunctions2D.h"

#include <span>

#include "base/utils/PhysicUtils.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Varkendel {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// The hits at one point: a line from the point to itself.
int32_t PointHits(const Vector3& position, std::span<Engine::RaycastHit2D> hits, int32_t layerMask) {
  const Vector2 at(position);
  return PhysicUtils::SortedLinecastNonAlloc2D(at, at, hits, layerMask);
}

}  // namespace

PhysicFunctions2D::PhysicFunctions2D(int32_t allocSize) : BufferedPhysicFunctions(allocSize, "PhysicFunctions2D") {}

int32_t PhysicFunctions2D::Raycast(const Vector3& origin, const Vector3& direction, float distance, int32_t layerMask) {
  return PhysicUtils::SortedRaycastNonAlloc2D(origin, direction, hits, distance, layerMask);
}

int32_t PhysicFunctions2D::RaycastPickObjects(const Engine::Camera& camera, const Vector3& screenPosition,
                                              int32_t layerMask, float /*distance*/, Vector3& worldPosition2D) {
  // Set before the query, so the caller gets the world point even when nothing is hit.
  worldPosition2D = camera.ScreenToWorldPoint(screenPosition);
  return PointHits(worldPosition2D, hits, layerMask);
}

int32_t PhysicFunctions2D::RaycastDown(const Vector3& position, int32_t layerMask, float /*distance*/) {
  return PointHits(position, hits, layerMask);
}

int32_t PhysicFunctions2D::OverlapObjects(const Vector3& position, float radius, int32_t layerMask, bool sort) {
  if (sort) return PhysicUtils::SortedOverlapCircleNonAlloc(position, radius, overlapColliders, layerMask);
  // Without sorting, callers must not rely on the order of overlapColliders.
  return static_cast<int32_t>(
      Engine::Physics2D::OverlapCircleNonAlloc(Vector2(position), radius, overlapColliders, layerMask));
}

}  // namespace Varkendel
