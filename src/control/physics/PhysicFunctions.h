/*
 * Declares a query object that answers in two steps: a query call fills a member buffer and
 * returns a number, then the getters read single results back by index. The ray queries and their
 * getters share `raycasts`, while `OverlapObjects` and `GetOverlapObject` have a buffer of their
 * own. A getter is given no query to refer to, so read the results before the next query of the
 * same sort.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "control/physics/IPhysicFunctions.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class Collider;
}

namespace Varkendel {

// The query object of 3D maps: ray hits and overlapping colliders in buffers sized once.
class PhysicFunctions : public IPhysicFunctions {
 public:
  // `allocSize` entries per buffer; negative is a fault.
  explicit PhysicFunctions(int32_t allocSize);

  int32_t Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, float distance,
                  int32_t layerMask) override;
  int32_t RaycastPickObjects(const Engine::Camera& camera, const Engine::Vector3& screenPosition,
                             int32_t layerMask, float distance, Engine::Vector3& worldPosition2D) override;
  int32_t RaycastDown(const Engine::Vector3& position, int32_t layerMask, float distance) override;
  bool GetRaycastIsTrigger(int32_t index) const override;
  Engine::Vector3 GetRaycastPoint(int32_t index) const override;
  Engine::Vector3 GetRaycastNormal(int32_t index) const override;
  float GetRaycastDistance(int32_t index) const override;
  Engine::Transform* GetRaycastTransform(int32_t index) const override;
  Engine::Transform* GetRaycastColliderTransform(int32_t index) const override;
  Engine::GameObject* GetRaycastObject(int32_t index) const override;
  Engine::GameObject* GetRaycastColliderGameObject(int32_t index) const override;

  int32_t OverlapObjects(const Engine::Vector3& position, float radius, int32_t layerMask,
                         bool sort) override;
  Engine::GameObject* GetOverlapObject(int32_t index) const override;

  // The size of the ray buffer, not the number of hits the latest query found.
  int32_t BufferLength() const { return static_cast<int32_t>(raycasts.size()); }

 private:
  // Out-of-range indexes are faults in the caller (std::out_of_range).
  const Engine::RaycastHit& Hit(int32_t index) const;

  std::vector<Engine::RaycastHit> raycasts;
  // Plain pointers: the buffer neither owns the colliders nor keeps them alive.
  std::vector<Engine::Collider*> overlapColliders;
};

}  // namespace Varkendel
