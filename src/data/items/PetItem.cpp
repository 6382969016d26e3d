#include "data/items/PetItem.h"

#include <vector>

#include "data/core/GameInstance.h"
#include "data/items/IItemUser.h"
#include "data/items/ItemTexts.h"
#include "data/items/ItemUseOperations.h"

std::string PetItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Pet); }

void PetItem::UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
                      const CharacterItem& characterItem) {
  if (IItemUser* user = ItemUseOperations::FindUser(characterEntity))
    ItemUseOperations::UsePet(DataId(), *user, itemIndex, characterItem);
}

void PetItem::PrepareRelatesData() {
  BaseItem::PrepareRelatesData();
  Varkendel::GameInstance::AddCharacterEntities(std::vector<Varkendel::BaseCharacterEntity*>{petEntity});
}
