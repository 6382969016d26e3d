/*
 * Gives summon rows a selection manager of their own type; selection logic comes from the
 * template, and only the record, row and event types are chosen here.
 */
#pragma once

#include "engine/core/Event.h"
#include "rpg_ui/character/UICharacterSummon.h"
#include "rpg_ui/kit/SelectionEvents.h"
#include "rpg_ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterSummonEvent : public Engine::Event<UICharacterSummon*> {};

class UICharacterSummonSelectionManager
    : public UISelectionManagerT<CharacterSummonPtr, UICharacterSummon, CharacterSummonEvent, UICharacterSummonEvent> {
};

}  // namespace Varkendel
