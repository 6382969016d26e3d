/*
 * Boots the game in two hops: LaunchManager loads the intro scene while the boot scene still runs
 * and then lets it take over, and IntroManager, started there, asks the scene loader for the main
 * menu. Start and OnDestroy act only if Awake won the single slot, which registered_ records.
 */
#include "screens/menus/LaunchManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "progress/world/SceneLoaderManager.h"

namespace GameAssets::Scripts::Interface {

void LaunchManager::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  registered_ = true;
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
}

void LaunchManager::Start() {
  if (registered_) StartCoroutine(LoadSceneAsync());
}

void LaunchManager::OnDestroy() {
  if (registered_) GetWorld().UnregisterSingle(this);
}

Engine::Routine LaunchManager::LoadSceneAsync() {
  Engine::SceneManager& scenes = Engine::SceneManager::Of(GetWorld());
  scenes.SetBackgroundLoadingPriority(Engine::ThreadPriority::High);
  Engine::LoadSceneParameters parameters;
  parameters.mode = Engine::LoadSceneMode::Single;
  // Holds the loaded scene back, so the routine below picks the moment of the swap.
  parameters.activateOnLoad = false;
  Engine::SceneLoadOperation load = scenes.LoadSceneAsync(kIntroScene, parameters);
  introLoad_ = load;
  while (load.Progress() < kActivationProgress && !load.IsDone()) co_await Engine::WaitForNextFrame();
  // Lifts the hold set by activateOnLoad.
  load.SetAllowSceneActivation(true);
}

void IntroManager::Start() {
  if (Managers::SceneLoaderManager* scenes = Managers::SceneLoaderManager::Instance()) scenes->LoadMainMenu();
}

}  // namespace GameAssets::Scripts::Interface
