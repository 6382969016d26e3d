/*
 * Looks up the junk title each time it is asked for.
 */
#include "data/items/JunkItem.h"

#include "data/items/ItemTexts.h"

std::string JunkItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Junk); }
