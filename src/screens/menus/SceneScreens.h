#pragma once

#include "engine/core/Behaviour.h"
#include "progress/world/ISceneScreens.h"

namespace GameAssets::Scripts::Interface {

// The screens scene switching and world streaming drive, on the screen framework: the overlay's
// loading screen, the stats bar and the maps' closing. It also lets a main-menu screen button
// return to the menu. The frame-rate check is the options screen's.
class SceneScreens : public Engine::Behaviour, public Managers::ISceneScreens {
 public:
  void ShowLoadingScreen() override;
  void HideLoadingScreen(float delay) override;
  void HideStatsBar() override;
  void CloseMiniMap() override;
  void CloseBigMap() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Interface
