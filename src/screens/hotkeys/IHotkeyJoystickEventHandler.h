#pragma once

#include <optional>

#include "engine/core/math/Vector3.h"

namespace Varkendel {

class UICharacterHotkey;

// An aim control of one hotkey slot, updated by the hotkey bar every frame.
class IHotkeyJoystickEventHandler {
 public:
  virtual ~IHotkeyJoystickEventHandler() = default;
  virtual UICharacterHotkey* GetUICharacterHotkey() const = 0;
  virtual bool Interactable() const = 0;
  virtual bool IsDragging() const = 0;
  virtual std::optional<Engine::Vector3> AimPosition() const = 0;
  virtual void UpdateEvent() = 0;
};

}  // namespace Varkendel
