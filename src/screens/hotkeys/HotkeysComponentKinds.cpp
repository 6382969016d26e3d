#include "screens/hotkeys/HotkeysComponentKinds.h"

#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/hotkeys/UICharacterHotkey.h"
#include "screens/hotkeys/UICharacterHotkeyAssigner.h"
#include "screens/hotkeys/UICharacterHotkeyDropHandler.h"
#include "screens/hotkeys/UICharacterHotkeyJoystickEventHandler.h"
#include "screens/hotkeys/UICharacterHotkeySelectionManager.h"
#include "screens/hotkeys/UICharacterHotkeys.h"
#include "screens/hotkeys/UICharacterSkillDragHandler.h"
#include "screens/items/ItemsComponentKinds.h"
#include "screens/items/UICharacterItem.h"
#include "screens/skills/SkillsComponentKinds.h"
#include "screens/skills/UICharacterSkill.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {

void RegisterHotkeysComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterItemsComponentKinds();
    RegisterSkillsComponentKinds();
    RegisterWindowKind<UICharacterHotkey>("UICharacterHotkey");
    RegisterWindowKind<UICharacterHotkeySelectionManager>("UICharacterHotkeySelectionManager");
    RegisterWindowKind<UICharacterHotkeyDropHandler>("UICharacterHotkeyDropHandler");
    RegisterWindowKind<UICharacterHotkeyJoystickEventHandler>("UICharacterHotkeyJoystickEventHandler");
    RegisterWindowKind<UICharacterSkillDragHandler>("UICharacterSkillDragHandler");
    RegisterWindowKind<UICharacterHotkeys>("UICharacterHotkeys");
    RegisterWindowKind<UICharacterHotkeyAssigner>("UICharacterHotkeyAssigner");
  });
}

}  // namespace Varkendel
