/*
 * Finds or adds the parts of a 3D character, takes its movement requests and carries them between
 * owner and server. A request such as KeyMovement or PointClickMovement is either sent to the
 * server as a remote call or written to shared state: the input direction, the current target and
 * the wanted rotation. EntityUpdate then runs UpdateMovement and ReportMovement on that state, on
 * the simulating peer. EntityAwake must come first, since the other methods work on the parts it
 * caches. The callbacks it and Subscribe register hold this, so ReleaseHooks has to remove them
 * before the object goes away.
 */
#include "entities/movers/RigidBodyEntityMovement.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "entities/models/ICharacterModelServices.h"
#include "entities/movers/MovementPacking.h"
#include "entities/movers/MovementServices.h"
#include "entities/movers/ObstacleDetector.h"

namespace Varkendel {

namespace {
constexpr int32_t kCharacterLayer = 14;
constexpr const char* kCharacterTag = "Player";
constexpr int32_t kWaterLayer = 4;

using MovementPacking::Finite;
using MovementPacking::GetOrAdd;
using MovementPacking::PackAngle;
using MovementPacking::PackComponent;
using MovementPacking::Wrap360;
}  // namespace

// ---- creation and hooks -----------------------------------------------------------------------

void RigidBodyEntityMovement::EntityAwake() {
  Engine::GameObject& go = GetGameObject();
  _isAiCharacter = go.GetComponent<IAiMovementSource>() != nullptr;
  ragdoll_ = go.GetComponentInChildren<ICharacterRagdoll>(true);
  hasIk_ = go.GetComponentInChildren<ICharacterIk>(true) != nullptr;
  animator_ = go.GetComponent<Engine::Animator>();
  // One flag serves all four GetOrAdd calls, so a check of it must directly follow the call it
  // concerns.
  bool added = false;
  transformSync_ = GetOrAdd<Engine::NetworkTransform>(go, added);
  body_ = GetOrAdd<Engine::Rigidbody>(go, added);
  // A body of the mover's own follows the capsule: kinematic, without gravity.
  if (added) {
    body_->SetUseGravity(false);
    body_->SetIsKinematic(true);
  }
  capsule_ = GetOrAdd<Engine::CapsuleCollider>(go, added);
  const float radius = capsule_->Radius();
  const float height = capsule_->Height();
  const Engine::Vector3 center = capsule_->Center();
  // Only a controller added here takes its shape from the capsule collider; one already on the
  // object keeps its own radius, height and center.
  controller_ = GetOrAdd<Engine::CharacterController>(go, added);
  if (added) controller_->SetRadiusHeightCenter(radius, height, center, false, false);
  WatchOwnerPoses(transformSync_);
  StopMove();
  if (!obstacleDetector) obstacleDetector = go.GetComponentInChildren<ObstacleDetector>(true);
  if (obstacleDetector) obstacleDetector->GetGameObject().SetActive(true);
  go.SetLayer(kCharacterLayer);
  go.SetTag(kCharacterTag);
  // The handle is kept so that ReleaseHooks can remove the callback. It stays registered while the
  // component is disabled; OnAnimatorAdvanced then stops at the controller's Enabled check.
  if (animator_) animatorHandle_ = animator_->advanced.Add([this](float) { OnAnimatorAdvanced(); });
}

void RigidBodyEntityMovement::EntityStart() {
  Engine::Transform& t = GetTransform();
  // The wanted yaw starts as the present one. Left at 0, it would make the first steps turn the
  // character toward yaw 0.
  _yRotation = Wrap360(t.EulerAngles().y);
  controller_->SetPosition(t.Position() + Engine::Vector3::up * GROUND_BUFFER);
  _tempVerticalVelocity = 0;
}

// The null checks cover a call before EntityAwake has found the parts; Subscribe then returns
// without a subscription. The vertical speed restarts at 0, so a fall cut off by disabling does
// not resume at its old speed.
void RigidBodyEntityMovement::ComponentOnEnable() {
  if (transformSync_) transformSync_->SetEnabled(true);
  if (controller_) {
    controller_->SetEnabled(true);
    controller_->SetPosition(GetTransform().Position());
  }
  _tempVerticalVelocity = 0;
  Subscribe();
}

void RigidBodyEntityMovement::ComponentOnDisable() {
  if (transformSync_) transformSync_->SetEnabled(false);
  if (controller_) controller_->SetEnabled(false);
  Unsubscribe();
}

void RigidBodyEntityMovement::EntityOnDestroy() { ReleaseHooks(); }

void RigidBodyEntityMovement::OnDestroy() {
  // Removed on its own the component hears no EntityOnDestroy: nothing may keep calling it.
  ReleaseHooks();
  BaseEntityMovement::OnDestroy();
}

// Can run twice, from EntityOnDestroy and again from OnDestroy. The cleared subscribed_ flag and
// the zeroed animatorHandle_ make the second pass skip the callbacks already removed.
void RigidBodyEntityMovement::ReleaseHooks() {
  Unsubscribe();
  if (animator_ && animatorHandle_ && !animator_->IsDestroyed()) animator_->advanced.Remove(animatorHandle_);
  animatorHandle_ = 0;
  StopWatchingOwnerPoses(transformSync_);
}

void RigidBodyEntityMovement::Subscribe() {
  // A second Add would overwrite teleportHandle_ and leave the first callback with no handle to
  // remove it by.
  if (subscribed_ || !transformSync_) return;
  teleportHandle_ = transformSync_->onTeleport.Add(
      [this](const Engine::Vector3& position, const Engine::Quaternion&) { OnTransformTeleport(position); });
  subscribed_ = true;
}

void RigidBodyEntityMovement::Unsubscribe() {
  if (!subscribed_) return;
  if (transformSync_ && !transformSync_->IsDestroyed()) transformSync_->onTeleport.Remove(teleportHandle_);
  subscribed_ = false;
}

void RigidBodyEntityMovement::EntityUpdate() {
  if (stopMovement || !IsSimulatingPeer()) return;
  // Must precede ReportMovement, which reads the velocity and ground state left by this step.
  UpdateMovement(GetWorld().GetTime().deltaTime);
  ReportMovement();
}

void RigidBodyEntityMovement::EntityLateUpdate() { ApplyOwnerFlags(transformSync_); }

void RigidBodyEntityMovement::OnTriggerStay(Engine::Collider& other) {
  if (other.GetGameObject().Layer() != kWaterLayer) return;
  // The character's child triggers (its obstacle sensors) report here too: only water that
  // reaches the capsule itself counts.
  if (controller_ && !other.GetBounds().Intersects(controller_->GetBounds())) return;
  _waterCollider = &other;
  touchWater = true;
  // The top of the collider's bounds is taken as the water surface.
  heightOfWater = other.GetBounds().max().y;
}

void RigidBodyEntityMovement::OnTriggerExit(Engine::Collider& other) {
  if (other.GetGameObject().Layer() != kWaterLayer) return;
  _waterCollider = nullptr;
  touchWater = false;
}

// Called when the transform sync teleports. The capsule controller has to be placed separately,
// and a fall speed carried over would go on at the new place.
void RigidBodyEntityMovement::OnTransformTeleport(const Engine::Vector3& position) {
  if (controller_) controller_->SetPosition(position);
  _tempVerticalVelocity = 0;
}

// ---- root motion ------------------------------------------------------------------------------

bool RigidBodyEntityMovement::RootMotionApplies() const {
  // Standing still is tested first: with useRootMotionWhileNotMoving, an idle character in the air
  // qualifies even when useRootMotionForAirMovement is off. A state with IsJump counts as moving.
  const BaseGameEntity* entity = CacheEntity();
  if (!entity) return false;
  const MovementState state = entity->GetMovementState();
  constexpr MovementState kMoving = MovementState::Forward | MovementState::Backward | MovementState::Left |
                                    MovementState::Right | MovementState::IsJump;
  if (useRootMotionWhileNotMoving && (state & kMoving) == MovementState::None) return true;
  return Has(state, MovementState::IsGrounded) ? useRootMotionForMovement : useRootMotionForAirMovement;
}

void RigidBodyEntityMovement::OnAnimatorAdvanced() {
  if (!animator_ || !controller_ || !controller_->Enabled() || animator_->applyRootMotion) return;
  if (stopMovement || !IsSimulatingPeer()) return;  // the other peers follow the synced pose
  const Engine::Vector3 delta = animator_->DeltaPosition();
  if (delta.sqrMagnitude() <= 0 || !RootMotionApplies()) return;
  // This is a Move of its own, apart from the one in UpdateMovement, so animation and step can
  // both shift the capsule in one frame.
  controller_->Move(delta);
}

// ---- operations -------------------------------------------------------------------------------

void RigidBodyEntityMovement::StopMove() {
  // A zero vector means no target, since HasPointClickTarget tests the length. _inputDirection is
  // not cleared, so a held key goes on moving the character.
  _currentTarget = Engine::Vector3::zero;
  _targetPosition = Engine::Vector3::zero;
  _avoidancePosition = Engine::Vector3::zero;
  // The server clears its copy through NetFuncStopMove, which makes no further call.
  if (IsRemoteOwner()) Call("StopMove");
}

void RigidBodyEntityMovement::NetFuncStopMove() {
  _currentTarget = Engine::Vector3::zero;
  _targetPosition = Engine::Vector3::zero;
  _avoidancePosition = Engine::Vector3::zero;
}

void RigidBodyEntityMovement::KeyMovement(const Engine::Vector3& moveDirection, MovementState movementState) {
  if (!EntityCanMove()) return;
  // Where input goes to the server nothing is applied locally: the owner's client packs and sends
  // it, and a peer that is not the owner's client drops it.
  if (SendsInputToServer()) {
    if (IsOwnerClient())
      Call("NetFuncKeyMovement", PackComponent(moveDirection.x), PackComponent(moveDirection.y),
           PackComponent(moveDirection.z), movementState);
    return;
  }
  ApplyKeyMovement(moveDirection, movementState);
}

void RigidBodyEntityMovement::NetFuncKeyMovement(int8_t x, int8_t y, int8_t z, MovementState movementState) {
  if (!EntityCanMove()) return;
  // Turns the packed hundredths back into a fraction: 71 becomes 0.71.
  const Engine::Vector3 direction{static_cast<float>(x) / 100.0f, static_cast<float>(y) / 100.0f,
                                  static_cast<float>(z) / 100.0f};
  ApplyKeyMovement(direction, movementState);
}

void RigidBodyEntityMovement::ApplyKeyMovement(const Engine::Vector3& moveDirection, MovementState movementState) {
  // One NaN or infinite component turns the whole input to zero, so it cannot spread into the
  // velocity and position.
  _inputDirection = Finite(moveDirection) ? moveDirection : Engine::Vector3::zero;
  _tempMovementState = movementState;
  // Key input cancels a point-click target. A zero input leaves the target alone and is what ends
  // earlier key movement, because _inputDirection lasts until the next call.
  if (_inputDirection.sqrMagnitude() > 0) StopMove();
  // A jump starts from the ground, and not while an earlier one still waits for its force. The
  // test of _isJumping also keeps a later input in the same frame from cancelling a request
  // already made; UpdateMovement clears it at the end of its step.
  if (!_isJumping && !_applyingJumpForce)
    _isJumping = controller_ && controller_->IsGrounded() && Has(movementState, MovementState::IsJump);
}

void RigidBodyEntityMovement::PointClickMovement(const Engine::Vector3& position, const Engine::Vector3& target) {
  if (!EntityCanMove()) return;
  if (SendsInputToServer()) {
    if (IsOwnerClient()) Call("NetFuncPointClickMovement", position, target);
    return;
  }
  _currentTarget = target;
}

void RigidBodyEntityMovement::NetFuncPointClickMovement(Engine::Vector3 /*position*/, Engine::Vector3 target) {
  // A target with a NaN or infinite component is refused and the current one stays, since no
  // distance or direction could be derived from it.
  if (!EntityCanMove() || !Finite(target)) return;
  _currentTarget = target;
}

void RigidBodyEntityMovement::SetMovePaths(const Engine::Vector3& /*position*/, const Engine::Vector3& target) {
  _currentTarget = target;
}

void RigidBodyEntityMovement::SetLookRotation(const Engine::Quaternion& rotation) {
  if (!EntityCanMove()) return;
  const Engine::Vector3 euler = rotation.eulerAngles();
  if (SendsInputToServer()) {
    if (IsOwnerClient()) Call("NetFuncUpdateRotation", PackAngle(euler.x), PackAngle(euler.y), PackAngle(euler.z));
    return;
  }
  // With a point-click target SteerToTarget sets the yaw from the path, so a look rotation is not
  // stored then.
  if (!HasPointClickTarget()) StoreLookRotation(euler);
}

void RigidBodyEntityMovement::NetFuncUpdateRotation(int16_t x, int16_t y, int16_t z) {
  if (!EntityCanMove() || HasPointClickTarget()) return;
  StoreLookRotation({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
  // Turns a first part of the way at once, in addition to the turn UpdateMovement makes in its own
  // frame.
  UpdateRotation(GetWorld().GetTime().deltaTime);
}

void RigidBodyEntityMovement::StoreLookRotation(const Engine::Vector3& eulerDegrees) {
  _xRotation = Wrap360(eulerDegrees.x);
  _yRotation = Wrap360(eulerDegrees.y);
  _zRotation = Wrap360(eulerDegrees.z);
}

Engine::Quaternion RigidBodyEntityMovement::GetLookRotation() const {
  // This is the wanted yaw, which the transform may still be turning toward; pitch and roll are
  // left out.
  return Engine::Quaternion::Euler(0, _yRotation, 0);
}

void RigidBodyEntityMovement::Teleport(const Engine::Vector3& position) {
  const BaseGameEntity* entity = CacheEntity();
  const Engine::Transform* movementTransform = entity ? entity->MovementTransform() : nullptr;
  // Only the yaw is kept, so the character arrives without pitch or roll. The lift turns a
  // requested height of 3 into 3.16.
  const float yaw = movementTransform ? movementTransform->EulerAngles().y : GetTransform().EulerAngles().y;
  const Engine::Vector3 lifted = position + Engine::Vector3::up * GROUND_BUFFER;
  if (transformSync_) transformSync_->Teleport(lifted, Engine::Quaternion::Euler(0, yaw, 0));
  // Not subscribed while disabled: the capsule follows at the next enable.
}

bool RigidBodyEntityMovement::FindGroundedPosition(const Engine::Vector3& fromPosition, float findDistance,
                                                   Engine::Vector3& result) {
  // On a miss the result still holds the start position, so callers must go by the return value.
  // Trigger volumes do not count as ground.
  result = fromPosition;
  const auto* masks = GetWorld().Single<ICharacterMovementMasks>();
  const int32_t mask = masks ? masks->CharacterCollisionMask() : Engine::Physics::DefaultRaycastLayers;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(fromPosition, Engine::Vector3::down, hit, findDistance, mask,
                                Engine::QueryTriggerInteraction::Ignore))
    return false;
  result = hit.point;
  return true;
}

void RigidBodyEntityMovement::SetRagdollDeath(bool isDead, const Engine::Vector3& velocity,
                                              const Engine::Vector3& direction) {
  if (!ragdoll_ || !hasIk_) return;
  if (isDead) {
    ragdoll_->SetRagdollState(1);
    // With either vector near zero only the ragdoll state changes: the body and stopMovement stay
    // as they were.
    if (velocity.sqrMagnitude() < 1e-10f || direction.sqrMagnitude() < 1e-10f) return;
    stopMovement = true;
    body_->SetUseGravity(true);
    // The body must stop being kinematic before the push, since physics ignores forces on a
    // kinematic body. A velocity of (3, 0, 4) has speed 5, so a unit direction gives an impulse of
    // 5.
    body_->SetIsKinematic(false);
    body_->SetVelocity(Engine::Vector3::zero);
    body_->AddForce(direction * velocity.magnitude(), Engine::ForceMode::Impulse);
    return;
  }
  ragdoll_->SetRagdollState(0);
  // Lets EntityUpdate and the root-motion callback run again; both return early while this is set.
  stopMovement = false;
  body_->SetVelocity(Engine::Vector3::zero);
  body_->SetUseGravity(false);
  body_->SetIsKinematic(true);
}

// ---- network functions ------------------------------------------------------------------------

void RigidBodyEntityMovement::RegisterRemoteCalls(Engine::RemoteCalls& calls) {
  using D = Engine::Delivery;
  // These names must match the strings given to Call. A target or a stop is sent once and has to
  // arrive in order, while sequenced input lets a late packet be dropped in favour of a newer one.
  calls.ToServer("NetFuncPointClickMovement", &RigidBodyEntityMovement::NetFuncPointClickMovement, D::ReliableOrdered);
  calls.ToServer("NetFuncKeyMovement", &RigidBodyEntityMovement::NetFuncKeyMovement, D::Sequenced);
  calls.ToServer("NetFuncUpdateRotation", &RigidBodyEntityMovement::NetFuncUpdateRotation, D::Sequenced);
  calls.ToServer("StopMove", &RigidBodyEntityMovement::NetFuncStopMove, D::ReliableOrdered);
}

}  // namespace Varkendel
