#include "data/items/MountItem.h"

#include <vector>

#include "data/core/GameInstance.h"
#include "data/items/IItemUser.h"
#include "data/items/ItemTexts.h"
#include "data/items/ItemUseOperations.h"

std::string MountItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Mount); }

void MountItem::UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t, const CharacterItem& characterItem) {
  if (IItemUser* user = ItemUseOperations::FindUser(characterEntity))
    ItemUseOperations::UseMount(mountEntity, *user, characterItem);
}

void MountItem::PrepareRelatesData() {
  BaseItem::PrepareRelatesData();
  Varkendel::GameInstance::AddVehicleEntities(std::vector<Varkendel::VehicleEntity*>{mountEntity});
}
