/*
 * Supplies the title shown for shields, looked up in ItemTexts.
 */
#include "definitions/items/ShieldItem.h"

#include "definitions/items/ItemTexts.h"

std::string ShieldItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Shield); }
