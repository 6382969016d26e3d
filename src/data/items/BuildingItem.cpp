#include "data/items/BuildingItem.h"

#include <vector>

#include "data/core/GameInstance.h"
#include "data/items/ItemTexts.h"

std::string BuildingItem::TypeTitle() const {
  return ItemTexts::Get(ItemTexts::Building);
}

void BuildingItem::UseItem(Varkendel::BaseCharacterEntity&, int16_t, const CharacterItem&) {
  // Nothing here: buildings are placed through the player controller's build aiming.
}

void BuildingItem::PrepareRelatesData() {
  BaseItem::PrepareRelatesData();
  Varkendel::GameInstance::AddBuildingEntities(std::vector<Varkendel::BuildingEntity*>{buildingEntity});
}

std::optional<Engine::Vector3> BuildingItem::UpdateAimControls(Engine::Vector2, const AimControlData&) {
  // The player controller provides the placement aim; without one nothing is aimed.
  return std::nullopt;
}

void BuildingItem::FinishAimControls(bool) {
  // The player controller ends its placement aim; without one there is nothing to end.
}
