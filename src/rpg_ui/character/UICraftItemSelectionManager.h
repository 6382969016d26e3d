/*
 * Supplies the selection manager for craft rows; the record type is the ItemCraft object itself,
 * where the character and class lists use a pointer.
 */
#pragma once

#include "data/items/ItemCraft.h"
#include "engine/core/Event.h"
#include "rpg_ui/character/UICraftItem.h"
#include "rpg_ui/kit/SelectionEvents.h"
#include "rpg_ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICraftItemEvent : public Engine::Event<UICraftItem*> {};

class UICraftItemSelectionManager
    : public UISelectionManagerT<ItemCraft, UICraftItem, CraftItemEvent, UICraftItemEvent> {};

}  // namespace Varkendel
