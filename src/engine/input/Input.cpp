/*
 * Merges what the sources report into one state per action name: the current value, the previous
 * one and the kinds of the contributing sources. Button, axis and key queries first go through
 * EnsureUpdated, which runs Update when the world's frame count differs from the last one sampled.
 * Action edges come from comparing value with previous, while key and mouse button queries ask the
 * first matching device directly. MousePosition and Acceleration trigger no update and return what
 * the device holds at that moment.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Engine {
namespace {
const Logger kLog{"Input"};
// Compares the magnitude, so an axis at -0.5 counts as pressed just like one at 0.5.
bool Pressed(float v) { return std::fabs(v) >= kButtonPressThreshold; }
}  // namespace

int32_t Input::AddAction(std::string name, InputActionType type, int32_t id) {
  if (FindAction(name)) throw std::invalid_argument("Input: action '" + name + "' added twice");
  // A negative id asks for one above the highest in use: with ids 0 and 4 the next is 5, and gaps
  // are not refilled.
  if (id < 0) {
    id = 0;
    for (const auto& a : actions_) id = std::max(id, a.id + 1);
  } else if (FindAction(id)) {
    throw std::invalid_argument("Input: action id " + std::to_string(id) + " added twice");
  }
  // Must precede the move of `name` below. Update drops values for names that have no entry here.
  states_[name];
  actions_.push_back({std::move(name), type, id});
  return id;
}

// The pointer leads into actions_, so a later AddAction may invalidate it.
const InputAction* Input::FindAction(std::string_view name) const {
  for (const auto& a : actions_)
    if (a.name == name) return &a;
  return nullptr;
}

const InputAction* Input::FindAction(int32_t id) const {
  for (const auto& a : actions_)
    if (a.id == id) return &a;
  return nullptr;
}

// Destroys the source, so references obtained from AddSource or FindSource dangle afterwards.
void Input::RemoveSource(InputSource& source) {
  std::erase_if(sources_, [&](const auto& s) { return s.get() == &source; });
}

void Input::Update() {
  // Set before the event so that a handler querying an action does not start Update again; it
  // reads the values of the update before.
  sampledFrame_ = world_.GetTime().frameCount;
  beforeUpdate.Invoke();
  for (auto& [name, state] : states_) {
    state.previous = state.value;
    state.value = 0;
    state.kinds.clear();
  }
  ActionValues values;
  for (const auto& source : sources_) {
    values.clear();
    source->Sample(values);  // disabled sources still advance, so their edges stay right
    if (!source->Enabled()) continue;
    for (const auto& [action, v] : values) {
      auto it = states_.find(action);
      if (it == states_.end() || v == 0) continue;
      // The sign survives: -0.8 beats 0.5. On a tie, such as 1 and -1, the earlier source wins.
      if (std::fabs(v) > std::fabs(it->second.value)) it->second.value = v;
      // Weaker sources are listed too, but two of the same kind appear once.
      if (std::find(it->second.kinds.begin(), it->second.kinds.end(), source->Kind()) == it->second.kinds.end())
        it->second.kinds.push_back(source->Kind());
    }
  }
}

void Input::EnsureUpdated() {
  if (sampledFrame_ != world_.GetTime().frameCount) Update();
}

void Input::AfterFrame() { EnsureUpdated(); }

const Input::ActionState* Input::State(std::string_view action) {
  EnsureUpdated();
  auto it = states_.find(std::string(action));
  if (it != states_.end()) return &it->second;
  if (reportedUnknown_.insert(std::string(action)).second) kLog.Error("unknown action '" + std::string(action) + "'");
  return nullptr;
}

bool Input::GetButton(std::string_view action) {
  const ActionState* s = State(action);
  return s && Pressed(s->value);
}

// A jump from -1 to 1 between updates is neither down nor up, as both values count as pressed.
bool Input::GetButtonDown(std::string_view action) {
  const ActionState* s = State(action);
  return s && Pressed(s->value) && !Pressed(s->previous);
}

bool Input::GetButtonUp(std::string_view action) {
  const ActionState* s = State(action);
  return s && !Pressed(s->value) && Pressed(s->previous);
}

float Input::GetAxis(std::string_view action) {
  const ActionState* s = State(action);
  return s ? s->value : 0.0f;
}

// An unknown id gives an empty list without being logged, unlike an unknown name.
std::vector<ControllerKind> Input::CurrentSourceKinds(int32_t actionId) {
  const InputAction* a = FindAction(actionId);
  return a ? CurrentSourceKinds(a->name) : std::vector<ControllerKind>{};
}

std::vector<ControllerKind> Input::CurrentSourceKinds(std::string_view action) {
  const ActionState* s = State(action);
  return s ? s->kinds : std::vector<ControllerKind>{};
}

bool Input::GetKey(KeyCode key) {
  EnsureUpdated();
  const auto* k = FindSource<KeyboardDevice>();
  return k && k->Key(key);
}

bool Input::GetKeyDown(KeyCode key) {
  EnsureUpdated();
  const auto* k = FindSource<KeyboardDevice>();
  return k && k->KeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
  EnsureUpdated();
  const auto* k = FindSource<KeyboardDevice>();
  return k && k->KeyUp(key);
}

bool Input::GetMouseButton(int32_t button) {
  EnsureUpdated();
  const auto* m = FindSource<MouseDevice>();
  return m && m->Button(button);
}

bool Input::GetMouseButtonDown(int32_t button) {
  EnsureUpdated();
  const auto* m = FindSource<MouseDevice>();
  return m && m->ButtonDown(button);
}

bool Input::GetMouseButtonUp(int32_t button) {
  EnsureUpdated();
  const auto* m = FindSource<MouseDevice>();
  return m && m->ButtonUp(button);
}

Vector2 Input::MousePosition() const {
  const auto* m = FindSource<MouseDevice>();
  return m ? m->Position() : Vector2::zero;
}

Vector3 Input::Acceleration() const {
  const auto* t = FindSource<TiltSensor>();
  return t ? t->Acceleration() : Vector3::zero;
}

}  // namespace Engine
