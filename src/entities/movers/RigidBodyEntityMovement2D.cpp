/*
 * Drives a 2D entity by setting the velocity of its body in the physics step. Key input and
 * point-click destinations go to the server where the mode calls for it, and the NetFunc methods
 * store them there as a local call would. UpdateMovement reads that stored state on the simulating
 * peer, lets key input win over a destination and reports the resulting movement state to the
 * entity. EntityAwake has to run first, as it finds or adds the body and the transform sync.
 */
#include "entities/movers/RigidBodyEntityMovement2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/Rigidbody2D.h"
#include "entities/movers/MovementPacking.h"

namespace Varkendel {

namespace {
// At this distance or less the direction is taken as zero, which avoids dividing by almost
// nothing.
constexpr float kMinDirection = 1e-5f;

// Keeps NaN and infinity out of the body's velocity.
bool Finite(const Engine::Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

// ---- creation and hooks -----------------------------------------------------------------------

void RigidBodyEntityMovement2D::EntityAwake() {
  Engine::GameObject& go = GetGameObject();
  bool added = false;
  transformSync_ = MovementPacking::GetOrAdd<Engine::NetworkTransform>(go, added);
  body_ = MovementPacking::GetOrAdd<Engine::Rigidbody2D>(go, added);
  body_->SetGravityScale(0);
  WatchOwnerPoses(transformSync_);
  // Comes after the body is found, so that its velocity is cleared as well.
  StopMove();
}

void RigidBodyEntityMovement2D::ComponentOnEnable() {
  if (transformSync_) transformSync_->SetEnabled(true);
  if (body_) body_->SetConstraints(Engine::RigidbodyConstraints2D::FreezeRotation);
}

void RigidBodyEntityMovement2D::ComponentOnDisable() {
  if (transformSync_) transformSync_->SetEnabled(false);
  // Freezing the position too holds the body still while disabled; ComponentOnEnable goes back to
  // freezing the rotation alone.
  if (body_) body_->SetConstraints(Engine::RigidbodyConstraints2D::FreezeAll);
}

void RigidBodyEntityMovement2D::EntityOnDestroy() { StopWatchingOwnerPoses(transformSync_); }

void RigidBodyEntityMovement2D::OnDestroy() {
  // Removed on its own the component hears no EntityOnDestroy.
  StopWatchingOwnerPoses(transformSync_);
  BaseEntityMovement::OnDestroy();
}

void RigidBodyEntityMovement2D::EntityLateUpdate() { ApplyOwnerFlags(transformSync_); }

void RigidBodyEntityMovement2D::EntityFixedUpdate() {
  if (IsSimulatingPeer()) UpdateMovement();
}

void RigidBodyEntityMovement2D::UpdateMovement() {
  BaseGameEntity* entity = CacheEntity();
  if (!entity || !body_) return;
  // With neither a destination nor input this stays zero, and an entity that can move is then
  // brought to a halt below.
  moveDirection_ = Engine::Vector2::zero;
  if (currentDestination_) {
    const Engine::Vector3 position = GetTransform().Position();
    currentPosition_ = {position.x, position.y};
    const Engine::Vector2 toDestination = *currentDestination_ - currentPosition_;
    const float distance = toDestination.magnitude();
    moveDirection_ = distance > kMinDirection ? toDestination * (1.0f / distance) : Engine::Vector2::zero;
    // This step still moves along the direction just taken; the next one has no destination.
    if (distance < StoppingDistance()) StopMove();
  }
  if (entity->CanMove()) {
    // Input replaces the direction toward the destination. The test is strict: an input of (0.5,
    // 0) is not enough.
    if (inputDirection_.sqrMagnitude() > kMinInputDirection * kMinInputDirection) moveDirection_ = inputDirection_;
    moveDirectionMagnitude_ = moveDirection_.magnitude();
    if (moveDirectionMagnitude_ > 0) {
      // Only lengths above 1 are cut: (1, 1) with length 1.41 becomes about (0.71, 0.71), while an
      // input of length 0.7 stays and gives 70 percent of the move speed. moveDirectionMagnitude_
      // keeps the length from before the cut.
      if (moveDirectionMagnitude_ > 1) moveDirection_ = moveDirection_ * (1.0f / moveDirectionMagnitude_);
      entity->SetDirection2D(moveDirection_);
      body_->SetVelocity(moveDirection_ * entity->GetMoveSpeed());
    } else {
      body_->SetVelocity(Engine::Vector2::zero);
    }
  }
  // The state follows the body's velocity, not the input. IsGrounded is set in both cases, since
  // this mover has no airborne state.
  const bool moving = body_->Velocity().sqrMagnitude() > 0;
  entity->SetMovement(moving ? MovementState::Forward | MovementState::IsGrounded : MovementState::IsGrounded);
}

// ---- operations -------------------------------------------------------------------------------

void RigidBodyEntityMovement2D::ClearMovement() {
  // Shared by StopMove and NetFuncStopMove, so the server's side sends no call of its own.
  // inputDirection_ is kept: a held key sets the body moving again at the next physics step.
  currentDestination_.reset();
  if (body_) body_->SetVelocity(Engine::Vector2::zero);
}

void RigidBodyEntityMovement2D::StopMove() {
  ClearMovement();
  if (IsRemoteOwner()) Call("StopMove");
}

void RigidBodyEntityMovement2D::NetFuncStopMove() { ClearMovement(); }

void RigidBodyEntityMovement2D::KeyMovement(const Engine::Vector3& moveDirection, MovementState /*movementState*/) {
  if (!EntityCanMove()) return;
  // Only x and y are sent, as z plays no part in the 2D movement.
  if (SendsInputToServer()) {
    if (IsOwnerClient())
      Call("NetFuncKeyMovement", MovementPacking::PackComponent(moveDirection.x),
           MovementPacking::PackComponent(moveDirection.y));
    return;
  }
  ApplyKeyMovement({moveDirection.x, moveDirection.y});
}

void RigidBodyEntityMovement2D::NetFuncKeyMovement(int8_t x, int8_t y) {
  if (!EntityCanMove()) return;
  ApplyKeyMovement({MovementPacking::UnpackComponent(x), MovementPacking::UnpackComponent(y)});
}

void RigidBodyEntityMovement2D::ApplyKeyMovement(const Engine::Vector2& direction) {
  inputDirection_ = Finite(direction) ? direction : Engine::Vector2::zero;
  // The destination is dropped directly rather than through StopMove, so no remote call is sent
  // and the velocity is left for the next physics step to set. A zero input keeps the destination.
  if (inputDirection_.sqrMagnitude() > 0) currentDestination_.reset();
}

void RigidBodyEntityMovement2D::PointClickMovement(const Engine::Vector3& /*position*/, const Engine::Vector3& target) {
  if (!EntityCanMove()) return;
  if (SendsInputToServer()) {
    if (IsOwnerClient()) Call("NetFuncPointClickMovement", target);
    return;
  }
  // A target that is not finite leaves the present destination in place.
  if (MovementPacking::Finite(target)) currentDestination_ = Engine::Vector2{target.x, target.y};
}

void RigidBodyEntityMovement2D::NetFuncPointClickMovement(Engine::Vector3 target) {
  if (!EntityCanMove() || !MovementPacking::Finite(target)) return;
  currentDestination_ = Engine::Vector2{target.x, target.y};
}

void RigidBodyEntityMovement2D::SetLookRotation(const Engine::Quaternion& rotation) {
  // Takes effect on the calling peer, without a remote call. The entity's direction is the rotated
  // forward axis with its z dropped.
  lookRotation_ = rotation;
  const Engine::Vector3 forward = rotation * Engine::Vector3::forward;
  if (BaseGameEntity* entity = CacheEntity()) entity->SetDirection2D({forward.x, forward.y});
}

void RigidBodyEntityMovement2D::Teleport(const Engine::Vector3& position) {
  // The rotation is reset to identity, and the position is used as given, without a lift.
  if (transformSync_) transformSync_->Teleport(position, Engine::Quaternion::identity);
}

bool RigidBodyEntityMovement2D::FindGroundedPosition(const Engine::Vector3& fromPosition, float /*findDistance*/,
                                                     Engine::Vector3& result) {
  // Every position counts as grounded here, so the search cannot fail and the distance is ignored.
  result = fromPosition;
  return true;
}

// ---- network functions ------------------------------------------------------------------------

void RigidBodyEntityMovement2D::RegisterRemoteCalls(Engine::RemoteCalls& calls) {
  using D = Engine::Delivery;
  // Names and parameter types must fit the matching Call, such as two int8_t for key input. Order
  // matters: a stop that overtook the destination sent before it would leave the server moving.
  calls.ToServer("NetFuncPointClickMovement", &RigidBodyEntityMovement2D::NetFuncPointClickMovement,
                 D::ReliableOrdered);
  calls.ToServer("NetFuncKeyMovement", &RigidBodyEntityMovement2D::NetFuncKeyMovement, D::ReliableOrdered);
  calls.ToServer("StopMove", &RigidBodyEntityMovement2D::NetFuncStopMove, D::ReliableOrdered);
}

}  // namespace Varkendel
