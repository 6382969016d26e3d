/*
 * Supplies the pet title and passes use of the item to the shared operations.
 */
#include "data/items/PetItem.h"

#include "data/items/IItemUser.h"
#include "data/items/ItemTexts.h"
#include "data/items/ItemUseOperations.h"

std::string PetItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Pet); }

void PetItem::UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
                      const CharacterItem& characterItem) {
  // UsePet gets the item's data id, not petEntity. Without an item user, nothing happens.
  if (IItemUser* user = ItemUseOperations::FindUser(characterEntity))
    ItemUseOperations::UsePet(DataId(), *user, itemIndex, characterItem);
}
