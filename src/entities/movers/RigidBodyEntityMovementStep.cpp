// The per-frame movement step of RigidBodyEntityMovement, on the simulating peer.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "entities/movers/MovementServices.h"
#include "entities/movers/ObstacleDetector.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "kinds/models/ModelCapabilities.h"

namespace Varkendel {

namespace {
// Applies to a squared length, with the same limit as HasPointClickTarget.
constexpr float kNoTarget = 1e-10f;
constexpr float kMinDirection = 1e-5f;
// Height of the zone in which UpdateSwimVelocity leaves the vertical direction as it is.
constexpr float kSurfaceBand = 0.1f;
constexpr float kSurfacingRate = 0.2f;
// Closer than this to its goal, an angle counts as reached.
constexpr float kSettledDegrees = 1e-4f;

Engine::Vector3 Flat(const Engine::Vector3& v) { return {v.x, 0, v.z}; }

// Normalised, or zero when its length is at most 1e-5.
Engine::Vector3 Direction(const Engine::Vector3& v) {
  const float length = v.magnitude();
  return length > kMinDirection ? v / length : Engine::Vector3::zero;
}

float Yaw360(const Engine::Vector3& direction) {
  // The direction must not be zero; SteerToTarget checks that before each call.
  const float yaw = Engine::Quaternion::LookRotation(direction).eulerAngles().y;
  return yaw < 0 ? yaw + 360.0f : yaw;
}

// The angle between two directions, 0 when either is (nearly) zero.
float AngleBetween(const Engine::Vector3& a, const Engine::Vector3& b) {
  if (a.sqrMagnitude() * b.sqrMagnitude() < 1e-15f) return 0;
  return Engine::Vector3::Angle(a, b);
}

void PlayJump(BaseGameEntity& entity, bool running) {
  if (entity.IsSetUp()) {
    if (running) entity.CallAllPlayJumpRunAnimation();
    else entity.CallAllPlayJumpAnimation();
    return;
  }
  // Off the network the one world is every peer.
  if (auto* jump = dynamic_cast<IJumpModel*>(entity.Model())) {
    if (running) jump->PlayJumpRunAnimation();
    else jump->PlayJumpAnimation();
  }
}
}  // namespace

float RigidBodyEntityMovement::CapsuleHeight() const {
  // The absolute value keeps the height positive under a negative scale.
  return controller_->Height() * std::fabs(GetTransform().LossyScale().y);
}

float RigidBodyEntityMovement::CapsuleBottom() const {
  const Engine::Vector3 scale = GetTransform().LossyScale();
  // With the transform at height 1, a center of 1, a capsule height of 2 and scale 1, the centre
  // lies at 2 and the bottom at 1.
  const float centreY = GetTransform().Position().y + controller_->Center().y * scale.y;
  return centreY - CapsuleHeight() * 0.5f;
}

// Runs in a fixed order. Water and ground state come first because the vertical speed depends on
// them, and steering comes before the horizontal speed, which uses its positions and distances.
// Everything then goes into a single Move.
void RigidBodyEntityMovement::UpdateMovement(float dt) {
  BaseGameEntity* entity = CacheEntity();
  // A dt of zero must not get past here, because the horizontal and swim steps divide by it.
  if (!entity || !controller_ || dt <= 0) return;
  _moveVelocity = Engine::Vector3::zero;
  _moveDirection = Engine::Vector3::zero;
  _destinationDistance = -1;
  UpdateWater();
  UpdateIndoor();
  const bool grounded = UpdateGrounded(dt);
  if (HasPointClickTarget()) SteerToTarget();
  if (_inputDirection.sqrMagnitude() > 0) _moveDirection = Direction(_inputDirection);
  if (!entity->CanMove()) {
    _isJumping = false;
    _applyingJumpForce = false;
    _moveDirection = Engine::Vector3::zero;
  }
  // The zero takes effect from the step after a standing jump began, because UpdateVerticalSpeed
  // sets _jumpFromPlace further down. With an immediate force UpdatePendingJump has already
  // cleared it by then.
  _entityMoveSpeed = _jumpFromPlace ? 0.0f : entity->GetMoveSpeed();
  _currentMoveSpeed = _entityMoveSpeed;
  UpdateVerticalSpeed(grounded, dt);
  UpdatePendingJump(dt);
  if (_moveDirection.sqrMagnitude() > 0) UpdateHorizontalVelocity(dt);
  // The vertical part is written after UpdateHorizontalVelocity, which assigns the whole vector
  // and would wipe it out.
  if (isUnderWater) UpdateSwimVelocity(dt);
  else _moveVelocity.y = _tempVerticalVelocity;
  _collisionFlags = controller_->Move(_moveVelocity * dt);
  // A ceiling ends a rise and the floor ends a fall; otherwise the old speed would carry on into
  // the next step.
  if (Engine::HasFlag(_collisionFlags, Engine::CollisionFlags::Above) ||
      Engine::HasFlag(_collisionFlags, Engine::CollisionFlags::Below))
    _tempVerticalVelocity = 0;
  UpdateRotation(dt);
  // A jump request counts for one step, whether or not it led to a jump.
  _isJumping = false;
}

void RigidBodyEntityMovement::UpdateWater() {
  // The collider can be destroyed while the character is still in it, so the pointer is checked
  // before each use and then forgotten.
  if (!_waterCollider || _waterCollider->IsDestroyed()) {
    _waterCollider = nullptr;
    isUnderWater = false;
    return;
  }
  const float height = CapsuleHeight();
  // This is the share of the capsule below the surface: a surface at 1.5, a bottom at 0 and a
  // height of 2 give 0.75, which just reaches the default threshold.
  _currentThreshold = height > 0 ? (_waterCollider->GetBounds().max().y - CapsuleBottom()) / height : 0;
  isUnderWater = _currentThreshold >= underWaterThreshold;
}

void RigidBodyEntityMovement::UpdateIndoor() {
  const auto* masks = GetWorld().Single<ICharacterMovementMasks>();
  const int32_t mask = masks ? masks->IndoorCheckCollisionMask() : 0;
  // A hit overhead means indoors. Without the mask service the mask is 0 and no ray is cast.
  isIndoors = mask != 0 && Engine::Physics::Raycast(GetTransform().Position(), Engine::Vector3::up, kIndoorRayLength,
                                                    mask, Engine::QueryTriggerInteraction::Ignore);
}

bool RigidBodyEntityMovement::UpdateGrounded(float dt) {
  if (controller_->IsGrounded()) {
    _airborneElapsed = 0;
    return true;
  }
  // Short gaps in ground contact still count as grounded. With the default delay of 0.01 and
  // frames of 0.004 seconds, the first two frames off the ground do, and the third, at 0.012, does
  // not.
  _airborneElapsed += dt;
  return _airborneElapsed < airborneDelay;
}

void RigidBodyEntityMovement::SteerToTarget() {
  _avoidancePosition = obstacleDetector ? obstacleDetector->AvoidanceTarget() : Engine::Vector3::zero;
  const bool avoiding = _avoidancePosition.sqrMagnitude() >= kNoTarget;
  // Heights are left out, so a target on another level counts as reached once the character is
  // directly above or below it.
  _targetPosition = Flat(avoiding ? _avoidancePosition : _currentTarget);
  _currentPosition = Flat(GetTransform().Position());
  _destinationDistance = Engine::Vector3::Distance(_currentPosition, _targetPosition);
  _moveDirection = Direction(_targetPosition - _currentPosition);
  _finalTargetPosition = Flat(_currentTarget);
  _finalDestinationDistance = Engine::Vector3::Distance(_currentPosition, _finalTargetPosition);
  // Arrival is judged by the real target even while steering for an avoidance point.
  // _moveDirection was taken before the targets are cleared, so this step still moves.
  if (_finalDestinationDistance < StoppingDistance()) StopMove();
  if (!avoiding) {
    if (_moveDirection.sqrMagnitude() > 0) _yRotation = Yaw360(_moveDirection);
  } else if (_destinationDistance < 0.1f) {
    _avoidancePosition = Engine::Vector3::zero;
  } else if (_moveDirection.sqrMagnitude() > 0) {
    _yRotation = Yaw360(_moveDirection);
  }
}

void RigidBodyEntityMovement::UpdateVerticalSpeed(bool grounded, float dt) {
  if (grounded) {
    _tempVerticalVelocity = 0;
    if (controller_->StartedSliding() || !_isJumping || isUnderWater) return;
    BaseGameEntity& entity = *CacheEntity();
    const bool running = _entityMoveSpeed > kRunningJumpSpeed;
    // Uses up the airborne delay in advance. With an immediate force and a frame of 0.005 seconds,
    // the next step would otherwise still count as grounded and set the jump's speed back to 0.
    _airborneElapsed = airborneDelay;
    PlayJump(entity, running);
    if (!running) _jumpFromPlace = true;
    _applyingJumpForce = true;
    // Zero remains for the immediate mode, and for a model without IJumpModel in the animation
    // mode. UpdatePendingJump runs next and then applies the force in this same step.
    _applyJumpForceCountDown = 0;
    if (applyJumpForceMode == ApplyJumpForceMode::ApplyAfterJumpDuration) {
      if (auto* jump = dynamic_cast<IJumpModel*>(entity.Model()))
        _applyJumpForceCountDown = running ? jump->GetJumpRunAnimationDuration() : jump->GetJumpAnimationDuration();
    } else if (applyJumpForceMode == ApplyJumpForceMode::ApplyAfterFixedDuration) {
      _applyJumpForceCountDown = applyJumpForceFixedDuration;
    }
    return;
  }
  if (isUnderWater || useRootMotionForFall) {
    _tempVerticalVelocity = 0;
    return;
  }
  // Slows a rise and speeds up a fall alike: with the default gravity and frames of 0.02 seconds
  // the speed drops by about 0.196 a step, down to -40 at the default limit.
  _tempVerticalVelocity = Engine::Mathf::MoveTowards(_tempVerticalVelocity, -maxFallVelocity, gravity * dt);
}

void RigidBodyEntityMovement::UpdatePendingJump(float dt) {
  if (!_applyingJumpForce) return;
  _applyJumpForceCountDown -= dt;
  if (_applyJumpForceCountDown > 0) return;
  _jumpFromPlace = false;
  _applyingJumpForce = false;
  // This start speed just reaches jumpHeight against gravity: the defaults 2 and 9.81 give the
  // root of 39.24, about 6.26.
  if (!useRootMotionForJump) _tempVerticalVelocity = std::sqrt(2.0f * jumpHeight * gravity);
}

void RigidBodyEntityMovement::UpdateHorizontalVelocity(float dt) {
  // Normalised again after flattening, so a vertical part does not reduce the horizontal speed:
  // (0.6, 0.8, 0) becomes (1, 0, 0).
  _horizontalMoveDirection = Direction(Flat(_moveDirection));
  if (AngleBetween(GetTransform().Forward(), _horizontalMoveDirection) > kBackwardAngle)
    _currentMoveSpeed *= backwardMoveSpeedRate;
  if (HasPointClickTarget()) {
    _predictPosition = _currentPosition + _horizontalMoveDirection * (_currentMoveSpeed * dt);
    _tempTargetDistance = (_targetPosition - _currentPosition).sqrMagnitude();
    _tempPredictDistance = (_predictPosition - _currentPosition).sqrMagnitude();
    // Keeps the step from passing the target. At distance 0.15, speed 10 and a frame of 0.02
    // seconds the step would cover 0.2, so the speed becomes 7.5 and the step ends on the point.
    if (_tempTargetDistance <= _tempPredictDistance) _currentMoveSpeed = _destinationDistance / dt;
  }
  _moveVelocity = _horizontalMoveDirection * _currentMoveSpeed;
}

void RigidBodyEntityMovement::UpdateSwimVelocity(float dt) {
  // Starts again from the full speed, since the backward rate and the target limit concern the
  // horizontal part alone.
  _currentMoveSpeed = _entityMoveSpeed;
  if (!autoSwimToSurface || !_waterCollider) {
    _moveVelocity.y = _entityMoveSpeed * _moveDirection.y;
    return;
  }
  const float surface = _waterCollider->GetBounds().max().y;
  const float y = GetTransform().Position().y;
  // With the surface at 10 and the default threshold of 0.75, the character is sent up below 9.25
  // and down above 9.35.
  if (surface > y + swimOnSurfaceThreshold) _moveDirection.y = kSurfacingRate;
  else if (surface < y + swimOnSurfaceThreshold - kSurfaceBand) _moveDirection.y = -kSurfacingRate;
  const float restHeight = surface - underWaterThreshold * CapsuleHeight();
  // With the surface at 10, a capsule height of 2 and the default threshold, the rest height is
  // 8.5. At speed 5 and a frame of 0.02 seconds a step covers 0.02, so from 8.49 the speed becomes
  // 0.5 and the step ends at 8.5.
  const float restDistance = restHeight - y;
  const float step = _moveDirection.y * _currentMoveSpeed * dt;
  // Within one step of the rest height the step ends on it (rather than covering only the
  // vertical part's share of the distance, which would never arrive).
  if (restDistance * restDistance <= step * step) {
    _moveVelocity.y = restDistance / dt;
    return;
  }
  _moveVelocity.y = _moveDirection.y * _currentMoveSpeed;
}

void RigidBodyEntityMovement::UpdateRotation(float dt) {
  _lookRotation = Engine::Quaternion::Euler(_xRotation, _yRotation, _zRotation);
  const Engine::Vector3 goal = _lookRotation.eulerAngles();
  Engine::Transform& t = GetTransform();
  _currentEuler = t.EulerAngles();
  // Capped at 1, since a frame of 0.3 seconds would give 1.5 and turn past the goal.
  const float rate = std::min(1.0f, dt * RotationSmooth);
  bool turns = false;
  for (int axis = 0; axis < 3; ++axis) {
    // Brings the difference to the shorter way round: from 350 to 10 degrees, -340 becomes 20. A
    // frame of 0.02 seconds then turns a tenth of it, 2 degrees.
    float delta = std::fmod(goal[axis] - _currentEuler[axis], 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    turns = turns || std::fabs(delta) > kSettledDegrees;
    const float next = _currentEuler[axis] + delta * rate;
    if (axis == 0) _currentEuler.x = next;
    else if (axis == 1) _currentEuler.y = next;
    else _currentEuler.z = next;
  }
  // A facing already on its goal is left alone, so a still transform stays unchanged.
  if (turns) t.SetEulerAngles(_currentEuler);
}

void RigidBodyEntityMovement::ReportMovement() {
  BaseGameEntity* entity = CacheEntity();
  if (!entity) return;
  const bool moved = _moveVelocity.sqrMagnitude() > 0;
  if (_isAiCharacter) {
    // The ground and water flags come from this step alone, never from earlier ones.
    constexpr auto kStepFlags = static_cast<int32_t>(MovementState::IsGrounded | MovementState::IsUnderWater);
    const auto kept = static_cast<MovementState>(static_cast<int32_t>(_tempMovementState) & ~kStepFlags);
    // An AI character that stands still loses its earlier flags altogether; a moving one keeps the
    // others and gains Forward.
    _tempMovementState = moved ? kept | MovementState::Forward : MovementState::None;
  }
  if (isUnderWater) _tempMovementState |= MovementState::IsUnderWater;
  // Ground contact is read again after Move, with the same delay as in UpdateGrounded.
  if (controller_->IsGrounded() || _airborneElapsed < airborneDelay) _tempMovementState |= MovementState::IsGrounded;
  entity->SetMovement(_tempMovementState);
}

}  // namespace Varkendel
