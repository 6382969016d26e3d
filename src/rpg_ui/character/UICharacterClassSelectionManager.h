/*
 * Ties class rows to the shared selection manager; the record is a plain const pointer, which owns
 * nothing, so the class it points to must outlive its use.
 */
#pragma once

#include "engine/core/Event.h"
#include "rpg_ui/character/UICharacterClass.h"
#include "rpg_ui/kit/SelectionEvents.h"
#include "rpg_ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterClassEvent : public Engine::Event<UICharacterClass*> {};

class UICharacterClassSelectionManager
    : public UISelectionManagerT<const BaseCharacter*, UICharacterClass, CharacterClassEvent, UICharacterClassEvent> {};

}  // namespace Varkendel
