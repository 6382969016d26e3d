/*
 * Shows loading progress in a view that outlives the scenes it covers. Awake claims the world's
 * single slot for the view's kind, and SetUp then binds the children and hides the root. From
 * there UISceneLoading runs the load in its own coroutine, while UINetworkSceneLoading only reacts
 * to events of the network manager, to which it subscribes from Update.
 */
#include "screens/hud/SceneLoadingViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "net/BaseGameNetworkManager.h"
#include "screens/hud/UIGameEntityPanels.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

std::string SceneLoadingView::ProgressText(float progress) { return UiTexts::N2(progress * 100.0f) + "%"; }

// Takes a fraction: 1 gives the text "100.00%" and a full gauge. The text and the gauge are each
// optional.
void SceneLoadingView::ShowProgress(float progress) {
  if (TextWrapper* text = uiTextProgress.Get()) text->SetText(ProgressText(progress));
  if (Engine::Image* gage = imageGage.Get()) gage->SetFillAmount(progress);
}

bool SceneLoadingView::SetUp(bool claimed) {
  if (!claimed) {
    // The losing view stops before it is marked to survive scene loads or binds any children.
    GetWorld().Destroy(&GetGameObject());
    return false;
  }
  GetWorld().DontDestroyOnLoad(GetGameObject());
  Engine::GameObject& self = GetGameObject();
  if (!rootObject) rootObject = FindNamedChild(self, "Root");
  if (Engine::GameObject* root = rootObject.Get()) {
    BindNamedText(uiTextProgress, *root, "Progress");
    if (!imageGage)
      if (Engine::GameObject* gage = FindNamedChild(*root, "Gage")) imageGage = gage->GetComponent<Engine::Image>();
  }
  // Hides the root only after the children are bound, so the view starts out of sight but ready.
  ShowRoot(false);
  return true;
}

void SceneLoadingView::ShowRoot(bool show) {
  if (Engine::GameObject* root = rootObject.Get()) root->SetActive(show);
}

Engine::Routine SceneLoadingView::FinishRoutine() {
  ShowProgress(1);
  // Real time keeps the delay running even when game time is paused or slowed.
  co_await Engine::WaitForSecondsRealtime(kHideDelay);
  ShowRoot(false);
}

UISceneLoading* UISceneLoading::Singleton() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? world->Single<UISceneLoading>() : nullptr;
}

void UISceneLoading::Awake() { SetUp(GetWorld().RegisterSingle<UISceneLoading>(this)); }
void UISceneLoading::OnDestroy() { GetWorld().UnregisterSingle<UISceneLoading>(this); }

Engine::RoutineHandle UISceneLoading::LoadScene(const std::string& sceneName) {
  return StartCoroutine(LoadSceneRoutine(sceneName));
}

// The name is taken by value because the coroutine outlives the call; a reference could dangle
// after the first co_await.
Engine::Routine UISceneLoading::LoadSceneRoutine(std::string sceneName) {
  Engine::SceneManager& scenes = Engine::SceneManager::Of(GetWorld());
  // Asking for the scene that is already active ends at once, without showing the view.
  if (scenes.GetActiveScene().Name() == sceneName) co_return;
  ShowRoot(true);
  ShowProgress(0);
  // Gives the view a frame at 0% before the load begins.
  co_await Engine::WaitForNextFrame{};
  Engine::SceneLoadOperation load = scenes.LoadSceneAsync(sceneName);
  // A load that cannot complete ends as done too; the frames are bounded by the operation.
  while (!load.IsDone()) {
    ShowProgress(load.Progress());
    co_await Engine::WaitForNextFrame{};
  }
  co_await Engine::WaitForNextFrame{};
  ShowProgress(1);
  co_await Engine::WaitForSecondsRealtime(kHideDelay);
  ShowRoot(false);
}

UINetworkSceneLoading* UINetworkSceneLoading::Singleton() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? world->Single<UINetworkSceneLoading>() : nullptr;
}

void UINetworkSceneLoading::Awake() { SetUp(GetWorld().RegisterSingle<UINetworkSceneLoading>(this)); }
void UINetworkSceneLoading::OnDestroy() {
  // The handlers capture `this`, so they must be removed before the object goes away.
  Unsubscribe();
  GetWorld().UnregisterSingle<UINetworkSceneLoading>(this);
}

void UINetworkSceneLoading::Update() {
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  // Subscribes once per manager: later frames see the same one and leave. While no manager exists,
  // the earlier subscription is left alone.
  if (!manager || manager == manager_.Get()) return;
  // Must run before manager_ is replaced, since it removes the handles from the manager still
  // stored there.
  Unsubscribe();
  manager_ = manager;
  startHandle_ = manager->onSpawnEntitiesStart.Add(
      [this](const std::string& name, bool online, float progress) { OnLoadSceneStart(name, online, progress); });
  progressHandle_ = manager->onSpawnEntitiesProgress.Add(
      [this](const std::string& name, bool online, float progress) { OnLoadSceneProgress(name, online, progress); });
  finishHandle_ = manager->onSpawnEntitiesFinish.Add(
      [this](const std::string& name, bool online, float progress) { OnLoadSceneFinish(name, online, progress); });
}

void UINetworkSceneLoading::Unsubscribe() {
  if (BaseGameNetworkManager* manager = manager_.Get()) {
    manager->onSpawnEntitiesStart.Remove(startHandle_);
    manager->onSpawnEntitiesProgress.Remove(progressHandle_);
    manager->onSpawnEntitiesFinish.Remove(finishHandle_);
  }
  // Forgetting the manager makes a second call harmless and lets Update subscribe again.
  manager_ = nullptr;
}

void UINetworkSceneLoading::OnLoadSceneStart(const std::string& /*sceneName*/, bool /*isOnline*/, float /*progress*/) {
  ShowRoot(true);
  ShowProgress(0);
}

void UINetworkSceneLoading::OnLoadSceneProgress(const std::string& /*sceneName*/, bool /*isOnline*/, float progress) {
  ShowProgress(progress);
}

void UINetworkSceneLoading::OnLoadSceneFinish(const std::string& /*sceneName*/, bool /*isOnline*/, float /*progress*/) {
  // The hide delay runs in a coroutine, so the network event returns without waiting for it.
  StartCoroutine(FinishRoutine());
}

}  // namespace Varkendel
