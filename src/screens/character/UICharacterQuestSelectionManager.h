/*
 * Ties the generic selection manager to quest views, with CharacterQuestPtr records,
 * UICharacterQuest views and an event type that passes the view itself.
 */
#pragma once

#include "definitions/character/CharacterQuest.h"
#include "engine/core/Event.h"
#include "screens/character/UICharacterQuest.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterQuestEvent : public Engine::Event<UICharacterQuest*> {};

class UICharacterQuestSelectionManager
    : public UISelectionManagerT<CharacterQuestPtr, UICharacterQuest, CharacterQuestEvent, UICharacterQuestEvent> {};

}  // namespace Varkendel
