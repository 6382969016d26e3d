#include "data/items/PotionItem.h"

#include "data/items/ItemTexts.h"

std::string PotionItem::TypeTitle() const {
  return ItemTexts::Get(ItemTexts::Potion);
}

void PotionItem::UseItem(Varkendel::BaseCharacterEntity&, int16_t, const CharacterItem&) {
  // The entity layer applies the use; until it is built a use changes nothing.
}
