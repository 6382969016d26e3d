#pragma once

#include <cstdint>

namespace Engine {

// The kind of device behind an input, numbered as the game's input layer compares them.
enum class ControllerKind : uint8_t { Keyboard = 0, Mouse = 1, Joystick = 2, Custom = 20 };

enum class InputActionType : uint8_t { Button = 0, Axis = 1 };

// Keyboard keys. Printable ASCII keys carry their lower-case character code.
enum class KeyCode : uint16_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  UpArrow = 273,
  DownArrow,
  RightArrow,
  LeftArrow,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  RightShift = 303,
  LeftShift,
  RightControl,
  LeftControl,
  RightAlt,
  LeftAlt,
};

enum class GamepadButton : uint8_t {
  South = 0,
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  Back,
  Start,
  LeftStick,
  RightStick,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
};

enum class GamepadAxis : uint8_t { LeftX = 0, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

// A press counts from half way along a button's or axis's travel.
inline constexpr float kButtonPressThreshold = 0.5f;

}  // namespace Engine
