/*
 * Ties guild skill records to their UIGuildSkill entries in one selection manager type, with one
 * event for the record and one for the entry.
 */
#pragma once

#include "engine/core/Event.h"
#include "screens/social/UIGuildSkill.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class GuildSkillEvent : public Engine::Event<const UIGuildSkillData&> {};
class UIGuildSkillEvent : public Engine::Event<UIGuildSkill*> {};

class UIGuildSkillSelectionManager
    : public UISelectionManagerT<UIGuildSkillData, UIGuildSkill, GuildSkillEvent, UIGuildSkillEvent> {};

}  // namespace Varkendel
