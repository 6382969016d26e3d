/*
 * Sorts trigger contacts by layer into overlap flags and, for a remover, marks one placed piece as
 * the removal target. Stay contacts feed Touch and exit contacts feed Leave, which lets the marked
 * piece go through ReleaseOverlap.
 */
#include "entities/building/PlacementDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "entities/building/BuildingPlacement.h"
#include "entities/building/GameBuildingEntity.h"

namespace Varkendel {

void PlacementDetector::Touch(Engine::GameObject& other) {
  if (other.Layer() == BuildingPlacement::BuildingLayer()) {
    partsOverlap = true;
    auto* piece = other.GetComponentInParent<GameBuildingEntity>();
    // The preview's own colliders may be in contact too; its own piece must not be recorded or
    // marked.
    if (piece == buildingEntity) piece = nullptr;
    if (piece && !touchedPiece_) touchedPiece_ = piece;
    if (isPartsRemover && !currentlyOverlapEntity_) {
      if (piece) {
        currentlyOverlapEntity_ = piece;
        piece->SetCurrentState(GameBuildingEntity::State::CannotBuild);
      }
    }
  } else if (other.Layer() == BuildingPlacement::TerrainLayer()) {
    groundOverlap = true;
  }
}

void PlacementDetector::Leave(Engine::GameObject& other) {
  if (other.Layer() == BuildingPlacement::BuildingLayer()) {
    // Clears the flag even if a second piece is still in contact; that piece's next stay contact
    // sets it again.
    partsOverlap = false;
    touchedPiece_ = nullptr;
    ReleaseOverlap();
  } else if (other.Layer() == BuildingPlacement::TerrainLayer()) {
    groundOverlap = false;
  }
}

void PlacementDetector::ReleaseOverlap() {
  // Read before the reference is cleared, since the state change below still needs the piece.
  GameBuildingEntity* held = currentlyOverlapEntity_.Get();
  currentlyOverlapEntity_ = nullptr;
  if (held && isPartsRemover && held->CurrentState() != GameBuildingEntity::State::CanBuild)
    held->SetCurrentState(GameBuildingEntity::State::CanBuild);
}

void PlacementDetector::OnTriggerStay(Engine::Collider& other) { Touch(other.GetGameObject()); }
void PlacementDetector::OnTriggerExit(Engine::Collider& other) { Leave(other.GetGameObject()); }

}  // namespace Varkendel
