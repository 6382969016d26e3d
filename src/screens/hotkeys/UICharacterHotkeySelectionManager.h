/*
 * Binds the generic selection manager to hotkey slots, with two event types of its own: one passes
 * the hotkey data by const reference, the other the slot pointer.
 */
#pragma once

#include "definitions/character/CharacterHotkey.h"
#include "engine/core/Event.h"
#include "screens/hotkeys/UICharacterHotkey.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class CharacterHotkeyValueEvent : public Engine::Event<const CharacterHotkey&> {};
class UICharacterHotkeyEvent : public Engine::Event<UICharacterHotkey*> {};

class UICharacterHotkeySelectionManager
    : public UISelectionManagerT<CharacterHotkey, UICharacterHotkey, CharacterHotkeyValueEvent,
                                 UICharacterHotkeyEvent> {};

}  // namespace Varkendel
