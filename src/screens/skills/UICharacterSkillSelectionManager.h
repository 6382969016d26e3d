/*
 * Fits the generic selection manager to skill cards: it fixes the data, card and event types, with
 * UICharacterSkillEvent passing a pointer to a card.
 */
#pragma once

#include "engine/core/Event.h"
#include "screens/skills/UICharacterSkill.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterSkillEvent : public Engine::Event<UICharacterSkill*> {};

class UICharacterSkillSelectionManager
    : public UISelectionManagerT<UICharacterSkillData, UICharacterSkill, CharacterSkillEvent, UICharacterSkillEvent> {};

}  // namespace Varkendel
