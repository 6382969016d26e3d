/*
 * Ties the generic selection manager to buff cards, so one manager type handles CharacterBuffPtr
 * records together with the UICharacterBuff views showing them.
 */
#pragma once

#include "engine/core/Event.h"
#include "screens/character/UICharacterBuff.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterBuffEvent : public Engine::Event<UICharacterBuff*> {};

class UICharacterBuffSelectionManager
    : public UISelectionManagerT<CharacterBuffPtr, UICharacterBuff, CharacterBuffEvent, UICharacterBuffEvent> {};

}  // namespace Varkendel
