#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSource.h"

namespace Engine {

struct InputAction {
  std::string name;
  InputActionType type = InputActionType::Button;
  int32_t id = 0;
};

// Actions by name for the world's one player, fed by every source (keyboard, mouse, gamepad,
// touch, tilt, scripts). Sources are read once per frame: at the first query of the frame, or
// after the frame when nobody asked, so frames without readers still count for "went down".
// Each action takes the strongest value among the sources that drive it.
class Input : public WorldService {
 public:
  explicit Input(World& world) : world_(world) {}
  static Input& Of(World& world) { return world.Service<Input>(); }

  // Action ids are the caller's or the next free one; a name or id given twice is a fault.
  int32_t AddAction(std::string name, InputActionType type, int32_t id = -1);
  const InputAction* FindAction(std::string_view name) const;
  const InputAction* FindAction(int32_t id) const;

  template <class T, class... Args>
  T& AddSource(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    sources_.push_back(std::move(owned));
    return ref;
  }
  // The first source of that type (and tag, when given).
  template <class T>
  T* FindSource(std::string_view tag = {}) const {
    for (const auto& s : sources_)
      if (auto* t = dynamic_cast<T*>(s.get()); t && (tag.empty() || t->Tag() == tag)) return t;
    return nullptr;
  }
  void RemoveSource(InputSource& source);

  // Actions. An unknown name is reported once and reads as released / zero.
  bool GetButton(std::string_view action);
  bool GetButtonDown(std::string_view action);
  bool GetButtonUp(std::string_view action);
  float GetAxis(std::string_view action);
  // Kinds of the sources that drive the action in this frame, in source order.
  std::vector<ControllerKind> CurrentSourceKinds(int32_t actionId);
  std::vector<ControllerKind> CurrentSourceKinds(std::string_view action);

  // Raw devices (the first keyboard / mouse / tilt sensor); false or zero without one.
  bool GetKey(KeyCode key);
  bool GetKeyDown(KeyCode key);
  bool GetKeyUp(KeyCode key);
  bool GetMouseButton(int32_t button);
  bool GetMouseButtonDown(int32_t button);
  bool GetMouseButtonUp(int32_t button);
  Vector2 MousePosition() const;
  Vector3 Acceleration() const;

  // Raised before each update of the sources (tilt mode writes the touch axes here).
  Event<> beforeUpdate;

  // Reads the sources now (normally automatic, once per frame).
  void Update();
  int64_t UpdatedFrame() const { return sampledFrame_; }
  void AfterFrame() override;

 private:
  struct ActionState {
    float value = 0;
    float previous = 0;
    std::vector<ControllerKind> kinds;
  };
  void EnsureUpdated();
  const ActionState* State(std::string_view action);

  World& world_;
  std::vector<InputAction> actions_;
  std::unordered_map<std::string, ActionState> states_;
  std::vector<std::unique_ptr<InputSource>> sources_;
  std::unordered_set<std::string> reportedUnknown_;
  int64_t sampledFrame_ = -1;
};

}  // namespace Engine
