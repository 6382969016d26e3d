/*
 * Turns key, click, look and teleport requests into commands for a navigation agent and a
 * transform sync on the same object. Where input goes to the server, the owner client sends a
 * remote call and changes nothing itself; the server-side handler checks again and then acts.
 * Elsewhere the command acts at once. Both routes of a walk end in SetMovePaths, and the fixed
 * update reports movement from the agent's resulting velocity.
 */
#include "entities/movers/NavMeshEntityMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "entities/movers/MovementPacking.h"

namespace Varkendel {

using MovementPacking::Finite;
using MovementPacking::PackAngle;
using MovementPacking::Wrap360;

// ---- creation and hooks -----------------------------------------------------------------------

void NavMeshEntityMovement::EntityAwake() {
  Engine::GameObject& go = GetGameObject();
  bool added = false;
  transformSync_ = MovementPacking::GetOrAdd<Engine::NetworkTransform>(go, added);
  agent_ = MovementPacking::GetOrAdd<Engine::NavMeshAgent>(go, added);
  // Undone by StopWatchingOwnerPoses, which both destroy hooks call with the same transform sync.
  WatchOwnerPoses(transformSync_);
}

// The sync and the agent are switched together with this component, so a disabled mover leaves
// neither of them running.
void NavMeshEntityMovement::ComponentOnEnable() {
  if (transformSync_) transformSync_->SetEnabled(true);
  if (agent_) agent_->SetEnabled(true);
}

void NavMeshEntityMovement::ComponentOnDisable() {
  if (transformSync_) transformSync_->SetEnabled(false);
  if (agent_) agent_->SetEnabled(false);
}

void NavMeshEntityMovement::EntityOnDestroy() { StopWatchingOwnerPoses(transformSync_); }

void NavMeshEntityMovement::OnDestroy() {
  // Removed on its own the component hears no EntityOnDestroy.
  StopWatchingOwnerPoses(transformSync_);
  BaseEntityMovement::OnDestroy();
}

void NavMeshEntityMovement::EntityLateUpdate() { ApplyOwnerFlags(transformSync_); }

void NavMeshEntityMovement::EntityFixedUpdate() {
  if (!IsSimulatingPeer()) return;
  BaseGameEntity* entity = CacheEntity();
  if (!entity || !agent_) return;
  const bool moving = agent_->Velocity().sqrMagnitude() > 0;
  // Forward stands for walking in any direction, and the entity is reported as grounded whether it
  // walks or stands.
  entity->SetMovement(moving ? MovementState::Forward | MovementState::IsGrounded : MovementState::IsGrounded);
}

// ---- operations -------------------------------------------------------------------------------

float NavMeshEntityMovement::StoppingDistance() const { return agent_ ? agent_->stoppingDistance : 0.0f; }

void NavMeshEntityMovement::KeyMovement(const Engine::Vector3& moveDirection, MovementState /*movementState*/) {
  // Compares squared lengths to avoid a square root: the limit is 0.5 * 0.5 = 0.25, so a direction
  // of (0.5, 0, 0) is still ignored.
  if (!Finite(moveDirection) || moveDirection.sqrMagnitude() <= kMinKeyDirection * kMinKeyDirection) return;
  const Engine::Vector3 position = GetTransform().Position();
  // The direction is added without being normalized, so a longer one puts the target further
  // ahead.
  PointClickMovement(position, position + moveDirection);
}

void NavMeshEntityMovement::PointClickMovement(const Engine::Vector3& position, const Engine::Vector3& target) {
  if (!EntityCanMove()) return;
  if (SendsInputToServer()) {
    // Only the owner may ask; another client's call ends here without effect.
    if (IsOwnerClient()) Call("NetFuncPointClickMovement", position, target);
    return;
  }
  SetMovePaths(target, CacheEntity()->GetMoveSpeed());
}

// The target arrives over the network, so it is checked for NaN and infinity before it reaches the
// agent. The speed comes from this peer's entity, not from the message.
void NavMeshEntityMovement::NetFuncPointClickMovement(Engine::Vector3 /*position*/, Engine::Vector3 target) {
  if (!EntityCanMove() || !Finite(target)) return;
  SetMovePaths(target, CacheEntity()->GetMoveSpeed());
}

void NavMeshEntityMovement::SetMovePaths(const Engine::Vector3& target, float speed) {
  if (!agent_ || !EntityCanMove()) return;
  // Turns back on what StopMove turned off. These settings and the speed are written even when the
  // agent is off the mesh; only the destination needs it to be on one.
  agent_->updatePosition = true;
  agent_->updateRotation = true;
  agent_->obstacleAvoidanceType = Engine::ObstacleAvoidanceType::MedQualityObstacleAvoidance;
  agent_->speed = speed;
  if (!agent_->IsOnNavMesh()) return;
  agent_->SetIsStopped(false);
  agent_->SetDestination(target);
}

void NavMeshEntityMovement::StopMove() {
  if (!agent_) return;
  // With both flags off the agent no longer writes the object's position and rotation.
  agent_->updatePosition = false;
  agent_->updateRotation = false;
  agent_->obstacleAvoidanceType = Engine::ObstacleAvoidanceType::NoObstacleAvoidance;
  if (agent_->IsOnNavMesh()) agent_->SetIsStopped(true);
}

void NavMeshEntityMovement::NetFuncStopMove() { StopMove(); }

void NavMeshEntityMovement::SetLookRotation(const Engine::Quaternion& rotation) {
  if (!EntityCanMove()) return;
  // Only the turn about the vertical axis is kept; pitch and roll are dropped. A yaw of -90
  // becomes 270.
  const float yaw = Wrap360(rotation.eulerAngles().y);
  if (SendsInputToServer()) {
    // Packing cuts the fraction, so 270.9 is sent as 270 and the server's facing can lag by just
    // under one degree.
    if (IsOwnerClient()) Call("NetFuncUpdateYRotation", PackAngle(yaw));
    return;
  }
  GetTransform().SetRotation(Engine::Quaternion::Euler(0, yaw, 0));
}

void NavMeshEntityMovement::NetFuncUpdateYRotation(int16_t yaw) {
  if (!EntityCanMove()) return;
  // The received number may be any 16-bit value, so it is wrapped again: -90 turns into 270.
  GetTransform().SetRotation(Engine::Quaternion::Euler(0, Wrap360(static_cast<float>(yaw)), 0));
}

Engine::Quaternion NavMeshEntityMovement::GetLookRotation() const { return GetTransform().Rotation(); }

void NavMeshEntityMovement::Teleport(const Engine::Vector3& position) {
  if (!transformSync_) return;
  const BaseGameEntity* entity = CacheEntity();
  const Engine::Transform* movementTransform = entity ? entity->MovementTransform() : nullptr;
  // The facing is kept through the jump, taken from the entity's movement transform when there is
  // one and from this object otherwise.
  const float yaw = movementTransform ? movementTransform->EulerAngles().y : GetTransform().EulerAngles().y;
  transformSync_->Teleport(position, Engine::Quaternion::Euler(0, yaw, 0));
}

bool NavMeshEntityMovement::FindGroundedPosition(const Engine::Vector3& fromPosition, float findDistance,
                                                 Engine::Vector3& result) {
  // Set before the search, so on failure the caller still holds the position it passed in.
  result = fromPosition;
  Engine::NavMeshHit hit;
  if (!GetWorld().Service<Engine::NavMeshWorld>().SamplePosition(fromPosition, hit, findDistance,
                                                                 Engine::NavMesh::AllAreas))
    return false;
  result = hit.position;
  return true;
}

// ---- network functions ------------------------------------------------------------------------

void NavMeshEntityMovement::RegisterRemoteCalls(Engine::RemoteCalls& calls) {
  using D = Engine::Delivery;
  // This name and the next must equal the strings given to Call above. Ordered delivery keeps an
  // earlier click from overtaking a later one.
  calls.ToServer("NetFuncPointClickMovement", &NavMeshEntityMovement::NetFuncPointClickMovement, D::ReliableOrdered);
  calls.ToServer("NetFuncUpdateYRotation", &NavMeshEntityMovement::NetFuncUpdateYRotation, D::ReliableOrdered);
  calls.ToServer("StopMove", &NavMeshEntityMovement::NetFuncStopMove, D::ReliableOrdered);
}

}  // namespace Varkendel
