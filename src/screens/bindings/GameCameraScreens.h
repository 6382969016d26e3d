#pragma once

#include "engine/core/Behaviour.h"
#include "systems/camera/ICameraPlayer.h"

namespace GameAssets::Scripts::Bindings {

// The cameras' view of the screens: the photo mode, the interface manager's field-of-view
// correction and the options' frame-rate setting and draw distance. Without a photo mode, an
// interface manager or an options screen their parts read off, 0, 60 frames and 1000 m. The world's ICameraScreens
// while it lives.
class GameCameraScreens : public Engine::Behaviour, public Cameras::ICameraScreens {
 public:
  static constexpr int32_t kDefaultFpsSettings = 1;
  static constexpr float kDefaultDrawDistance = 1000;

  bool PhotoModeVisible() const override;
  float FieldOfViewCorrection() const override;
  int32_t FpsSettings() const override;
  float DrawDistance() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Bindings
