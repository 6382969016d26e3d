#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "entities/movers/MovementColliderAdjustment.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Varkendel {

// The posture shapes without log lines, and the capsule in a car: off through every boarding,
// seated and leaving step, and not colliding with the ridden car while a passenger (until the
// passenger record clears, when the pairs collide again).
class MovementColliderAdjustmentCustom : public MovementColliderAdjustment {
 public:
  void EntityLateUpdate() override;
  void EntityOnDestroy() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;

  size_t IgnoredCollisionCount() const { return ignored_.size(); }

 protected:
  bool LogsShapes() const override { return false; }

 private:
  void RestoreIgnoredCollisions();

  std::vector<Engine::Ref<Engine::Collider>> ignored_;
};

}  // namespace Varkendel
