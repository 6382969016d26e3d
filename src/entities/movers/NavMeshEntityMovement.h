#pragma once

#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "entities/movers/BaseEntityMovement.h"

namespace Engine {
class NavMeshAgent;
class NetworkTransform;
}  // namespace Engine

namespace Varkendel {

// Walks an entity over the world's navigation mesh through the engine's agent: key input is a
// point-click one direction ahead, point-click sets the agent's path. It runs on the simulating
// peer of the entity's mode; the others follow the object's transform sync. The stopping
// distance is the agent's.
class NavMeshEntityMovement : public BaseEntityMovement {
 public:
  // Key directions this long or shorter do nothing.
  static constexpr float kMinKeyDirection = 0.5f;

  // ---- IEntityMovement ------------------------------------------------------------------------
  float StoppingDistance() const override;
  void StopMove() override;
  void KeyMovement(const Engine::Vector3& moveDirection, MovementState movementState) override;
  void PointClickMovement(const Engine::Vector3& position, const Engine::Vector3& target) override;
  void SetLookRotation(const Engine::Quaternion& rotation) override;
  Engine::Quaternion GetLookRotation() const override;
  void Teleport(const Engine::Vector3& position) override;
  bool FindGroundedPosition(const Engine::Vector3& fromPosition, float findDistance, Engine::Vector3& result) override;

  // The agent walks toward `target` at `speed` (nothing while the entity may not move).
  void SetMovePaths(const Engine::Vector3& target, float speed);

  Engine::NavMeshAgent* Agent() const { return agent_; }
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
  void NetFuncPointClickMovement(Engine::Vector3 position, Engine::Vector3 target);
  void NetFuncUpdateYRotation(int16_t yaw);
  void NetFuncStopMove();

  Engine::NetworkTransform* transformSync_ = nullptr;
  Engine::NavMeshAgent* agent_ = nullptr;
};

}  // namespace Varkendel
