/*
 * Binds the generic selection manager to shop goods, naming the goods record, its row view and the
 * event carrying each of the two.
 */
#pragma once

#include "definitions/world/NpcSellItem.h"
#include "engine/core/Event.h"
#include "screens/character/UINpcSellItem.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UINpcSellItemEvent : public Engine::Event<UINpcSellItem*> {};

class UINpcSellItemSelectionManager
    : public UISelectionManagerT<NpcSellItem, UINpcSellItem, NpcSellItemEvent, UINpcSellItemEvent> {};

}  // namespace Varkendel
