/*
 * Forwards a building item's aiming to the build aim controller of the current world and registers
 * its building entity with the game instance. The controller is looked up again on each call, so
 * no pointer to it is kept that could go stale between frames.
 */
#include "definitions/items/BuildingItem.h"

#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/items/IBuildAimController.h"
#include "definitions/items/ItemTexts.h"

std::string BuildingItem::TypeTitle() const { return ItemTexts::Get(ItemTexts::Building); }

void BuildingItem::UseItem(Varkendel::BaseCharacterEntity&, int16_t, const CharacterItem&) {
  // Nothing here: buildings are placed through the player controller's build aiming.
}

void BuildingItem::PrepareRelatesData() {
  BaseItem::PrepareRelatesData();
  Varkendel::GameInstance::AddBuildingEntities(std::vector<Varkendel::BuildingEntity*>{buildingEntity});
}

std::optional<Engine::Vector3> BuildingItem::UpdateAimControls(Engine::Vector2 aimAxes, const AimControlData&) {
  // Without a player controller nothing is aimed.
  IBuildAimController* controller = IBuildAimController::Current();
  if (!controller) return std::nullopt;
  return controller->UpdateBuildAimControls(aimAxes, buildingEntity);
}

void BuildingItem::FinishAimControls(bool isCancel) {
  // With no current controller, as when there is no world, the finish is dropped;
  // UpdateAimControls aims nothing in that case either.
  if (IBuildAimController* controller = IBuildAimController::Current()) controller->FinishBuildAimControls(isCancel);
}
