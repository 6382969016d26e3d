#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

// What the main menu opens for the garage and the character creation: the car and avatar
// selection menus, the preview camera's presets and the car data card. The selection screens
// implement it; it is found as the world's single instance of this interface.
class IMenuGarage {
 public:
  enum class CameraPreset { VehicleSelect, AvatarSelect };

  virtual ~IMenuGarage() = default;

  static IMenuGarage* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IMenuGarage>() : nullptr;
  }

  virtual void ShowVehicleSelection() = 0;
  virtual void HideVehicleSelection() = 0;
  virtual void ShowAvatarSelection() = 0;
  virtual void HideAvatarSelection() = 0;
  virtual void SetupPreviewCamera(CameraPreset preset) = 0;
  // The preview camera stops following its target.
  virtual void ClearPreviewCameraTarget() = 0;
  virtual void HideVehicleDataPanel() = 0;
};

}  // namespace GameAssets::Scripts::Interface
