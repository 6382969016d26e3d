/*
 * Looks up the socket enhancer title each time it is asked for.
 */
#include "data/items/SocketEnhancerItem.h"

#include "data/items/ItemTexts.h"

std::string SocketEnhancerItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::SocketEnhancer); }
