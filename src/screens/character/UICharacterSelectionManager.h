/*
 * Fixes the generic selection manager's types for character entries, whose records are plain
 * `ICharacterData` pointers, and declares the event passing the entry.
 */
#pragma once

#include "engine/core/Event.h"
#include "screens/character/UICharacter.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterEvent : public Engine::Event<UICharacter*> {};

class UICharacterSelectionManager
    : public UISelectionManagerT<const ICharacterData*, UICharacter, CharacterDataEvent, UICharacterEvent> {};

}  // namespace Varkendel
