/*
 * Applies the shared selection manager to character rows; records are plain const pointers, so the
 * character data must stay alive while a row is using it.
 */
#pragma once

#include "engine/core/Event.h"
#include "rpg_ui/character/UICharacter.h"
#include "rpg_ui/kit/SelectionEvents.h"
#include "rpg_ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterEvent : public Engine::Event<UICharacter*> {};

class UICharacterSelectionManager
    : public UISelectionManagerT<const ICharacterData*, UICharacter, CharacterDataEvent, UICharacterEvent> {};

}  // namespace Varkendel
