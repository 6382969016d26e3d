#pragma once

#include <cstdint>

#include "base/physics/BufferedPhysicFunctions.h"

namespace Varkendel {

// The query object of 3D maps: ray hits and overlapping colliders in buffers sized once.
class PhysicFunctions : public BufferedPhysicFunctions<Engine::RaycastHit, Engine::Collider> {
 public:
  // `allocSize` entries per buffer; negative is a fault.
  explicit PhysicFunctions(int32_t allocSize);

  int32_t Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, float distance,
                  int32_t layerMask) override;
  int32_t RaycastPickObjects(const Engine::Camera& camera, const Engine::Vector3& screenPosition, int32_t layerMask,
                             float distance, Engine::Vector3& worldPosition2D) override;
  int32_t RaycastDown(const Engine::Vector3& position, int32_t layerMask, float distance) override;
  int32_t OverlapObjects(const Engine::Vector3& position, float radius, int32_t layerMask, bool sort) override;
};

}  // namespace Varkendel
