/*
 * Fixes the shared selection manager's types for buff rows; the class adds no behaviour, so a
 * change to how selection works belongs in the template.
 */
#pragma once

#include "engine/core/Event.h"
#include "rpg_ui/character/UICharacterBuff.h"
#include "rpg_ui/kit/SelectionEvents.h"
#include "rpg_ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterBuffEvent : public Engine::Event<UICharacterBuff*> {};

class UICharacterBuffSelectionManager
    : public UISelectionManagerT<CharacterBuffPtr, UICharacterBuff, CharacterBuffEvent, UICharacterBuffEvent> {};

}  // namespace Varkendel
