/*
 * Forwards the requests of scene switching to whichever overlay, stats bar or map manager exists
 * at that moment, and skips a request whose target is absent. Awake claims the world's single
 * ISceneScreens slot and registers the main-menu entry, and OnDestroy gives both back.
 */
#include "screens/menus/SceneScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "progress/map/MapManager.h"
#include "progress/world/SceneLoaderManager.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Interface {

void SceneScreens::Awake() {
  Engine::World& world = GetWorld();
  // Registered under the interface type, not the class, so OnDestroy has to unregister with the
  // same type argument.
  if (!world.RegisterSingle<Managers::ISceneScreens>(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  registered_ = true;
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  ScreenInstances::Of(world).Register(ScreenType::MainMenu,
                                      {[] {
                                         // The loader is looked up when the entry is used, so it
                                         // need not exist yet when this object wakes.
                                         if (auto* scenes = Managers::SceneLoaderManager::Instance())
                                           scenes->LoadMainMenu();
                                       },
                                       {}});
}

void SceneScreens::OnDestroy() {
  // A duplicate must stop here, or it would remove the main-menu entry that belongs to the live
  // instance.
  if (!registered_) return;
  ScreenInstances::Of(GetWorld()).Unregister(ScreenType::MainMenu);
  GetWorld().UnregisterSingle<Managers::ISceneScreens>(this);
}

void SceneScreens::ShowLoadingScreen() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->EnableLoadingScreen();
}

void SceneScreens::HideLoadingScreen(float delay) {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->DisableLoadingScreen(delay);
}

void SceneScreens::HideStatsBar() {
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) bar->Hide();
}

void SceneScreens::CloseMiniMap() {
  if (Map::MapManager* map = Map::MapManager::Instance()) map->CloseMiniMap();
}

void SceneScreens::CloseBigMap() {
  if (Map::MapManager* map = Map::MapManager::Instance()) map->CloseBigMap();
}

}  // namespace GameAssets::Scripts::Interface
