#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "screens/hotkeys/IHotkeyJoystickEventHandler.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

// The aim handler of a hotkey slot, registered with the slot's bar when it starts. It neither
// drags nor aims by itself: a slot it serves keeps its aim until the slot's use button cancels it.
class UICharacterHotkeyJoystickEventHandler : public Engine::Behaviour, public IHotkeyJoystickEventHandler {
 public:
  // Copied from the slot's bar when the handler starts, not authored.
  Engine::Ref<Engine::GameObject> hotkeyCancelArea;

  // Nothing of the handler is authored in content.
  template <class V>
  void Fields(V& /*v*/) {}

  UICharacterHotkey* GetUICharacterHotkey() const override { return slot_.Get(); }
  bool Interactable() const override;
  bool IsDragging() const override { return false; }
  std::optional<Engine::Vector3> AimPosition() const override { return std::nullopt; }
  // Nothing to update each frame: no control of this handler drags or aims on its own.
  void UpdateEvent() override {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<UICharacterHotkey> slot_;
};

}  // namespace Varkendel
