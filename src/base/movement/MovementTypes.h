#pragma once

#include <cstdint>

namespace Varkendel {

// Flags of how an entity moves this frame; they combine by bitwise or.
enum class MovementState : int32_t {
  None = 0,
  Forward = 1,
  Backward = 2,
  Left = 4,
  Right = 8,
  IsGrounded = 16,
  IsUnderWater = 32,
  IsJump = 64,
  IdleLeft = 128,
  IdleRight = 256,
};

// The one posture an entity holds at a time (a single value, not a flag set).
enum class ExtraMovementState : int32_t {
  None = 0,
  IsSprinting = 1,
  IsWalking = 2,
  IsCrouching = 4,
  IsCrawling = 8,
  IsBuilding = 16,
  IsMounting = 512,
  IsDriving = 1024,
};

// Who simulates an entity's movement: the owning client (its pose is replicated) or the server
// (the owning client sends inputs).
enum class MovementSecure : int32_t {
  NotSecure = 0,
  ServerAuthoritative = 1,
};

enum class ApplyJumpForceMode : int32_t {
  ApplyImmediately = 0,
  ApplyAfterFixedDuration = 1,
  ApplyAfterJumpDuration = 2,
};

constexpr MovementState operator|(MovementState a, MovementState b) {
  return static_cast<MovementState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr MovementState operator&(MovementState a, MovementState b) {
  return static_cast<MovementState>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr MovementState& operator|=(MovementState& a, MovementState b) { return a = a | b; }
// Whether `state` has every flag of `flag`.
constexpr bool Has(MovementState state, MovementState flag) { return (state & flag) == flag; }

}  // namespace Varkendel
