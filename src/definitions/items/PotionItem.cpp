/*
 * Looks up the potion title and turns a use into a buff request. The buff is named by this item's
 * DataId rather than passed along, and a character without an item-user side is ignored.
 */
#include "definitions/items/PotionItem.h"

#include "definitions/items/IItemUser.h"
#include "definitions/items/ItemTexts.h"
#include "definitions/items/ItemUseOperations.h"

std::string PotionItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Potion); }

void PotionItem::UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
                         const CharacterItem& characterItem) {
  if (IItemUser* user = ItemUseOperations::FindUser(characterEntity))
    ItemUseOperations::UsePotion(DataId(), *user, itemIndex, characterItem);
}
