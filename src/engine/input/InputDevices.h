#pragma once

#include <string>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/InputDevice.h"

namespace Engine {

// The concrete devices. Headless, tests write their controls; a windowed backend writes them
// from the platform's events.

class KeyboardDevice : public InputDevice {
 public:
  explicit KeyboardDevice(std::string tag = "Keyboard") : InputDevice(ControllerKind::Keyboard, std::move(tag)) {}
  void SetKey(KeyCode key, bool down) { SetPressed(Id(key), down); }
  void BindKey(KeyCode key, std::string action, float scale = 1) { Bind(Id(key), std::move(action), scale); }
  bool Key(KeyCode key) const { return Held(Id(key)); }
  bool KeyDown(KeyCode key) const { return WentDown(Id(key)); }
  bool KeyUp(KeyCode key) const { return WentUp(Id(key)); }
  static int32_t Id(KeyCode key) { return static_cast<int32_t>(key); }
};

// Buttons 0 (primary), 1 (secondary), 2 (middle); motion and wheel as relative axes that read
// zero again after each input update.
class MouseDevice : public InputDevice {
 public:
  enum Control : int32_t { DeltaX = 100, DeltaY = 101, ScrollX = 102, ScrollY = 103 };
  explicit MouseDevice(std::string tag = "Mouse") : InputDevice(ControllerKind::Mouse, std::move(tag)) {}
  void SetButton(int32_t button, bool down) { SetPressed(button, down); }
  // Moves the pointer; the motion adds to the deltas of the coming update.
  void MoveTo(const Vector2& position);
  void Scroll(const Vector2& delta);
  Vector2 Position() const { return position_; }
  bool Button(int32_t button) const { return Held(button); }
  bool ButtonDown(int32_t button) const { return WentDown(button); }
  bool ButtonUp(int32_t button) const { return WentUp(button); }

 protected:
  void AfterSample() override;

 private:
  Vector2 position_;
};

class GamepadDevice : public InputDevice {
 public:
  explicit GamepadDevice(std::string tag = "Gamepad") : InputDevice(ControllerKind::Joystick, std::move(tag)) {}
  void SetButton(GamepadButton b, bool down) { SetPressed(Id(b), down); }
  void SetAxis(GamepadAxis a, float value) { SetControl(Id(a), value); }
  void BindButton(GamepadButton b, std::string action, float scale = 1) { Bind(Id(b), std::move(action), scale); }
  void BindAxis(GamepadAxis a, std::string action, float scale = 1) { Bind(Id(a), std::move(action), scale); }
  static int32_t Id(GamepadButton b) { return static_cast<int32_t>(b); }
  static int32_t Id(GamepadAxis a) { return 100 + static_cast<int32_t>(a); }
};

// On-screen touch controls: a custom controller with axes and buttons by index, found by tag
// (the game's is "MobileInput"). Code may write its axes directly (tilt mode does).
class TouchController : public InputDevice {
 public:
  explicit TouchController(std::string tag = "MobileInput") : InputDevice(ControllerKind::Custom, std::move(tag)) {}
  void SetAxis(int32_t index, float value) { SetControl(index, value); }
  void SetButton(int32_t index, bool down) { SetPressed(ButtonId(index), down); }
  float Axis(int32_t index) const { return RawValue(index); }
  void BindAxis(int32_t index, std::string action, float scale = 1) { Bind(index, std::move(action), scale); }
  void BindButton(int32_t index, std::string action) { Bind(ButtonId(index), std::move(action)); }
  static int32_t ButtonId(int32_t index) { return 1000 + index; }
};

// The device's acceleration sensor, in units of g; x, y, z may also be bound as controls 0..2.
class TiltSensor : public InputDevice {
 public:
  explicit TiltSensor(std::string tag = "Tilt") : InputDevice(ControllerKind::Custom, std::move(tag)) {}
  void SetAcceleration(const Vector3& a);
  Vector3 Acceleration() const { return {RawValue(0), RawValue(1), RawValue(2)}; }
};

}  // namespace Engine
