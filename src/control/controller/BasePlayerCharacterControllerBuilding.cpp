/*
 * Runs the build mode of the player controller around one local preview held in
 * constructingBuilding_. InstantiatePreview makes it for a new piece or for the remover,
 * ConfirmBuild sends its placement as a request, and DestroyConstructingBuilding removes it.
 * ConfirmBuild also records the item slot used, which UpdateBuildingItem watches to end the mode
 * when the stack runs out. The dialog methods pass on to the HUD and do nothing without one.
 */
#include "control/controller/BasePlayerCharacterController.h"
#include "control/controller/ControllerBuildingView.h"
#include "control/controller/IControllerBuilding.h"
#include "control/controller/IControllerRequests.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IGamePlayUi.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

namespace {

IControllerBuilding* PreviewOf(BaseGameEntity* entity) { return ControllerBuildingView::Of(entity); }

}  // namespace

BaseGameEntity* BasePlayerCharacterController::InstantiatePreview(const Engine::GameObject& source, bool isRemover) {
  // Must come before the mode is set, because destroying the old preview resets the flag to false.
  // Switching from a piece to the remover would otherwise lose the remover mode.
  if (constructingBuilding_) DestroyConstructingBuilding();
  isDestroyBuildingMode_ = isRemover;
  Engine::GameObject* made = Engine::Instantiate(source);
  if (!made) return nullptr;
  made->GetTransform().SetParent(nullptr);
  auto* building = made->GetComponent<BuildingEntity>();
  // A template without a BuildingEntity cannot serve as a preview, so the copy is destroyed again
  // and the mode is switched off.
  if (!building) {
    GetWorld().Destroy(made);
    isDestroyBuildingMode_ = false;
    return nullptr;
  }
  constructingBuilding_ = building;
  // The preview is already stored at this point, so code run by the setup finds it through
  // ConstructingBuildingEntity.
  if (IControllerBuilding* preview = PreviewOf(building)) preview->SetupAsBuildMode(isRemover);
  return building;
}

BaseGameEntity* BasePlayerCharacterController::InstantiateConstructingBuilding(
    const Engine::GameObject& buildingTemplate) {
  return InstantiatePreview(buildingTemplate, false);
}

BaseGameEntity* BasePlayerCharacterController::InstantiateBuildingRemover(const Engine::GameObject& removerTemplate) {
  return InstantiatePreview(removerTemplate, true);
}

void BasePlayerCharacterController::DestroyConstructingBuilding() {
  BaseGameEntity* preview = constructingBuilding_.Get();
  if (!preview) return;
  isDestroyBuildingMode_ = false;
  // The overlap is released while the preview still exists, and the reference is cleared only
  // after the object has been handed over for destruction.
  if (IControllerBuilding* building = PreviewOf(preview)) building->ReleaseOverlap();
  GetWorld().Destroy(&preview->GetGameObject());
  constructingBuilding_ = nullptr;
}

void BasePlayerCharacterController::CancelBuild() {
  if (constructingBuilding_) DestroyConstructingBuilding();
}

void BasePlayerCharacterController::ConfirmBuild() {
  BaseGameEntity* preview = constructingBuilding_.Get();
  // Looking up the view of a null preview gives null, so this may stand before the check.
  const IControllerBuilding* building = PreviewOf(preview);
  if (!preview || !building || !building->CanBuild()) return;
  // Remembers the slot built from, for UpdateBuildingItem. The preview is kept, so the player can
  // place another piece from the same stack.
  currentBuildingItem_ = buildingItemIndex_;
  if (IControllerRequests* requests = Requests())
    requests->ConstructBuilding(buildingItemIndex_, preview->GetTransform().Position(),
                                preview->GetTransform().Rotation(), building->ParentObjectId());
  if (BasePlayerCharacterEntity* character = playerCharacterEntity_.Get()) character->CallAllPlayBuildAnimation();
}

void BasePlayerCharacterController::UpdateBuildingItem() {
  BasePlayerCharacterEntity* character = playerCharacterEntity_.Get();
  // The negative test also guards the cast below, where -1 would turn into a huge index.
  if (!character || currentBuildingItem_ < 0) return;
  const auto& items = character->NonEquipItems();
  const auto index = static_cast<size_t>(currentBuildingItem_);
  // The bounds test comes first, so a slot beyond a shortened list is never read. For example,
  // with slot 3 recorded and its amount down from 1 to 0, the stack counts as used up, and both
  // the dialog and the preview go.
  const bool usedUp = index >= items.Count() || !items[index] || items[index]->amount <= 0 || items[index]->dataId == 0;
  if (!usedUp) return;
  // Clearing the slot makes later calls return early, so the dialog is hidden and the build
  // cancelled once per used-up stack.
  currentBuildingItem_ = -1;
  HideConstructBuildingDialog();
  CancelBuild();
}

void BasePlayerCharacterController::ShowConstructBuildingDialog() {
  if (IGamePlayUi* ui = GamePlayUi()) ui->ShowConstructBuildingDialog(constructingBuilding_.Get());
}
void BasePlayerCharacterController::HideConstructBuildingDialog() {
  if (IGamePlayUi* ui = GamePlayUi()) ui->HideConstructBuildingDialog();
}
void BasePlayerCharacterController::ShowCurrentBuildingDialog() {
  // The HUD receives null when the target is not a building.
  if (IGamePlayUi* ui = GamePlayUi()) ui->ShowCurrentBuildingDialog(TargetBuildingEntity());
}
void BasePlayerCharacterController::HideCurrentBuildingDialog() {
  if (IGamePlayUi* ui = GamePlayUi()) ui->HideCurrentBuildingDialog();
}
void BasePlayerCharacterController::HideNpcDialog() {
  if (IGamePlayUi* ui = GamePlayUi()) ui->HideNpcDialog();
}

}  // namespace Varkendel
