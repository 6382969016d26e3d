/*
 * Ties a joystick handler to the slot on its own object and keeps it registered with the static
 * handler list from Start until OnDestroy.
 */
#include "screens/hotkeys/UICharacterHotkeyJoystickEventHandler.h"

#include "engine/core/GameObject.h"
#include "screens/hotkeys/UICharacterHotkey.h"
#include "screens/hotkeys/UICharacterHotkeys.h"

namespace Varkendel {

bool UICharacterHotkeyJoystickEventHandler::Interactable() const {
  const UICharacterHotkey* slot = slot_.Get();
  return slot && slot->IsAssigned();
}

void UICharacterHotkeyJoystickEventHandler::Start() {
  slot_ = GetGameObject().GetComponent<UICharacterHotkey>();
  UICharacterHotkeys::RegisterHotkeyJoystick(this);
  // Read once: if the slot has no bar yet, the cancel area stays empty.
  if (const UICharacterHotkey* slot = slot_.Get())
    if (const UICharacterHotkeys* bar = slot->Hotkeys()) hotkeyCancelArea = bar->hotkeyCancelArea;
}

void UICharacterHotkeyJoystickEventHandler::OnDestroy() { UICharacterHotkeys::UnregisterHotkeyJoystick(this); }

}  // namespace Varkendel
