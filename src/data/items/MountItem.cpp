/*
 * Supplies the mount title and passes use of the item to the shared operations.
 */
#include "data/items/MountItem.h"

#include "data/items/IItemUser.h"
#include "data/items/ItemTexts.h"
#include "data/items/ItemUseOperations.h"

std::string MountItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Mount); }

void MountItem::UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t, const CharacterItem& characterItem) {
  // Without an item user on the character, nothing happens.
  if (IItemUser* user = ItemUseOperations::FindUser(characterEntity))
    ItemUseOperations::UseMount(mountEntity, *user, characterItem);
}
