#pragma once

#include "screens/items/UICharacterItem.h"
#include "ui/kit/SelectionEvents.h"
#include "ui/kit/UISelectionManager.h"

namespace Varkendel {

class UICharacterItemEvent : public Engine::Event<UICharacterItem*> {};

// The selection of an item list: the inventory, the pickup list, the bulk windows.
class UICharacterItemSelectionManager
    : public UISelectionManagerT<UICharacterItemData, UICharacterItem, CharacterItemEvent, UICharacterItemEvent> {};

}  // namespace Varkendel
