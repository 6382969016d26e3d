/*
 * Sets up selection for quest rows: one event type carries the quest record and the other the row,
 * so a listener can subscribe to whichever it needs.
 */
#pragma once

#include "engine/core/Event.h"
#include "records/character/CharacterQuest.h"
#include "rpg_ui/character/UICharacterQuest.h"
#include "rpg_ui/kit/SelectionEvents.h"
#include "rpg_ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterQuestEvent : public Engine::Event<UICharacterQuest*> {};

class UICharacterQuestSelectionManager
    : public UISelectionManagerT<CharacterQuestPtr, UICharacterQuest, CharacterQuestEvent, UICharacterQuestEvent> {};

}  // namespace Varkendel
