#pragma once

#include "definitions/items/IShooterWeaponController.h"
#include "definitions/items/IWeaponAbilityController.h"

namespace Engine {
struct AssetReference;
}

// A controller that can show a scope image in place of its crosshair while zoomed.
class IZoomWeaponAbilityController : public virtual IWeaponAbilityController, public virtual IShooterWeaponController {
 public:
  // Prepares the controller's scope image once an ability is set up with it.
  virtual void InitialZoomCrosshair() = 0;
  // The picture the scope image shows (a sprite).
  virtual void SetZoomCrosshairSprite(const Engine::AssetReference& sprite) = 0;
  virtual void SetShowZoomCrosshair(bool show) = 0;
};
