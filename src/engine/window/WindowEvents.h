#pragma once

#include <cstdint>
#include <map>

#include "engine/input/InputTypes.h"

union SDL_Event;

namespace Engine {

class GameWindow;
class GamepadDevice;
class KeyboardDevice;
class MouseDevice;
class World;

// Routes the platform's events to one world: the window's size to the screen; keys, mouse and
// game controllers to the input devices (added to the world's input when it has none of that
// kind); the pointer, touches, keys and typed text to the UI event system. A close request is
// remembered.
class WindowEvents {
 public:
  WindowEvents(World& world, GameWindow& window);
  ~WindowEvents();
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;

  // Handles every event waiting; returns false once the window was asked to close.
  bool Pump();
  void Handle(const SDL_Event& event);
  bool CloseRequested() const { return closeRequested_; }

  // SDL's key code as the engine's; None for a key the engine does not name.
  static KeyCode MapKey(int32_t sdlKey);

  KeyboardDevice& Keyboard() { return *keyboard_; }
  MouseDevice& Mouse() { return *mouse_; }
  GamepadDevice& Gamepad() { return *gamepad_; }

 private:
  void SyncScreenSize();
  // SDL's window pixels (top left) as the engine's screen pixels (bottom left).
  float FlipY(float y) const;
  void HandleController(const SDL_Event& event);

  World& world_;
  GameWindow& window_;
  KeyboardDevice* keyboard_;
  MouseDevice* mouse_;
  GamepadDevice* gamepad_;
  std::map<int32_t, void*> controllers_;  // open game controllers by joystick instance id
  bool closeRequested_ = false;
};

}  // namespace Engine
