/*
 * Titles all ammo with one shared text, whatever its type.
 */
#include "definitions/items/AmmoItem.h"

#include "definitions/items/ItemTexts.h"

std::string AmmoItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Ammo); }
