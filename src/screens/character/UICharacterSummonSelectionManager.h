/*
 * Fixes the generic selection manager's types for summon cards, whose records are
 * `CharacterSummonPtr` values, and declares the event that passes the card itself.
 */
#pragma once

#include "engine/core/Event.h"
#include "screens/character/UICharacterSummon.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterSummonEvent : public Engine::Event<UICharacterSummon*> {};

class UICharacterSummonSelectionManager
    : public UISelectionManagerT<CharacterSummonPtr, UICharacterSummon, CharacterSummonEvent, UICharacterSummonEvent> {
};

}  // namespace Varkendel
