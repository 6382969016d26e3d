/*
 * Runs the 3D queries and writes their results into the inherited buffers, which the base class
 * getters then read. Ray queries share one sorted helper and differ only in how they build the
 * ray. Ray hits and overlaps use separate buffers, so one kind of query does not overwrite the
 * other's results.
 */
#include "base/physics/PhysicFunctions.h"

#include "base/utils/PhysicUtils.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Varkendel {

using Engine::Vector3;

PhysicFunctions::PhysicFunctions(int32_t allocSize) : BufferedPhysicFunctions(allocSize, "PhysicFunctions") {}

int32_t PhysicFunctions::Raycast(const Vector3& origin, const Vector3& direction, float distance, int32_t layerMask) {
  return PhysicUtils::SortedRaycastNonAlloc3D(origin, direction, hits, distance, layerMask);
}

int32_t PhysicFunctions::RaycastPickObjects(const Engine::Camera& camera, const Vector3& screenPosition,
                                            int32_t layerMask, float distance, Vector3& worldPosition2D) {
  worldPosition2D = Vector3::zero;
  return PhysicUtils::SortedRaycastNonAlloc3D(camera.ScreenPointToRay(screenPosition), hits, distance, layerMask);
}

int32_t PhysicFunctions::RaycastDown(const Vector3& position, int32_t layerMask, float distance) {
  // Starting half the distance up finds ground slightly above the position as well as below: at
  // height 10 with distance 4, the ray covers 12 down to 8.
  return PhysicUtils::SortedRaycastNonAlloc3D(position + Vector3::up * (distance * 0.5f), Vector3::down, hits, distance,
                                              layerMask);
}

int32_t PhysicFunctions::OverlapObjects(const Vector3& position, float radius, int32_t layerMask, bool sort) {
  if (sort) return PhysicUtils::SortedOverlapSphereNonAlloc(position, radius, overlapColliders, layerMask);
  return static_cast<int32_t>(Engine::Physics::OverlapSphereNonAlloc(position, radius, overlapColliders, layerMask));
}

}  // namespace Varkendel
