#pragma once

#include <cstdint>

#include "control/controller/IControllerBuilding.h"
#include "engine/core/Behaviour.h"

namespace Varkendel {

class BaseGameEntity;
class GameBuildingEntity;

// The controller's view of a building piece on the same object: its kind (door, storage or
// campfire, workbench), lock and open state, and for a preview the build-mode set-up, the
// placement verdict and the piece it rests on.
class ControllerBuildingView : public Engine::Behaviour, public IControllerBuilding {
 public:
  // The view of the entity's object: the one it carries, else one made for its building piece;
  // none for an entity that is no piece.
  static IControllerBuilding* Of(BaseGameEntity* entity);

  Kind BuildingKind() const override;
  bool IsOpen() const override;
  bool Lockable() const override;
  bool IsLocked() const override;
  bool Activatable() const override;
  bool IsDestroyed() const override;
  bool CanBuild() const override;
  void SetupAsBuildMode(bool isRemover) override;
  void ReleaseOverlap() override;
  uint32_t ParentObjectId() const override;

 private:
  GameBuildingEntity* Piece() const;
};

}  // namespace Varkendel
