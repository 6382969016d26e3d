/*
 * Supplies the selection manager for the rows of an NPC's goods; the record type is NpcSellItem
 * itself, and the row event passes a pointer to the row.
 */
#pragma once

#include "data/world/NpcSellItem.h"
#include "engine/core/Event.h"
#include "rpg_ui/character/UINpcSellItem.h"
#include "rpg_ui/kit/SelectionEvents.h"
#include "rpg_ui/kit/UISelectionManager.h"

namespace Varkendel {

class UINpcSellItemEvent : public Engine::Event<UINpcSellItem*> {};

class UINpcSellItemSelectionManager
    : public UISelectionManagerT<NpcSellItem, UINpcSellItem, NpcSellItemEvent, UINpcSellItemEvent> {};

}  // namespace Varkendel
