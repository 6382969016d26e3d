/*
 * Supplies the title shown for junk items, looked up in ItemTexts.
 */
#include "definitions/items/JunkItem.h"

#include "definitions/items/ItemTexts.h"

std::string JunkItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Junk); }
