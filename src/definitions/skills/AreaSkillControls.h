#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

class BaseAreaSkill;

// The local player's view of the world as ground aiming needs it; the player controller
// registers it as the world's single IAreaAimView. Without one nothing can be aimed.
class IAreaAimView {
 public:
  virtual ~IAreaAimView() = default;
  // Where the local player's character stands; none without a character.
  virtual std::optional<Engine::Vector3> OwningCharacterPosition() const = 0;
  virtual Engine::Vector3 CameraForward() const = 0;
  virtual Engine::Vector3 CameraRight() const = 0;
  // The world point under `cursorPosition` seen from the main camera, at most `maxDistance` away.
  virtual std::optional<Engine::Vector3> CursorWorldPosition(Engine::Vector2 cursorPosition,
                                                             float maxDistance) const = 0;
};

// Turns aim input into a grounded point within an area skill's cast distance and moves the aim
// marker there.
class AreaSkillControls {
 public:
  static constexpr float GROUND_DETECTION_DISTANCE = 100.0f;
  static constexpr int32_t GROUND_DETECTION_RAYCAST_LENGTH = 64;
  static constexpr float CURSOR_DISTANCE = 100.0f;

  static std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2 aimAxes, const BaseAreaSkill& skill,
                                                          int16_t skillLevel, Engine::GameObject* targetObject);
  static std::optional<Engine::Vector3> UpdateAimControls_Shooter(Engine::Vector2 aimAxes, const BaseAreaSkill& skill,
                                                                  int16_t skillLevel, Engine::GameObject* targetObject);
  // Stick aiming: a fully pushed stick aims at the cast distance, a stick at rest under the
  // character.
  static std::optional<Engine::Vector3> UpdateAimControls_Mobile(Engine::Vector2 aimAxes, const BaseAreaSkill& skill,
                                                                 int16_t skillLevel, Engine::GameObject* targetObject);
  // Cursor aiming: the point under the cursor, pulled back to the cast distance.
  static std::optional<Engine::Vector3> UpdateAimControls_PC(Engine::Vector2 cursorPosition, const BaseAreaSkill& skill,
                                                             int16_t skillLevel, Engine::GameObject* targetObject);

  // Camera forward and right flattened to the ground and weighted by the axes, no longer than 1;
  // in 2D the axes themselves.
  static Engine::Vector3 GetDirectionByAxes(const IAreaAimView& view, Engine::Vector2 axes);
  // Grounds `point` under the area-skill ground mask and shows the marker there.
  static Engine::Vector3 GroundAndMark(const Engine::Vector3& point, Engine::GameObject* targetObject);
};
