#pragma once

#include <string>

#include "engine/core/World.h"

namespace Varkendel {

class BaseGameEntity;

// A placed building as its panel shows it.
struct BuildingPanelView {
  std::string title;
  bool lockable = false;
  bool locked = false;
  bool activatable = false;
  bool createdByPlayer = false;  // the owning player entity created it
};

// What the HUD asks of the player controller beyond the owning character: the selected entity,
// the building under construction and the target building, and the building operations its
// panels' buttons call. The controller registers itself as its world's single instance.
class IGameplayHudController {
 public:
  virtual ~IGameplayHudController() = default;

  virtual BaseGameEntity* SelectedEntity() const = 0;

  // The building being placed: false while none is.
  virtual bool HasConstructingBuilding() const = 0;
  virtual std::string ConstructingBuildingTitle() const = 0;
  // The target building: false while the target is no building.
  virtual bool ReadTargetBuilding(BuildingPanelView& out) const = 0;

  virtual void CancelBuild() = 0;
  virtual void ConfirmBuild() = 0;
  virtual void DeselectBuilding() = 0;
  virtual void DestroyBuilding() = 0;
  virtual void SetBuildingPassword() = 0;
  virtual void LockBuilding() = 0;
  virtual void UnlockBuilding() = 0;
  virtual void ActivateBuilding() = 0;

  static IGameplayHudController* Instance() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->Single<IGameplayHudController>() : nullptr;
  }
};

}  // namespace Varkendel
