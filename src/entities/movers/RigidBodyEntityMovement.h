#pragma once

#include <cstdint>

#include "base/movement/IRagdollDeath.h"
#include "base/movement/MovementTypes.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "entities/movers/BaseEntityMovement.h"

namespace Engine {
class Animator;
class CapsuleCollider;
class CharacterController;
class Collider;
class NetworkTransform;
class Rigidbody;
}  // namespace Engine

namespace Varkendel {

class ICharacterRagdoll;
class ObstacleDetector;

// The 3D character mover: a capsule moved by the capsule controller, steered by key input or
// toward a point-click target (round obstacles when the character has an obstacle detector),
// with jumps, gravity, swimming, an indoor test, ragdoll death and root-motion options. It runs
// on the simulating peer of the entity's mode; the others follow the object's transform sync.
//
// Creation, hooks and network functions are in this file's .cpp; the per-frame step in
// RigidBodyEntityMovementStep.cpp.
class RigidBodyEntityMovement : public BaseEntityMovement, public IRagdollDeath {
 public:
  static constexpr float GROUND_BUFFER = 0.16f;
  static constexpr float RotationSmooth = 5.0f;
  static constexpr float kIndoorRayLength = 20.0f;
  // A jump faster than this plays the running jump and keeps moving.
  static constexpr float kRunningJumpSpeed = 4.0f;
  // Beyond this angle from the facing a move counts as backward.
  static constexpr float kBackwardAngle = 120.0f;
  static constexpr const char* kObstacleDetectorName = "ObstacleDetector";

  // ---- template settings ----------------------------------------------------------------------
  float stoppingDistance = 0.1f;
  // Bound from the child "ObstacleDetector" when not set; optional.
  ObstacleDetector* obstacleDetector = nullptr;
  float jumpHeight = 2.0f;
  ApplyJumpForceMode applyJumpForceMode = ApplyJumpForceMode::ApplyImmediately;
  float applyJumpForceFixedDuration = 0.0f;
  float backwardMoveSpeedRate = 0.75f;
  float gravity = 9.81f;
  float maxFallVelocity = 40.0f;
  float airborneDelay = 0.01f;
  bool autoSwimToSurface = false;
  bool useRootMotionForMovement = false;
  bool useRootMotionForAirMovement = false;
  bool useRootMotionForJump = false;
  bool useRootMotionForFall = false;
  bool useRootMotionWhileNotMoving = false;
  float underWaterThreshold = 0.75f;
  float swimOnSurfaceThreshold = 0.75f;

  template <class V>
  void Fields(V& v) {
    v("stoppingDistance", stoppingDistance);
    v("jumpHeight", jumpHeight);
    v("applyJumpForceMode", applyJumpForceMode);
    v("applyJumpForceFixedDuration", applyJumpForceFixedDuration);
    v("backwardMoveSpeedRate", backwardMoveSpeedRate);
    v("gravity", gravity);
    v("maxFallVelocity", maxFallVelocity);
    v("airborneDelay", airborneDelay);
    v("autoSwimToSurface", autoSwimToSurface);
    v("useRootMotionForMovement", useRootMotionForMovement);
    v("useRootMotionForAirMovement", useRootMotionForAirMovement);
    v("useRootMotionForJump", useRootMotionForJump);
    v("useRootMotionForFall", useRootMotionForFall);
    v("useRootMotionWhileNotMoving", useRootMotionWhileNotMoving);
    v("underWaterThreshold", underWaterThreshold);
    v("swimOnSurfaceThreshold", swimOnSurfaceThreshold);
  }

  // ---- run-time state others read -------------------------------------------------------------
  bool stopMovement = false;  // while the ragdoll is thrown
  bool isIndoors = false;
  bool touchWater = false;
  bool isUnderWater = false;
  float heightOfWater = 0.0f;

  // ---- IEntityMovement ------------------------------------------------------------------------
  float StoppingDistance() const override { return stoppingDistance; }
  void StopMove() override;
  void KeyMovement(const Engine::Vector3& moveDirection, MovementState movementState) override;
  void PointClickMovement(const Engine::Vector3& position, const Engine::Vector3& target) override;
  void SetLookRotation(const Engine::Quaternion& rotation) override;
  Engine::Quaternion GetLookRotation() const override;
  void Teleport(const Engine::Vector3& position) override;
  bool FindGroundedPosition(const Engine::Vector3& fromPosition, float findDistance, Engine::Vector3& result) override;

  // Dead: throws the ragdoll, with an impulse of `direction` times the speed of `velocity` when
  // both are non-zero; alive: back to the kinematic capsule. Only with a ragdoll and an IK.
  void SetRagdollDeath(bool isDead, const Engine::Vector3& velocity, const Engine::Vector3& direction) override;
  void SetMovePaths(const Engine::Vector3& position, const Engine::Vector3& target);

  // ---- what tests and other components read ---------------------------------------------------
  bool HasPointClickTarget() const { return _currentTarget.sqrMagnitude() >= 1e-10f; }
  const Engine::Vector3& CurrentTarget() const { return _currentTarget; }
  float TempVerticalVelocity() const { return _tempVerticalVelocity; }
  MovementState TempMovementState() const { return _tempMovementState; }
  bool IsAiCharacter() const { return _isAiCharacter; }
  bool JumpFromPlace() const { return _jumpFromPlace; }
  bool ApplyingJumpForce() const { return _applyingJumpForce; }
  Engine::CharacterController* CapsuleController() const { return controller_; }
  Engine::CapsuleCollider* Capsule() const { return capsule_; }
  Engine::NetworkTransform* TransformSync() const { return transformSync_; }
  Engine::Rigidbody* Body() const { return body_; }
  // The wanted facing's yaw in degrees (0 to 360).
  float WantedYaw() const { return _yRotation; }

  // ---- engine and entity hooks ----------------------------------------------------------------
  void EntityAwake() override;
  void EntityStart() override;
  void EntityUpdate() override;
  void EntityLateUpdate() override;
  void EntityOnDestroy() override;
  void OnDestroy() override;
  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override;
  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 protected:
  void ComponentOnEnable() override;
  void ComponentOnDisable() override;

 private:
  // ---- network function targets (server) ------------------------------------------------------
  void NetFuncPointClickMovement(Engine::Vector3 position, Engine::Vector3 target);
  void NetFuncKeyMovement(int8_t x, int8_t y, int8_t z, MovementState movementState);
  void NetFuncUpdateRotation(int16_t x, int16_t y, int16_t z);
  void NetFuncStopMove();

  void ApplyKeyMovement(const Engine::Vector3& moveDirection, MovementState movementState);
  void StoreLookRotation(const Engine::Vector3& eulerDegrees);
  void OnTransformTeleport(const Engine::Vector3& position);
  void Subscribe();
  void Unsubscribe();
  void ReleaseHooks();
  void OnAnimatorAdvanced();
  bool RootMotionApplies() const;

  // ---- the step (RigidBodyEntityMovementStep.cpp) ---------------------------------------------
  void UpdateMovement(float dt);
  void UpdateWater();
  void UpdateIndoor();
  bool UpdateGrounded(float dt);
  void SteerToTarget();
  void UpdateVerticalSpeed(bool grounded, float dt);
  void UpdatePendingJump(float dt);
  void UpdateHorizontalVelocity(float dt);
  void UpdateSwimVelocity(float dt);
  void UpdateRotation(float dt);
  void ReportMovement();
  float CapsuleBottom() const;
  float CapsuleHeight() const;

  // ---- cached parts ---------------------------------------------------------------------------
  Engine::Animator* animator_ = nullptr;
  Engine::NetworkTransform* transformSync_ = nullptr;
  Engine::Rigidbody* body_ = nullptr;
  Engine::CapsuleCollider* capsule_ = nullptr;
  Engine::CharacterController* controller_ = nullptr;
  ICharacterRagdoll* ragdoll_ = nullptr;
  bool hasIk_ = false;
  uint64_t teleportHandle_ = 0;
  uint64_t animatorHandle_ = 0;
  bool subscribed_ = false;

  // ---- movement state (the step allocates nothing: its values live here) ---------------------
  float _airborneElapsed = 0;
  bool _isJumping = false;
  bool _applyingJumpForce = false;
  float _applyJumpForceCountDown = 0;
  Engine::Collider* _waterCollider = nullptr;
  MovementState _tempMovementState = MovementState::None;
  Engine::Vector3 _inputDirection;
  Engine::Vector3 _moveDirection;
  Engine::Vector3 _horizontalMoveDirection;
  Engine::Vector3 _moveVelocity;
  Engine::Vector3 _finalTargetPosition;
  Engine::Vector3 _targetPosition;
  Engine::Vector3 _avoidancePosition;
  Engine::Vector3 _currentPosition;
  Engine::Vector3 _predictPosition;
  float _tempVerticalVelocity = 0;
  float _destinationDistance = -1;
  float _finalDestinationDistance = -1;
  float _tempTargetDistance = 0;
  float _tempPredictDistance = 0;
  float _entityMoveSpeed = 0;
  float _currentMoveSpeed = 0;
  Engine::CollisionFlags _collisionFlags = Engine::CollisionFlags::None;
  float _xRotation = 0;
  float _yRotation = 0;
  float _zRotation = 0;
  Engine::Quaternion _lookRotation;
  Engine::Vector3 _currentEuler;
  Engine::Vector3 _currentTarget;
  bool _isAiCharacter = false;
  bool _jumpFromPlace = false;
  float _currentThreshold = 0;
  bool _movedThisStep = false;
};

}  // namespace Varkendel
