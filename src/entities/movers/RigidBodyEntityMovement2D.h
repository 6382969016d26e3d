#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "entities/movers/BaseEntityMovement.h"

namespace Engine {
class NetworkTransform;
class Rigidbody2D;
}  // namespace Engine

namespace Varkendel {

// Moves an entity of a 2D map by the velocity of its Box2D body (no gravity, rotation frozen):
// toward a point-click destination or along the key input, at the entity's move speed scaled by
// the input's length up to 1. It runs on the simulating peer of the entity's mode; the others
// follow the object's transform sync.
class RigidBodyEntityMovement2D : public BaseEntityMovement {
 public:
  // Inputs this long or shorter do not move the body.
  static constexpr float kMinInputDirection = 0.5f;

  float stoppingDistance = 0.1f;

  template <class V>
  void Fields(V& v) {
    v("stoppingDistance", stoppingDistance);
  }

  // ---- IEntityMovement ------------------------------------------------------------------------
  float StoppingDistance() const override { return stoppingDistance; }
  void StopMove() override;
  void KeyMovement(const Engine::Vector3& moveDirection, MovementState movementState) override;
  void PointClickMovement(const Engine::Vector3& position, const Engine::Vector3& target) override;
  void SetLookRotation(const Engine::Quaternion& rotation) override;
  Engine::Quaternion GetLookRotation() const override { return lookRotation_; }
  void Teleport(const Engine::Vector3& position) override;
  bool FindGroundedPosition(const Engine::Vector3& fromPosition, float findDistance, Engine::Vector3& result) override;

  // ---- what tests and other components read ---------------------------------------------------
  const std::optional<Engine::Vector2>& CurrentDestination() const { return currentDestination_; }
  const Engine::Vector2& InputDirection() const { return inputDirection_; }
  const Engine::Vector2& MoveDirection() const { return moveDirection_; }
  float MoveDirectionMagnitude() const { return moveDirectionMagnitude_; }
  Engine::Rigidbody2D* Body() const { return body_; }
  Engine::NetworkTransform* TransformSync() const { return transformSync_; }

  // ---- engine and entity hooks ----------------------------------------------------------------
  void EntityAwake() override;
  void EntityLateUpdate() override;
  void EntityFixedUpdate() override;
  void EntityOnDestroy() override;
  void OnDestroy() override;
  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override;

 protected:
  void ComponentOnEnable() override;
  void ComponentOnDisable() override;

 private:
  // ---- network function targets (server) ------------------------------------------------------
  void NetFuncPointClickMovement(Engine::Vector3 target);
  void NetFuncKeyMovement(int8_t x, int8_t y);
  void NetFuncStopMove();

  void ApplyKeyMovement(const Engine::Vector2& direction);
  void ClearMovement();
  // The physics step on the simulating peer.
  void UpdateMovement();

  Engine::NetworkTransform* transformSync_ = nullptr;
  Engine::Rigidbody2D* body_ = nullptr;
  std::optional<Engine::Vector2> currentDestination_;
  Engine::Vector2 inputDirection_;
  Engine::Vector2 moveDirection_;
  float moveDirectionMagnitude_ = 0;
  Engine::Vector2 currentPosition_;
  Engine::Quaternion lookRotation_ = Engine::Quaternion::identity;
};

}  // namespace Varkendel
