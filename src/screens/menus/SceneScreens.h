#pragma once

#include "engine/core/Behaviour.h"
#include "progress/world/IFpsCheckUp.h"
#include "progress/world/ISceneScreens.h"

namespace GameAssets::Scripts::Interface {

// The screens scene switching and world streaming drive, on the screen framework: the overlay's
// loading screen, the stats bar, the interface manager's loading flag and the stored state of
// the frame-rate check, and the maps' closing. It also lets a main-menu screen button return
// to the menu. The frame-rate check itself belongs to a screen not built yet: the check is
// skipped with a log line (play starts without it).
class SceneScreens : public Engine::Behaviour, public Managers::ISceneScreens, public Managers::IFpsCheckUp {
 public:
  void ShowLoadingScreen() override;
  void HideLoadingScreen(float delay) override;
  void HideStatsBar() override;
  void CloseMiniMap() override;
  void CloseBigMap() override;
  bool FpsCheckUpDone() const override;
  void HoldInputForFpsCheckUp() override;
  void RunFpsCheckUp() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
  bool fpsCheckRegistered_ = false;
  bool fpsCheckUpSkipped_ = false;
};

}  // namespace GameAssets::Scripts::Interface
