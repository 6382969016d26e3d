#pragma once

#include <cstdint>
#include <vector>

#include "base/physics/IPhysicFunctions.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {
class Collider;
class Collider2D;
}  // namespace Engine

namespace Varkendel {

// The buffers of a query object and what reads them, for 3D hits and colliders or 2D ones; the
// queries that fill them are the 3D or 2D object's own.
template <class Hit, class C>
class BufferedPhysicFunctions : public IPhysicFunctions {
 public:
  bool GetRaycastIsTrigger(int32_t index) const override;
  Engine::Vector3 GetRaycastPoint(int32_t index) const override;
  Engine::Vector3 GetRaycastNormal(int32_t index) const override;
  float GetRaycastDistance(int32_t index) const override;
  Engine::Transform* GetRaycastTransform(int32_t index) const override;
  Engine::Transform* GetRaycastColliderTransform(int32_t index) const override;
  Engine::GameObject* GetRaycastObject(int32_t index) const override;
  Engine::GameObject* GetRaycastColliderGameObject(int32_t index) const override;
  Engine::GameObject* GetOverlapObject(int32_t index) const override;
  Engine::Collider* GetOverlapCollider(int32_t index) const override;

  int32_t BufferLength() const { return static_cast<int32_t>(hits.size()); }

 protected:
  // `allocSize` entries per buffer; negative is a fault (std::invalid_argument, naming `owner`).
  BufferedPhysicFunctions(int32_t allocSize, const char* owner);
  // Out-of-range indexes are faults in the caller (std::out_of_range).
  const Hit& HitAt(int32_t index) const;

  std::vector<Hit> hits;
  std::vector<C*> overlapColliders;
};

extern template class BufferedPhysicFunctions<Engine::RaycastHit, Engine::Collider>;
extern template class BufferedPhysicFunctions<Engine::RaycastHit2D, Engine::Collider2D>;

}  // namespace Varkendel
