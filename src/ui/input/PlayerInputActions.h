#pragma once

#include <array>

namespace Engine {
class Input;
}

namespace GameAssets::Scripts::Input {

// The action names the input manager reads: the configuration the input map binds.
struct PlayerInputActions {
  static constexpr const char* Map = "Map";
  static constexpr const char* LeftMouseButton = "LeftMouseButton";
  static constexpr const char* ViewDeltaX = "ViewDeltaX";
  static constexpr const char* ViewDeltaY = "ViewDeltaY";
  static constexpr const char* Pause = "Pause";
  static constexpr const char* PhotoCamera = "PhotoCamera";
  static constexpr const char* ResetPosition = "ResetPosition";
  static constexpr const char* ChangeCamera = "ChangeCamera";
  static constexpr const char* Sprint = "Sprint";
  static constexpr const char* Activate = "Activate";
  static constexpr const char* Steering = "Steering";
  static constexpr const char* TiltHorizontal = "TiltHorizontal";
  static constexpr const char* Throttle = "Throttle";
  static constexpr const char* Brake = "Brake";
  static constexpr const char* Handbrake = "Handbrake";
  static constexpr const char* NOS = "NOS";
  static constexpr const char* LookBack = "LookBack";
  static constexpr const char* MoveDeltaX = "MoveDeltaX";
  static constexpr const char* MoveDeltaY = "MoveDeltaY";
  static constexpr const char* Jump = "Jump";

  // The device kind is read from these two actions' current sources (the second wins).
  static constexpr int DeviceKindActionA = 1;
  static constexpr int DeviceKindActionB = 9;

  struct Entry {
    const char* name;
    bool axis;
  };
  // Every action in id order: the list's index is the action id.
  static const std::array<Entry, 20>& All();

  // Adds every action that the input does not have yet under its id (an id already taken by
  // another action is a fault of the input map).
  static void Register(Engine::Input& input);
};

}  // namespace GameAssets::Scripts::Input
