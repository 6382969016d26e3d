#include "data/items/MountItem.h"

#include <vector>

#include "data/core/GameInstance.h"
#include "data/items/ItemTexts.h"

std::string MountItem::TypeTitle() const {
  return ItemTexts::Get(ItemTexts::Mount);
}

void MountItem::UseItem(Varkendel::BaseCharacterEntity&, int16_t, const CharacterItem&) {
  // The entity layer applies the use; until it is built a use changes nothing.
}

void MountItem::PrepareRelatesData() {
  BaseItem::PrepareRelatesData();
  Varkendel::GameInstance::AddVehicleEntities(std::vector<Varkendel::VehicleEntity*>{mountEntity});
}
