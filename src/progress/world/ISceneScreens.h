#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Managers {

// The screens scene switching and world streaming drive: the loading screen, the stats bar and
// the maps. The screens implement it; it is found as the world's single instance of this
// interface.
class ISceneScreens {
 public:
  virtual ~ISceneScreens() = default;

  static ISceneScreens* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<ISceneScreens>() : nullptr;
  }

  virtual void ShowLoadingScreen() = 0;
  // The loading screen goes `delay` seconds of real time later and the loading flag is cleared.
  virtual void HideLoadingScreen(float delay) = 0;
  virtual void HideStatsBar() = 0;
  virtual void CloseMiniMap() = 0;
  virtual void CloseBigMap() = 0;
};

}  // namespace GameAssets::Scripts::Managers
