/*
 * Ties the generic selection manager to class views, with BaseCharacter pointers as the records
 * and UICharacterClass as the view type.
 */
#pragma once

#include "engine/core/Event.h"
#include "screens/character/UICharacterClass.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterClassEvent : public Engine::Event<UICharacterClass*> {};

class UICharacterClassSelectionManager
    : public UISelectionManagerT<const BaseCharacter*, UICharacterClass, CharacterClassEvent, UICharacterClassEvent> {};

}  // namespace Varkendel
