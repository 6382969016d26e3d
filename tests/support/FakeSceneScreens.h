#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "progress/world/ISceneScreens.h"

// Stands in for the screens scene switching drives: every call is recorded in `calls`
// ("ShowLoadingScreen", "HideLoadingScreen 0.2", ...), and `loadingScreenUp` follows the two
// loading-screen calls.
class FakeSceneScreens : public Engine::Behaviour, public GameAssets::Scripts::Managers::ISceneScreens {
 public:
  std::vector<std::string> calls;
  bool loadingScreenUp = false;

  void ShowLoadingScreen() override {
    calls.emplace_back("ShowLoadingScreen");
    loadingScreenUp = true;
  }
  void HideLoadingScreen(float delay) override {
    calls.emplace_back("HideLoadingScreen " + std::to_string(delay).substr(0, 3));
    loadingScreenUp = false;
  }
  void HideStatsBar() override { calls.emplace_back("HideStatsBar"); }
  void CloseMiniMap() override { calls.emplace_back("CloseMiniMap"); }
  void CloseBigMap() override { calls.emplace_back("CloseBigMap"); }

 protected:
  void Awake() override { GetWorld().RegisterSingle<ISceneScreens>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<ISceneScreens>(this); }
};
