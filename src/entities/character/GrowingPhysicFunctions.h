#pragma once

#include <cstdint>
#include <memory>

#include "base/physics/IPhysicFunctions.h"

namespace Varkendel {

// Query buffers that start small and grow only as far as a character's queries need, up to the
// length it would otherwise hold from the start. A query whose results fill the current buffers
// runs again on buffers four times as long (at most `maxLength`), so every query returns what
// buffers of `maxLength` would: all its results when fewer, else the same first `maxLength`. A
// world of many characters keeps a few dozen entries each instead of hundreds they never fill.
class GrowingPhysicFunctions final : public IPhysicFunctions {
 public:
  // Makes 3D or 2D query buffers of `length` entries.
  using MakeBuffers = std::unique_ptr<IPhysicFunctions> (*)(int32_t length);

  GrowingPhysicFunctions(MakeBuffers make, int32_t firstLength, int32_t maxLength);

  int32_t Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, float distance,
                  int32_t layerMask) override;
  int32_t RaycastPickObjects(const Engine::Camera& camera, const Engine::Vector3& screenPosition, int32_t layerMask,
                             float distance, Engine::Vector3& worldPosition2D) override;
  int32_t RaycastDown(const Engine::Vector3& position, int32_t layerMask, float distance) override;
  bool GetRaycastIsTrigger(int32_t index) const override { return buffers_->GetRaycastIsTrigger(index); }
  Engine::Vector3 GetRaycastPoint(int32_t index) const override { return buffers_->GetRaycastPoint(index); }
  Engine::Vector3 GetRaycastNormal(int32_t index) const override { return buffers_->GetRaycastNormal(index); }
  float GetRaycastDistance(int32_t index) const override { return buffers_->GetRaycastDistance(index); }
  Engine::Transform* GetRaycastTransform(int32_t index) const override { return buffers_->GetRaycastTransform(index); }
  Engine::Transform* GetRaycastColliderTransform(int32_t index) const override {
    return buffers_->GetRaycastColliderTransform(index);
  }
  Engine::GameObject* GetRaycastObject(int32_t index) const override { return buffers_->GetRaycastObject(index); }
  Engine::GameObject* GetRaycastColliderGameObject(int32_t index) const override {
    return buffers_->GetRaycastColliderGameObject(index);
  }
  int32_t OverlapObjects(const Engine::Vector3& position, float radius, int32_t layerMask, bool sort) override;
  Engine::GameObject* GetOverlapObject(int32_t index) const override { return buffers_->GetOverlapObject(index); }
  Engine::Collider* GetOverlapCollider(int32_t index) const override { return buffers_->GetOverlapCollider(index); }

  // The entries the buffers hold now.
  int32_t Length() const { return length_; }

 private:
  // Runs `query` on the buffers, again on longer ones while its results fill them.
  template <class Query>
  int32_t Grown(const Query& query);

  MakeBuffers make_;
  int32_t length_;
  int32_t maxLength_;
  std::unique_ptr<IPhysicFunctions> buffers_;
};

}  // namespace Varkendel
