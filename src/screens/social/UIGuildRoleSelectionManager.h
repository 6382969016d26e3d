/*
 * Ties the shared selection manager to guild roles, with events that carry a role's data or its
 * row.
 */
#pragma once

#include "engine/core/Event.h"
#include "screens/social/UIGuildCharacter.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UIGuildRoleEvent : public Engine::Event<UIGuildRole*> {};

class UIGuildRoleSelectionManager
    : public UISelectionManagerT<GuildRoleData, UIGuildRole, GuildRoleEvent, UIGuildRoleEvent> {};

}  // namespace Varkendel
