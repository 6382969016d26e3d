#pragma once

#include <cstdint>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/scene/Addressables.h"

namespace GameAssets::Scripts::Managers {

enum class ActiveScene : int32_t { Intro = 0, MainMenu = 1, GamePlay = 2 };

// Switches the game between the main menu and the open world, and starts the single-player game
// once the open world has loaded. One per process, kept across scene loads (the first one wins).
// `currentActiveScene` is the scene the game is in or going to; it changes when a request starts.
class SceneLoaderManager : public Engine::Behaviour {
 public:
  static constexpr float kStartRequestDelay = 0.2f;
  static constexpr float kLoadingScreenDelay = 0.2f;
  static constexpr float kSessionStartDelay = 0.2f;
  static constexpr int32_t kLoadingPriority = 100;

  static SceneLoaderManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<SceneLoaderManager>() : nullptr;
  }

  Engine::AssetReference openWorldScene;
  Engine::AssetReference mainMenuScene;
  bool processing = false;
  ActiveScene currentActiveScene = ActiveScene::Intro;

  template <class V>
  void Fields(V& v) {
    v("openWorldScene", openWorldScene);
    v("mainMenuScene", mainMenuScene);
  }

  // Ignored while a scene loads or when the menu is already the active scene.
  void LoadMainMenu();
  // Ignored while a scene loads or when the open world is already the active scene.
  void StartGameWorld();

  const Engine::AsyncOperationHandle<Engine::SceneInstance>& OpenWorldSceneHandle() const {
    return _openWorldSceneHandle;
  }
  const Engine::AsyncOperationHandle<Engine::SceneInstance>& MainMenuSceneHandle() const {
    return _mainMenuSceneHandle;
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine LoadMainMenuOnStart();
  Engine::Routine LoadMainMenuEnum();
  Engine::Routine StartGameWorldEnum();
  // A scene that did not load: logged, the loading screen hidden, the previous scene restored.
  // When the failed world load closed the menu, the menu is loaded again.
  void RecoverFromFailedLoad(bool openWorld, const Engine::AsyncOperationHandle<Engine::SceneInstance>& handle,
                             ActiveScene previous);

  Engine::AsyncOperationHandle<Engine::SceneInstance> _openWorldSceneHandle;
  Engine::AsyncOperationHandle<Engine::SceneInstance> _mainMenuSceneHandle;
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Managers
