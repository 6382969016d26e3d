/*
 * Supplies the title shown for socket enhancers, looked up in ItemTexts.
 */
#include "definitions/items/SocketEnhancerItem.h"

#include "definitions/items/ItemTexts.h"

std::string SocketEnhancerItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::SocketEnhancer); }
