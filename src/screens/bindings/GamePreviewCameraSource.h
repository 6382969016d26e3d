#pragma once

#include "engine/core/Behaviour.h"
#include "systems/camera/IPreviewCameraSource.h"

namespace GameAssets::Scripts::Bindings {

// The menu camera's view of the main menu: while the avatar or the car menu is open, the camera
// target of the avatar or car it previews, or the menu's spawn point before one has spawned.
// The game's records carry no framing of their own, so the camera keeps its presets. The world's
// IPreviewCameraSource while it lives.
class GamePreviewCameraSource : public Engine::Behaviour, public Cameras::IPreviewCameraSource {
 public:
  bool ShownRecordFraming(Cameras::CameraSettings& /*out*/) const override { return false; }
  Engine::Transform* SelectionTarget() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Bindings
