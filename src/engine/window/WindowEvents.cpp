/*
 * Turns SDL's event queue into input for one world. Pump drains the queue through Handle, which
 * sorts by event type and leaves the types it does not list to HandleController. Mapped keys and
 * mouse events reach both an input device and the UI event system, while touches and typed text go
 * to the UI alone and controllers to the gamepad device alone. Positions are flipped against the
 * Screen's height, so that height has to match the window before a pointer is mapped; the
 * constructor and the size events see to it.
 */
#include "engine/window/WindowEvents.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/GameWindow.h"

namespace Engine {

namespace {

// Reuses a device the world already has, so a second WindowEvents on the same world feeds the same
// devices instead of adding duplicates.
template <class T>
T& EnsureSource(Input& input) {
  if (T* found = input.FindSource<T>()) return *found;
  return input.AddSource<T>();
}

PointerButton MapButton(Uint8 button) {
  if (button == SDL_BUTTON_RIGHT) return PointerButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
  return PointerButton::Left;
}

// Writes `out` only when it returns true; for a button outside the table the caller must not use
// the value.
bool MapControllerButton(Uint8 button, GamepadButton& out) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::North; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStick; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStick; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DpadRight; return true;
    default: return false;
  }
}

bool MapControllerAxis(Uint8 axis, GamepadAxis& out) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::LeftTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::RightTrigger; return true;
    default: return false;
  }
}

}  // namespace

// The three device pointers come from the world's Input and are not deleted here, so the world has
// to outlive this object.
WindowEvents::WindowEvents(World& world, GameWindow& window)
    : world_(world),
      window_(window),
      keyboard_(&EnsureSource<KeyboardDevice>(Input::Of(world))),
      mouse_(&EnsureSource<MouseDevice>(Input::Of(world))),
      gamepad_(&EnsureSource<GamepadDevice>(Input::Of(world))) {
  // Gives the Screen its real size before the first event, since FlipY and the touch positions are
  // computed from it.
  SyncScreenSize();
}

// Closes the controllers still plugged in; an unplugged one was closed and erased at its removal,
// so none is closed twice.
WindowEvents::~WindowEvents() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
}

KeyCode WindowEvents::MapKey(int32_t key) {
  // Printable keys and the few control characters carry the same codes in both.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE || key == SDLK_RETURN ||
      key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_DELETE)
    return static_cast<KeyCode>(key);
  // Works by offset, as both enums number the function keys in a row: SDLK_F5 is 4 past SDLK_F1,
  // which gives KeyCode::F1 + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + key - SDLK_F1);
  switch (key) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
  }
}

// The count is tested before SDL_PollEvent takes an event off the queue, so reaching the limit
// loses none. Once set, the close flag is not cleared here, and every later call returns false as
// well.
bool WindowEvents::Pump() {
  SDL_Event event;
  // Bounded, so a flood of events cannot hold the frame forever; the rest wait for the next one.
  for (int i = 0; i < 4096 && SDL_PollEvent(&event); ++i) Handle(event);
  return !closeRequested_;
}

void WindowEvents::SyncScreenSize() {
  const Vector2Int size = window_.DrawableSize();
  // A size with a zero side is ignored and the Screen keeps its last resolution, which spares
  // later code a division by zero or an empty frame.
  if (size.x > 0 && size.y > 0) Screen::Of(world_).SetResolution(size.x, size.y, window_.FullScreen());
}

// The flip uses the Screen's height in drawable pixels, so `y` must be scaled to those first. At
// height 1080, a point 80 from the top becomes 1000 from the bottom.
float WindowEvents::FlipY(float y) const { return static_cast<float>(Screen::Of(world_).Height()) - y; }

void WindowEvents::Handle(const SDL_Event& event) {
  EventSystem& ui = EventSystem::Of(world_);
  // Window coordinates to drawable pixels (they differ on scaled displays).
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_.Native(), &ww, &wh);
  const Vector2Int drawable = window_.DrawableSize();
  // A 1440 wide window with 2880 drawable pixels gives a factor of 2, so an event at x = 100 lands
  // on pixel 200. A zero window size falls back to 1 instead of dividing by it.
  const float sx = ww > 0 ? static_cast<float>(drawable.x) / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(drawable.y) / static_cast<float>(wh) : 1.0f;
  auto pointer = [&](int32_t x, int32_t y) {
    return Vector2(static_cast<float>(x) * sx, FlipY(static_cast<float>(y) * sy));
  };
  switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
      // The new size is read from the window and not from the event, so getting both events for
      // one resize only sets the same resolution again.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
        SyncScreenSize();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = MapKey(event.key.keysym.sym);
      // Keys without an engine name stop here, but what they type still arrives separately as
      // SDL_TEXTINPUT.
      if (key == KeyCode::None) break;
      const bool down = event.type == SDL_KEYDOWN;
      keyboard_->SetKey(key, down);
      // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are passed on too, so the UI
      // sees a held key as several presses.
      if (down) ui.KeyDown(key, (event.key.keysym.mod & KMOD_SHIFT) != 0, (event.key.keysym.mod & KMOD_CTRL) != 0);
      break;
    }
    case SDL_TEXTINPUT: ui.TextInput(event.text.text); break;
    case SDL_MOUSEMOTION: {
      const Vector2 p = pointer(event.motion.x, event.motion.y);
      mouse_->MoveTo(p);
      ui.PointerMove(p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;  // the touch itself is handled below
      const Vector2 p = pointer(event.button.x, event.button.y);
      const PointerButton button = MapButton(event.button.button);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // The position is updated before the button, in the device and in the UI alike, so a press
      // or release is seen at the place where it happened even if no motion event came first.
      mouse_->MoveTo(p);
      mouse_->SetButton(static_cast<int32_t>(button), down);
      ui.PointerMove(p);
      if (down) {
        ui.PointerDown(p, button);
      } else {
        ui.PointerUp(p, button);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      const Vector2 delta(event.wheel.preciseX, event.wheel.preciseY);
      mouse_->Scroll(delta);
      // The wheel event is used only for its amount; the place comes from the last pointer
      // position the UI was given.
      ui.Scroll(ui.PointerPosition(), delta);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Touches are the pointer of the on-screen controls; positions come as fractions.
      const Screen& screen = Screen::Of(world_);
      // Fractions of the window are multiplied by the Screen's size directly, so the
      // window-to-drawable factors are not needed. On a 1920 by 1080 screen, (0.25, 0.25) becomes
      // (480, 810) after the flip.
      const Vector2 p(event.tfinger.x * static_cast<float>(screen.Width()),
                      FlipY(event.tfinger.y * static_cast<float>(screen.Height())));
      ui.PointerMove(p);
      if (event.type == SDL_FINGERDOWN) ui.PointerDown(p);
      if (event.type == SDL_FINGERUP) ui.PointerUp(p);
      break;
    }
    default: HandleController(event); break;
  }
}

void WindowEvents::HandleController(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // On arrival `which` is a device index, but on removal it is the joystick instance id. The
      // map is therefore keyed by the instance id asked of the opened controller, or the removal
      // would not find it. A controller that fails to open is not stored.
      if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which))
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // The lookup may fail, as a controller that could not be opened has no entry.
      if (auto it = controllers_.find(event.cdevice.which); it != controllers_.end()) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
        controllers_.erase(it);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // All open controllers write to the one gamepad device, so the latest event wins whichever
      // controller sent it.
      GamepadButton button{};
      if (MapControllerButton(event.cbutton.button, button))
        gamepad_->SetButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      GamepadAxis axis{};
      if (!MapControllerAxis(event.caxis.axis, axis)) break;
      // The axis range is -32768 to 32767, so the lowest value divides to slightly less than -1
      // and is clamped; 32767 gives exactly 1.
      float value = std::fmax(-1.0f, static_cast<float>(event.caxis.value) / 32767.0f);
      // Sticks read up as positive, as the engine's axes do.
      if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) value = -value;
      gamepad_->SetAxis(axis, value);
      break;
    }
    default: break;
  }
}

}  // namespace Engine
