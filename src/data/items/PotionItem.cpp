/*
 * Supplies the potion title and passes use of the item to the shared operations.
 */
#include "data/items/PotionItem.h"

#include "data/items/IItemUser.h"
#include "data/items/ItemTexts.h"
#include "data/items/ItemUseOperations.h"

std::string PotionItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Potion); }

void PotionItem::UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
                         const CharacterItem& characterItem) {
  // UsePotion gets the data id, not the buff. Without an item user, nothing happens.
  if (IItemUser* user = ItemUseOperations::FindUser(characterEntity))
    ItemUseOperations::UsePotion(DataId(), *user, itemIndex, characterItem);
}
