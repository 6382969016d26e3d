/*
 * Looks up the mount title and turns a use into a mount request. The character must have an
 * item-user side; without one the use ends silently.
 */
#include "definitions/items/MountItem.h"

#include "definitions/items/IItemUser.h"
#include "definitions/items/ItemTexts.h"
#include "definitions/items/ItemUseOperations.h"

std::string MountItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Mount); }

void MountItem::UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t, const CharacterItem& characterItem) {
  if (IItemUser* user = ItemUseOperations::FindUser(characterEntity))
    ItemUseOperations::UseMount(mountEntity, *user, characterItem);
}
