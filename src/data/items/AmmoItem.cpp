/*
 * Looks up the ammo title on each call, keeping no copy.
 */
#include "data/items/AmmoItem.h"

#include "data/items/ItemTexts.h"

std::string AmmoItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Ammo); }
