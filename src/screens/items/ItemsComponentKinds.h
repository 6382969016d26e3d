#pragma once

namespace Varkendel {

// Registers the item windows' components by class name with their authored fields (the item
// card, its buttons, the inventory and pickup lists, the drag handler and the drop targets).
// Repeat calls do nothing.
void RegisterItemsComponentKinds();

}  // namespace Varkendel
