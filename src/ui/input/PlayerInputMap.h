#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace Engine {
class Input;
}

namespace GameAssets::Scripts::Input {

#define INPUT_MAP_DEVICE_VALUES(X) X(Keyboard, 0) X(Mouse, 1) X(Gamepad, 2) X(Touch, 3)
enum class InputMapDevice : int32_t { INPUT_MAP_DEVICE_VALUES(ENGINE_ENUM_VALUE) };

// One control of one device that drives a named action, scaled (-1 turns a key into the negative
// half of an axis). Controls by name: keys as "W", "7", "Space", "Escape", "Return", "Tab",
// "Backspace", "LeftShift", "UpArrow", "F1" and so on; mouse "Button0" to "Button2", "DeltaX",
// "DeltaY", "ScrollX", "ScrollY"; gamepad buttons "South", "East", "West", "North",
// "LeftShoulder", "RightShoulder", "Back", "Start", "LeftStick", "RightStick", "DpadUp",
// "DpadDown", "DpadLeft", "DpadRight" and axes "LeftX", "LeftY", "RightX", "RightY",
// "LeftTrigger", "RightTrigger"; touch controls "Axis<n>" and "Button<n>".
struct InputMapBinding {
  std::string action;
  InputMapDevice device = InputMapDevice::Keyboard;
  std::string control;
  float scale = 1;

  template <class V>
  void Fields(V& v) {
    v("action", action);
    v("device", device);
    v("control", control);
    v("scale", scale);
  }
};

// The game's input map: the first one of a world, on its Awake, it registers the player's named actions and binds
// every entry to the keyboard, mouse, gamepad or touch controls of the world's input, adding a
// device the input does not have yet (a window later feeds the same devices). An entry naming an
// unknown action or control is left out with a warning; the others still bind.
class PlayerInputMap : public Engine::Behaviour {
 public:
  std::vector<InputMapBinding> bindings;

  template <class V>
  void Fields(V& v) {
    v("bindings", bindings);
  }

  // The device's control number for `name`; none for a name the device does not have.
  static std::optional<int32_t> ControlId(InputMapDevice device, const std::string& name);
  // Registers the actions and binds the entries; returns the entries left out, each with why.
  static std::vector<std::string> Apply(Engine::Input& input, const std::vector<InputMapBinding>& bindings);

  // A key of the player's own as the settings file gives it: "Action:Key", or "Action:-Key" for
  // the negative half of an axis ("Steering:-A"). Fills `out` and returns empty, or returns why
  // the text is refused (no such action or key).
  static std::string ParseKey(const std::string& text, InputMapBinding& out);
  // The player's own keys: each action named in `keys` lets go of its keyboard keys and takes
  // the ones given; its mouse, gamepad and touch controls, and every other action, keep theirs.
  static void Rebind(Engine::Input& input, const std::vector<InputMapBinding>& keys);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Input

ENGINE_ENUM_NAMES(GameAssets::Scripts::Input::InputMapDevice, INPUT_MAP_DEVICE_VALUES);
#undef INPUT_MAP_DEVICE_VALUES
