#pragma once

#include <optional>

#include "base/movement/MovementTypes.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel {

// The player controller's small rules, free of the scene so each can be checked by itself.
namespace ControllerRules {

constexpr float kWasdClearTargetDistance = 15;
constexpr float kFrontAngle = 115;
constexpr float kHoldSeconds = 1;
constexpr float kDragSqrDistance = 100;
constexpr float kMinStartMoveDistance = 0.01f;

// `v` with y = 0, normalised; zero when its length is 1e-5 or less.
Engine::Vector3 Flatten(const Engine::Vector3& v);
// `v` normalised; zero when its length is 1e-5 or less.
Engine::Vector3 NormalizedOrZero(const Engine::Vector3& v);

// Whether `position` lies within 115 degrees of `cameraForward` seen from `from`; a zero vector
// counts as in front.
bool IsInFront(const Engine::Vector3& cameraForward, const Engine::Vector3& from, const Engine::Vector3& position);

// The movement flags and the lean (Euler degrees) of face-camera movement: the strafing and
// backing up of a character that keeps facing the camera, or the idle turn from the view input.
struct FaceCameraStep {
  MovementState state = MovementState::None;
  Engine::Vector3 euler;
};
FaceCameraStep FaceCameraMovement(const Engine::Vector2& moveDelta, float viewDeltaX, float rigYaw);

// The posture the held modifiers ask for; a later one wins (sprint, crouch, crawl).
ExtraMovementState ModifierState(bool sprint, bool crouch, bool crawl);

// The crosshair after adding `power` to both axes: the unbounded size and the element's size,
// each axis clamped to the spread limits.
struct CrosshairStep {
  Engine::Vector2 current;
  Engine::Vector2 element;
};
CrosshairStep Spread(const Engine::Vector2& elementSize, float power, float minSpread, float maxSpread);

// Whether moving clears a follow target this far away.
inline bool MoveClearsTarget(float distance) { return distance >= kWasdClearTargetDistance; }

// Where to walk toward a target: the point `distance` − stoppingDistance short of it on the line
// from `measuring`, and whether a new request is due given where the mover stands and the target
// of the last request (a target that moved less than 1 unit sends nothing new).
std::optional<Engine::Vector3> FollowRequest(const Engine::Vector3& moverPosition, const Engine::Vector3& measuring,
                                             const Engine::Vector3& target, float distance, float stoppingDistance,
                                             const Engine::Vector3& previousRequest);

}  // namespace ControllerRules

// A long press of the pointer: held more than one second without moving more than 10 screen
// units, off the interface. A press picks once; the next pick needs a new press.
class PointerHold {
 public:
  // One frame; true when this frame's press counts as a pick.
  bool Update(double now, bool down, const Engine::Vector3& position, bool overUi);
  bool IsDown() const { return down_; }

 private:
  bool down_ = false;
  bool picked_ = false;
  Engine::Vector3 downPosition_;
  Engine::Vector3 dragPosition_;
  double downTime_ = 0;
};

}  // namespace Varkendel
