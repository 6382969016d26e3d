#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Managers {

enum class ActiveScene : int32_t { Intro = 0, MainMenu = 1, GamePlay = 2 };

// Scene switching, as far as the overlays read it: which of the game's scenes is active. The
// scene subsystem builds it out (loading the menu and the open world).
class SceneLoaderManager : public Engine::Behaviour {
 public:
  static SceneLoaderManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<SceneLoaderManager>() : nullptr;
  }

  ActiveScene currentActiveScene = ActiveScene::Intro;

 protected:
  void Awake() override { GetWorld().RegisterSingle(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle(this); }
};

}  // namespace GameAssets::Scripts::Managers
