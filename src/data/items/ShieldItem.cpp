/*
 * Looks up the shield title each time it is asked for.
 */
#include "data/items/ShieldItem.h"

#include "data/items/ItemTexts.h"

std::string ShieldItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Shield); }
