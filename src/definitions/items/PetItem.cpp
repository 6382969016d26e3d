/*
 * Looks up the pet title and turns a use into a summon. The pet is passed on by this item's
 * DataId, not by its entity pointer, and a character without an item-user side is ignored.
 */
#include "definitions/items/PetItem.h"

#include "definitions/items/IItemUser.h"
#include "definitions/items/ItemTexts.h"
#include "definitions/items/ItemUseOperations.h"

std::string PetItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Pet); }

void PetItem::UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
                      const CharacterItem& characterItem) {
  if (IItemUser* user = ItemUseOperations::FindUser(characterEntity))
    ItemUseOperations::UsePet(DataId(), *user, itemIndex, characterItem);
}
