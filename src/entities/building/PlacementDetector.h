#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace Varkendel {

class GameBuildingEntity;

// A trigger of a building preview: whether it touches placed pieces (the building layer) and
// the ground (the terrain layer). The overlap detector sits on the preview's root, the stability
// detector on its first child. A remover's overlap detector holds the piece it touches and marks
// it as the one that would be removed.
class PlacementDetector : public Engine::Behaviour {
 public:
  bool partsOverlap = false;
  bool groundOverlap = false;
  bool isPartsRemover = false;
  GameBuildingEntity* buildingEntity = nullptr;

  GameBuildingEntity* CurrentlyOverlapEntity() const { return currentlyOverlapEntity_.Get(); }
  // A placed piece this detector touches (the one a preview rests on, for the stability
  // detector); none while it touches none.
  GameBuildingEntity* TouchedPiece() const { return touchedPiece_.Get(); }
  // Contacts by layer: what a trigger contact of the physics world reports.
  void Touch(Engine::GameObject& other);
  void Leave(Engine::GameObject& other);
  // The held piece goes back to buildable and is let go.
  void ReleaseOverlap();

 protected:
  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  Engine::Ref<GameBuildingEntity> currentlyOverlapEntity_;
  Engine::Ref<GameBuildingEntity> touchedPiece_;
};

}  // namespace Varkendel
