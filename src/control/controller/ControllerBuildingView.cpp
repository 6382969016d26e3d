/*
 * Lets the player controller work with a building piece through IControllerBuilding, without
 * knowing the concrete entity classes. Of returns the view on an entity's object and adds one to a
 * piece that has none. Each call then finds the piece again on the same object and reads its state
 * directly, so the view holds no copy that could go stale.
 */
#include "control/controller/ControllerBuildingView.h"

#include "control/controller/BasePlayerCharacterController.h"
#include "engine/core/GameObject.h"
#include "entities/building/BuildingArea.h"
#include "entities/building/CampFireEntity.h"
#include "entities/building/DoorEntity.h"
#include "entities/building/GameBuildingEntity.h"
#include "entities/building/PlacementDetector.h"
#include "entities/building/StorageEntity.h"
#include "entities/building/WorkbenchEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"

namespace Varkendel {

IControllerBuilding* ControllerBuildingView::Of(BaseGameEntity* entity) {
  if (!entity) return nullptr;
  Engine::GameObject& object = entity->GetGameObject();
  // An IControllerBuilding already on the object is used first, whatever its class, so repeated
  // calls do not pile up views and a piece can bring its own.
  if (auto* view = object.GetComponent<IControllerBuilding>()) return view;
  // Tested before adding, so entities that are not building pieces never receive a view.
  if (!dynamic_cast<GameBuildingEntity*>(entity)) return nullptr;
  return object.AddComponent<ControllerBuildingView>();
}

GameBuildingEntity* ControllerBuildingView::Piece() const { return GetGameObject().GetComponent<GameBuildingEntity>(); }

IControllerBuilding::Kind ControllerBuildingView::BuildingKind() const {
  GameBuildingEntity* piece = Piece();
  // A null piece fails every cast and ends as Other. Classes derived from these match as well.
  if (dynamic_cast<DoorEntity*>(piece)) return Kind::Door;
  if (dynamic_cast<StorageEntity*>(piece)) return Kind::Storage;
  if (dynamic_cast<WorkbenchEntity*>(piece)) return Kind::Workbench;
  return Kind::Other;
}

bool ControllerBuildingView::IsOpen() const {
  const auto* door = dynamic_cast<const DoorEntity*>(Piece());
  return door && door->IsOpen();
}

bool ControllerBuildingView::Lockable() const {
  const GameBuildingEntity* piece = Piece();
  return piece && piece->Lockable();
}

bool ControllerBuildingView::IsLocked() const {
  const GameBuildingEntity* piece = Piece();
  return piece && piece->IsLocked();
}

bool ControllerBuildingView::Activatable() const {
  const GameBuildingEntity* piece = Piece();
  return piece && piece->Activatable();
}

bool ControllerBuildingView::IsDestroyed() const {
  const GameBuildingEntity* piece = Piece();
  // A missing piece counts as destroyed, while the other yes-or-no queries here answer false for
  // it.
  return !piece || piece->IsBuildingDestroyed();
}

bool ControllerBuildingView::CanBuild() const {
  const GameBuildingEntity* piece = Piece();
  return piece && piece->CanBuild();
}

void ControllerBuildingView::SetupAsBuildMode(bool isRemover) {
  GameBuildingEntity* piece = Piece();
  if (!piece) return;
  const BasePlayerCharacterController* controller = BasePlayerCharacterController::Instance(GetWorld());
  // The piece is given the character the controller is bound to, or null when the world has no
  // controller or it has no character.
  piece->SetupAsBuildMode(controller ? controller->PlayerCharacterEntityPtr() : nullptr, isRemover);
}

void ControllerBuildingView::ReleaseOverlap() {
  GameBuildingEntity* piece = Piece();
  if (PlacementDetector* detector = piece ? piece->OverlapDetector() : nullptr) detector->ReleaseOverlap();
}

uint32_t ControllerBuildingView::ParentObjectId() const {
  const GameBuildingEntity* piece = Piece();
  if (!piece) return 0;
  // The building area comes first, but only if it has an entity; an area without one falls through
  // to the touched piece.
  if (const BuildingArea* area = piece->CurrentBuildingArea(); area && area->entity) return area->GetEntityObjectId();
  const PlacementDetector* stability = piece->StabilityDetector();
  const GameBuildingEntity* under = stability ? stability->TouchedPiece() : nullptr;
  // 0 means that no parent was found. For example, a piece in no area that touches a foundation
  // with object id 42 gives 42, and one that touches nothing gives 0.
  return under ? under->ObjectId() : 0;
}

}  // namespace Varkendel
