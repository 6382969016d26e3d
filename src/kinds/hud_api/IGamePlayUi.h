#pragma once

#include <cstdint>

#include "kinds/entity/CombatAmountType.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Varkendel {

class BaseGameEntity;
class IVehicleDashboard;

// What entities and the player's controller call of the gameplay HUD. The HUD implements it and
// registers itself as its world's single instance of this interface.
class IGamePlayUi {
 public:
  virtual ~IGamePlayUi() = default;
  // Queues a combat text over the entity, unless it is beyond the combat text distance.
  virtual void PrepareCombatText(BaseGameEntity* damageableEntity, CombatAmountType type, int32_t amount) = 0;
  virtual void OnControllerSetup(BaseGameEntity* characterEntity) = 0;
  virtual void SetTargetEntity(BaseGameEntity* entity) = 0;  // none allowed
  virtual void SetActivePlayerCharacter(BaseGameEntity* playerCharacter) = 0;
  virtual void ShowConstructBuildingDialog(BaseGameEntity* building) = 0;
  virtual void HideConstructBuildingDialog() = 0;
  virtual void ShowCurrentBuildingDialog(BaseGameEntity* building) = 0;
  virtual void HideCurrentBuildingDialog() = 0;
  virtual void HideNpcDialog() = 0;
  virtual void ShowWorkbenchDialog(BaseGameEntity* workbench) = 0;
  // The controller lets go of the character: the handlers OnControllerSetup added end.
  virtual void OnControllerDesetup(BaseGameEntity* /*characterEntity*/) {}
  // The car control layout the options chose: 0 buttons, 1 tilt, 2 wheel, 3 joystick. The gameplay
  // UI shows it; a view with no car controls has nothing to switch.
  virtual void SelectControlsMode(int32_t /*index*/) {}
  // The car dashboard the HUD shows; null without one.
  virtual IVehicleDashboard* VehicleDashboard() const { return nullptr; }
  // The crosshair element the controller sizes and shows, and the scope picture it shows while
  // a weapon zooms; null without them.
  virtual Engine::RectTransform* CrosshairElement() const { return nullptr; }
  virtual Engine::Image* ZoomCrosshairImage() const { return nullptr; }
};

}  // namespace Varkendel
