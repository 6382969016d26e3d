/*
 * Moves the game between the menu and the open world with one coroutine per request. Both
 * coroutines set the active scene, reset world streaming, show the loading screen, load the new
 * scene in single mode and release the old scene's handle once that has succeeded. `processing` is
 * set while a load runs and makes further requests return at once. A failed load goes through
 * RecoverFromFailedLoad.
 */
#include "progress/world/SceneLoaderManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "progress/world/IGameSession.h"
#include "progress/world/ISceneScreens.h"
#include "progress/world/WorldStreamer.h"

namespace GameAssets::Scripts::Managers {

namespace {

const Engine::Logger& SceneLog() {
  static const Engine::Logger log{"SceneLoader"};
  return log;
}

void ResetStreaming() {
  if (WorldStreamer* streamer = WorldStreamer::Instance()) streamer->ResetWorld();
}

}  // namespace

void SceneLoaderManager::Awake() {
  // A second instance destroys its object here and keeps `registered_` false, so its Start loads
  // nothing and its OnDestroy leaves the first one registered.
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  registered_ = true;
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
}

void SceneLoaderManager::Start() {
  if (registered_) StartCoroutine(LoadMainMenuOnStart());
}

void SceneLoaderManager::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle(this);
}

void SceneLoaderManager::LoadMainMenu() {
  if (processing || currentActiveScene == ActiveScene::MainMenu) return;
  StartCoroutine(LoadMainMenuEnum());
}

void SceneLoaderManager::StartGameWorld() {
  if (processing || currentActiveScene == ActiveScene::GamePlay) return;
  StartCoroutine(StartGameWorldEnum());
}

Engine::Routine SceneLoaderManager::LoadMainMenuOnStart() {
  co_await Engine::WaitForSecondsRealtime(kStartRequestDelay);
  // Goes through the guarded call, so a scene load still running after the delay wins over the
  // menu.
  LoadMainMenu();
}

Engine::Routine SceneLoaderManager::LoadMainMenuEnum() {
  const ActiveScene previous = currentActiveScene;
  // Set before the first wait, so streaming passes see at once that play has ended and load no
  // more clusters.
  currentActiveScene = ActiveScene::MainMenu;
  if (IGameSession* session = IGameSession::Instance()) session->StopHost();
  ResetStreaming();
  if (ISceneScreens* screens = ISceneScreens::Instance()) screens->ShowLoadingScreen();
  processing = true;
  Engine::AsyncOperationHandle<Engine::SceneInstance> handle =
      Engine::Addressables::Of(GetWorld())
          .LoadSceneAsync(mainMenuScene, Engine::LoadSceneMode::Single, true, kLoadingPriority);
  _mainMenuSceneHandle = handle;
  co_await Engine::WaitUntil([&handle] { return handle.IsDone(); });
  processing = false;
  if (!handle.Succeeded()) {
    RecoverFromFailedLoad(false, handle, previous);
    co_return;
  }
  // Done only after success, so a failed load leaves the open-world handle untouched.
  if (_openWorldSceneHandle.IsValid()) _openWorldSceneHandle.Release();
  if (ISceneScreens* screens = ISceneScreens::Instance()) screens->HideLoadingScreen(kLoadingScreenDelay);
}

Engine::Routine SceneLoaderManager::StartGameWorldEnum() {
  const ActiveScene previous = currentActiveScene;
  currentActiveScene = ActiveScene::GamePlay;
  ResetStreaming();
  if (ISceneScreens* screens = ISceneScreens::Instance()) {
    screens->HideStatsBar();
    screens->CloseBigMap();
    screens->ShowLoadingScreen();
  }
  processing = true;
  Engine::AsyncOperationHandle<Engine::SceneInstance> handle =
      Engine::Addressables::Of(GetWorld())
          .LoadSceneAsync(openWorldScene, Engine::LoadSceneMode::Single, true, kLoadingPriority);
  _openWorldSceneHandle = handle;
  co_await Engine::WaitUntil([&handle] { return handle.IsDone(); });
  processing = false;
  if (!handle.Succeeded()) {
    RecoverFromFailedLoad(true, handle, previous);
    co_return;
  }
  if (_mainMenuSceneHandle.IsValid()) _mainMenuSceneHandle.Release();
  co_await Engine::WaitForSecondsRealtime(kSessionStartDelay);
  // The loading screen stays up here; WorldStreamer hides it when it activates the car and the
  // character.
  if (IGameSession* session = IGameSession::Instance()) session->StartSinglePlayerGame();
}

void SceneLoaderManager::RecoverFromFailedLoad(bool openWorld,
                                               const Engine::AsyncOperationHandle<Engine::SceneInstance>& handle,
                                               ActiveScene previous) {
  SceneLog().Error(std::string("The ") + (openWorld ? "open-world" : "main-menu") +
                   " scene did not load: " + handle.Error());
  if (handle.IsValid()) handle.Release();
  if (ISceneScreens* screens = ISceneScreens::Instance()) screens->HideLoadingScreen(0.0f);
  // A load can fail before or after the menu has been closed, so the menu's scene itself is looked
  // up.
  const bool menuStillLoaded =
      _mainMenuSceneHandle.IsValid() && _mainMenuSceneHandle.Result().GetScene(GetWorld()) != nullptr;
  if (openWorld && previous == ActiveScene::MainMenu && !menuStillLoaded) {
    // The failed load closed the menu: go back to it.
    StartCoroutine(LoadMainMenuEnum());
    return;
  }
  // Without this the early return in the public calls would ignore a retry of the same scene.
  currentActiveScene = previous;
}

}  // namespace GameAssets::Scripts::Managers
