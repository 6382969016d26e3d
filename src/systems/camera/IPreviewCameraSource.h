#pragma once

#include "engine/core/World.h"
#include "systems/camera/CameraSettings.h"

namespace Engine {
class Transform;
}

namespace GameAssets::Scripts::Cameras {

// What the menu camera reads of the main menu and the player manager: the framing of the record
// being shown (its preview distance, height and offset), and what to frame while a selection menu
// is visible (the shown avatar's or car's camera target, else the menu's target point). Found as
// the world's single instance; without one the camera keeps its preset and its target.
class IPreviewCameraSource {
 public:
  virtual ~IPreviewCameraSource() = default;
  static IPreviewCameraSource* Instance(Engine::World& world) { return world.Single<IPreviewCameraSource>(); }

  // False while no record is shown.
  virtual bool ShownRecordFraming(CameraSettings& out) const = 0;
  // Null while no selection menu is visible (the target stays as it was).
  virtual Engine::Transform* SelectionTarget() const = 0;
};

}  // namespace GameAssets::Scripts::Cameras
