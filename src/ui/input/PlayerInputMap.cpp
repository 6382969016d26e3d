/*
 * Turns the control names of input map entries into device control numbers and binds them to named
 * actions. Awake hands its entries to Apply, which resolves each name through ControlId and binds
 * it on the device that DeviceOf finds or adds. ParseKey checks a key written as text and makes it
 * an entry of the same form, which Rebind can then put on the keyboard in place of the keys its
 * action had. Apply and Rebind both register the actions before they touch a device.
 */
#include "ui/input/PlayerInputMap.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "ui/input/PlayerInputActions.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Input {

namespace {

using Engine::GamepadAxis;
using Engine::GamepadButton;
using Engine::KeyCode;

// Built on the first call, so logging does not depend on the order in which static objects of
// other source files are set up.
const Engine::Logger& Log() {
  static const Engine::Logger log{"InputMap"};
  return log;
}

// Reads the number after `prefix`, which has to fill the rest of the text: "F12" with prefix "F"
// gives 12, while "F", "F1x" and "F-1" give none. A number too large for int32_t is refused as
// well, because from_chars reports it as an error.
std::optional<int32_t> Number(const std::string& text, const char* prefix) {
  const std::string_view head(prefix);
  if (text.size() <= head.size() || text.compare(0, head.size(), head) != 0) return std::nullopt;
  int32_t value = 0;
  const char* first = text.data() + head.size();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || value < 0) return std::nullopt;
  return value;
}

std::optional<int32_t> KeyId(const std::string& name) {
  const auto id = [](KeyCode key) { return static_cast<int32_t>(key); };
  if (name.size() == 1) {
    const char c = name[0];
    // Relies on KeyCode numbering the letters, and below them the digits, without gaps: "C"
    // becomes KeyCode::A + 2. Lower-case letters are not accepted.
    if (c >= 'A' && c <= 'Z') return id(KeyCode::A) + (c - 'A');
    if (c >= '0' && c <= '9') return id(KeyCode::Alpha0) + (c - '0');
    return std::nullopt;
  }
  // Names are compared exactly, including case. One-character names have returned by now, so "F"
  // is the letter key and does not reach the function key test below.
  static const std::pair<const char*, KeyCode> named[] = {
      {"Backspace", KeyCode::Backspace},
      {"Tab", KeyCode::Tab},
      {"Return", KeyCode::Return},
      {"Escape", KeyCode::Escape},
      {"Space", KeyCode::Space},
      {"Delete", KeyCode::Delete},
      {"UpArrow", KeyCode::UpArrow},
      {"DownArrow", KeyCode::DownArrow},
      {"RightArrow", KeyCode::RightArrow},
      {"LeftArrow", KeyCode::LeftArrow},
      {"Insert", KeyCode::Insert},
      {"Home", KeyCode::Home},
      {"End", KeyCode::End},
      {"PageUp", KeyCode::PageUp},
      {"PageDown", KeyCode::PageDown},
      {"RightShift", KeyCode::RightShift},
      {"LeftShift", KeyCode::LeftShift},
      {"RightControl", KeyCode::RightControl},
      {"LeftControl", KeyCode::LeftControl},
      {"RightAlt", KeyCode::RightAlt},
      {"LeftAlt", KeyCode::LeftAlt},
  };
  for (const auto& [text, key] : named)
    if (name == text) return id(key);
  // "F5" gives KeyCode::F1 + 4. "F0" and "F13" fall outside the range and are unknown.
  if (const auto f = Number(name, "F"); f && *f >= 1 && *f <= 12) return id(KeyCode::F1) + (*f - 1);
  return std::nullopt;
}

std::optional<int32_t> MouseId(const std::string& name) {
  using M = Engine::MouseDevice;
  static const std::pair<const char*, int32_t> named[] = {
      {"DeltaX", M::DeltaX}, {"DeltaY", M::DeltaY}, {"ScrollX", M::ScrollX}, {"ScrollY", M::ScrollY}};
  for (const auto& [text, control] : named)
    if (name == text) return control;
  // Number has already refused negatives, so the upper bound is enough. The button's number is
  // itself the control number.
  if (const auto button = Number(name, "Button"); button && *button <= 2) return *button;
  return std::nullopt;
}

std::optional<int32_t> GamepadId(const std::string& name) {
  using G = Engine::GamepadDevice;
  static const std::pair<const char*, GamepadButton> buttons[] = {
      {"South", GamepadButton::South},
      {"East", GamepadButton::East},
      {"West", GamepadButton::West},
      {"North", GamepadButton::North},
      {"LeftShoulder", GamepadButton::LeftShoulder},
      {"RightShoulder", GamepadButton::RightShoulder},
      {"Back", GamepadButton::Back},
      {"Start", GamepadButton::Start},
      {"LeftStick", GamepadButton::LeftStick},
      {"RightStick", GamepadButton::RightStick},
      {"DpadUp", GamepadButton::DpadUp},
      {"DpadDown", GamepadButton::DpadDown},
      {"DpadLeft", GamepadButton::DpadLeft},
      {"DpadRight", GamepadButton::DpadRight},
  };
  static const std::pair<const char*, GamepadAxis> axes[] = {
      {"LeftX", GamepadAxis::LeftX},
      {"LeftY", GamepadAxis::LeftY},
      {"RightX", GamepadAxis::RightX},
      {"RightY", GamepadAxis::RightY},
      {"LeftTrigger", GamepadAxis::LeftTrigger},
      {"RightTrigger", GamepadAxis::RightTrigger},
  };
  // Buttons and axes share one range of names, and no name is in both tables, so the order of the
  // two loops does not matter. "LeftStick" is a button, while the stick's movement is "LeftX" and
  // "LeftY".
  for (const auto& [text, button] : buttons)
    if (name == text) return G::Id(button);
  for (const auto& [text, axis] : axes)
    if (name == text) return G::Id(axis);
  return std::nullopt;
}

// An axis number is used as it stands, whereas a button number goes through ButtonId: "Axis1"
// gives 1, "Button1" gives ButtonId(1).
std::optional<int32_t> TouchId(const std::string& name) {
  if (const auto axis = Number(name, "Axis")) return axis;
  if (const auto button = Number(name, "Button")) return Engine::TouchController::ButtonId(*button);
  return std::nullopt;
}

// Looks for a device of type T before adding one, so repeated bindings land on the same device.
// With a tag, both the search and the adding use that tag.
template <class T>
T& Device(Engine::Input& input, const char* tag = nullptr) {
  if (T* found = tag ? input.FindSource<T>(tag) : input.FindSource<T>()) return *found;
  return tag ? input.AddSource<T>(tag) : input.AddSource<T>();
}

// The keyboard case leaves the switch, so the function has a device to return for a value outside
// the enum too. Apply does not get that far with such a value, since ControlId gives it no
// control.
Engine::InputDevice& DeviceOf(Engine::Input& input, InputMapDevice device) {
  switch (device) {
    case InputMapDevice::Mouse: return Device<Engine::MouseDevice>(input);
    case InputMapDevice::Gamepad: return Device<Engine::GamepadDevice>(input);
    case InputMapDevice::Touch: return Device<Engine::TouchController>(input, PlayerInputManager::kMobileInputTag);
    case InputMapDevice::Keyboard: break;
  }
  return Device<Engine::KeyboardDevice>(input);
}

}  // namespace

std::optional<int32_t> PlayerInputMap::ControlId(InputMapDevice device, const std::string& name) {
  switch (device) {
    case InputMapDevice::Keyboard: return KeyId(name);
    case InputMapDevice::Mouse: return MouseId(name);
    case InputMapDevice::Gamepad: return GamepadId(name);
    case InputMapDevice::Touch: return TouchId(name);
  }
  // Reached only by a device value outside the enum.
  return std::nullopt;
}

std::vector<std::string> PlayerInputMap::Apply(Engine::Input& input, const std::vector<InputMapBinding>& bindings) {
  // Has to come before the loop, because FindAction refuses entries whose action is not registered
  // yet.
  PlayerInputActions::Register(input);
  std::vector<std::string> skipped;
  for (const InputMapBinding& binding : bindings) {
    if (!input.FindAction(binding.action)) {
      skipped.push_back("unknown action \"" + binding.action + "\"");
      continue;
    }
    // Resolved before DeviceOf is called, so an entry with an unknown control name does not add a
    // device.
    const std::optional<int32_t> control = ControlId(binding.device, binding.control);
    if (!control) {
      skipped.push_back("unknown control \"" + binding.control + "\" for \"" + binding.action + "\"");
      continue;
    }
    DeviceOf(input, binding.device).Bind(*control, binding.action, binding.scale);
  }
  return skipped;
}

// Splits at the first colon: "Steering:-A" gives the action "Steering", the key "A" and the scale
// -1. `out` is written only after both names have passed, so refused text leaves it as it was.
std::string PlayerInputMap::ParseKey(const std::string& text, InputMapBinding& out) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return "\"" + text + "\" is not of the form Action:Key";
  const std::string action = text.substr(0, colon);
  std::string key = text.substr(colon + 1);
  // A lone "-" is not taken as a sign. It stays the key's name and KeyId refuses it, as it does
  // the empty key of "Steering:".
  const bool negative = key.size() > 1 && key[0] == '-';
  if (negative) key.erase(0, 1);
  // Checked against the list of actions and not against an Input, so text can be parsed before any
  // action is registered.
  const auto& actions = PlayerInputActions::All();
  if (std::none_of(actions.begin(), actions.end(), [&](const auto& entry) { return action == entry.name; }))
    return "there is no action \"" + action + "\"";
  if (!KeyId(key)) return "there is no key \"" + key + "\"";
  out = {action, InputMapDevice::Keyboard, key, negative ? -1.0f : 1.0f};
  return {};
}

void PlayerInputMap::Rebind(Engine::Input& input, const std::vector<InputMapBinding>& keys) {
  PlayerInputActions::Register(input);
  auto& keyboard = Device<Engine::KeyboardDevice>(input);
  // All unbinding is done before any binding, so that one action can take several keys. With
  // "Steering:D" and "Steering:-A", a single pass would drop D again on reaching the second entry.
  for (const InputMapBinding& key : keys) keyboard.Unbind(key.action);
  for (const InputMapBinding& key : keys)
    if (const std::optional<int32_t> control = KeyId(key.control)) keyboard.Bind(*control, key.action, key.scale);
}

void PlayerInputMap::Awake() {
  Engine::World& world = GetWorld();
  // The first map binds; a later copy (a duplicate input manager's) would bind every control twice.
  if (!world.RegisterSingle(this)) return;
  registered_ = true;
  for (const std::string& why : Apply(Engine::Input::Of(world), bindings))
    Log().Warning("Input map entry left out: " + why);
}

// Only the map that was registered takes itself out; a later copy leaves the first one in place.
void PlayerInputMap::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle(this);
}

}  // namespace GameAssets::Scripts::Input
