/*
 * Turns raw input, distances and times into decisions for the player controller: movement flags
 * and lean, posture, crosshair size, whether to send a follow request, and when a press counts as
 * a pick. The functions in ControllerRules keep no state, so the caller passes in what must last
 * between frames, such as the previous follow request. PointerHold is the exception: it remembers
 * the current press and needs one Update per frame, released frames included, because a release is
 * what arms the next pick.
 */
#include "control/controller/ControllerRules.h"

#include <algorithm>

namespace Varkendel {

namespace ControllerRules {

Engine::Vector3 NormalizedOrZero(const Engine::Vector3& v) {
  const float length = v.magnitude();
  return length <= 1e-5f ? Engine::Vector3::zero : v / length;
}

Engine::Vector3 Flatten(const Engine::Vector3& v) { return NormalizedOrZero({v.x, 0, v.z}); }

bool IsInFront(const Engine::Vector3& cameraForward, const Engine::Vector3& from, const Engine::Vector3& position) {
  const Engine::Vector3 to = position - from;
  // A zero vector has no direction to measure an angle from, so this case is answered before Angle
  // is called.
  if (cameraForward.magnitude() * to.magnitude() < 1e-15f) return true;
  // The limit is wider than a half circle's 90 degrees: a position 100 degrees off still counts as
  // in front, while one at exactly 115 does not.
  return Engine::Vector3::Angle(cameraForward, to) < kFrontAngle;
}

FaceCameraStep FaceCameraMovement(const Engine::Vector2& moveDelta, float viewDeltaX, float rigYaw) {
  FaceCameraStep step;
  // (vertical, horizontal), as the input is read.
  Engine::Vector2 input{moveDelta.y, moveDelta.x};
  const float length = input.magnitude();
  // Only the direction counts from here on, so a slight push of the stick sets the same flags as a
  // full one. A moveDelta of (1, 1) becomes about (0.71, 0.71) and passes both the forward and the
  // right test.
  input = length <= 1e-5f ? Engine::Vector2{} : Engine::Vector2{input.x / length, input.y / length};
  const bool forward = input.x > 0.5f;
  const bool backward = input.x < -0.5f;
  const bool right = input.y > 0.5f;
  const bool left = input.y < -0.5f;
  if (forward) step.state |= MovementState::Forward;
  if (backward) step.state |= MovementState::Backward;
  if (right) step.state |= MovementState::Right;
  if (left) step.state |= MovementState::Left;
  const float roll = left ? 5.0f : (right ? -5.0f : 0.0f);
  // Forward and backward go before the sides, so a diagonal keeps their pitch and yaw and takes
  // only the roll from the side: forward with right gives (5, 0, -5).
  if (forward) {
    step.euler = {5, 0, roll};
  } else if (backward) {
    step.euler = {-5, 180, roll};
  } else if (left) {
    step.euler = {0, 90, 5};
  } else if (right) {
    step.euler = {0, -90, -5};
  } else {
    // Reached only without movement input, since a normalised direction has at least one axis
    // beyond 0.5. The idle turn flags therefore never mix with the movement flags.
    if (viewDeltaX > 0.3f) step.state |= MovementState::IdleRight;
    if (viewDeltaX < -0.3f) step.state |= MovementState::IdleLeft;
    step.euler = {0, rigYaw, 0};
  }
  return step;
}

ExtraMovementState ModifierState(bool sprint, bool crouch, bool crawl) {
  ExtraMovementState state = ExtraMovementState::None;
  if (sprint) state = ExtraMovementState::IsSprinting;
  if (crouch) state = ExtraMovementState::IsCrouching;
  if (crawl) state = ExtraMovementState::IsCrawling;
  return state;
}

CrosshairStep Spread(const Engine::Vector2& elementSize, float power, float minSpread, float maxSpread) {
  CrosshairStep step;
  step.current = {elementSize.x + power, elementSize.y + power};
  // Limits given the wrong way round still give a size between them.
  const float low = std::min(minSpread, maxSpread);
  const float high = std::max(minSpread, maxSpread);
  // Only the element is limited. With a size of 40, a power of 10 and limits of 20 and 45, current
  // is 50 and element is 45.
  step.element = {std::clamp(step.current.x, low, high), std::clamp(step.current.y, low, high)};
  return step;
}

std::optional<Engine::Vector3> FollowRequest(const Engine::Vector3& moverPosition, const Engine::Vector3& measuring,
                                             const Engine::Vector3& target, float distance, float stoppingDistance,
                                             const Engine::Vector3& previousRequest) {
  // With measuring at x = 0, the target at x = 10, distance 3 and stoppingDistance 1, the stop
  // point is x = 8. When measuring and target coincide the direction is zero and the stop point is
  // the target itself.
  const Engine::Vector3 stopPoint = target - NormalizedOrZero(target - measuring) * (distance - stoppingDistance);
  if (Engine::Vector3::Distance(moverPosition, stopPoint) <= kMinStartMoveDistance) return std::nullopt;
  if (Engine::Vector3::Distance(previousRequest, stopPoint) <= kMinStartMoveDistance) return std::nullopt;
  if (Engine::Vector3::Distance(previousRequest, target) <= 1) return std::nullopt;
  // The stop point only decides whether a request is due; the request carries the target.
  return target;
}

}  // namespace ControllerRules

bool PointerHold::Update(double now, bool down, const Engine::Vector3& position, bool overUi) {
  if (down) {
    if (!down_) {
      down_ = true;
      picked_ = false;
      downPosition_ = position;
      downTime_ = now;
    }
    dragPosition_ = position;
  } else {
    down_ = false;
    picked_ = false;
    // Equal positions and a fresh time make the drag and the hold below come out as zero, so a
    // released pointer cannot pick.
    downPosition_ = dragPosition_ = Engine::Vector3::zero;
    downTime_ = now;
  }
  const float drag = Engine::Vector3::Distance(dragPosition_, downPosition_);
  // Compares squares: a drag of exactly 10 units still counts as a hold. The drag is taken from
  // the latest position, not from the farthest one reached.
  const bool dragged = drag * drag > ControllerRules::kDragSqrDistance;
  const bool held = now - downTime_ > ControllerRules::kHoldSeconds;
  if (picked_ || overUi || dragged || !held) return false;
  // One press picks once: holding on does not pick again until the pointer is released.
  picked_ = true;
  return true;
}

}  // namespace Varkendel
