/*
 * Fixes the generic selection manager's types for recipe entries, whose records are `ItemCraft`
 * values, and declares the event that passes the entry.
 */
#pragma once

#include "definitions/items/ItemCraft.h"
#include "engine/core/Event.h"
#include "screens/character/UICraftItem.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICraftItemEvent : public Engine::Event<UICraftItem*> {};

class UICraftItemSelectionManager
    : public UISelectionManagerT<ItemCraft, UICraftItem, CraftItemEvent, UICraftItemEvent> {};

}  // namespace Varkendel
