#pragma once

#include "data/world/NpcSellItem.h"
#include "rpg_ui/character/UINpcSellItem.h"
#include "rpg_ui/kit/UISelectionManager.h"

namespace Varkendel {

class UINpcSellItemSelectionManager : public UISelectionManagerT<NpcSellItem, UINpcSellItem> {};

}  // namespace Varkendel
