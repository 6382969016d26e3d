#include "screens/menus/SceneScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "progress/map/MapManager.h"
#include "progress/save/GameData.h"
#include "progress/world/SceneLoaderManager.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Interface {

void SceneScreens::Awake() {
  Engine::World& world = GetWorld();
  if (!world.RegisterSingle<Managers::ISceneScreens>(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  registered_ = true;
  fpsCheckRegistered_ = world.RegisterSingle<Managers::IFpsCheckUp>(this);
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  ScreenInstances::Of(world).Register(ScreenType::MainMenu,
                                      {[] {
                                         if (auto* scenes = Managers::SceneLoaderManager::Instance())
                                           scenes->LoadMainMenu();
                                       },
                                       {}});
}

void SceneScreens::OnDestroy() {
  if (!registered_) return;
  ScreenInstances::Of(GetWorld()).Unregister(ScreenType::MainMenu);
  GetWorld().UnregisterSingle<Managers::ISceneScreens>(this);
  if (fpsCheckRegistered_) GetWorld().UnregisterSingle<Managers::IFpsCheckUp>(this);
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

bool SceneScreens::FpsCheckUpDone() const { return fpsCheckUpSkipped_ || Progress::GameData::GetFpsCheckUpState(); }

void SceneScreens::CloseMiniMap() {
  if (Map::MapManager* map = Map::MapManager::Instance()) map->CloseMiniMap();
}

void SceneScreens::CloseBigMap() {
  if (Map::MapManager* map = Map::MapManager::Instance()) map->CloseBigMap();
}

void SceneScreens::HoldInputForFpsCheckUp() {
  if (InterfaceManager* manager = InterfaceManager::Instance()) manager->SetFrameRateCheckRunning(true);
}

void SceneScreens::RunFpsCheckUp() {
  Engine::Log::Info("The first-run frame-rate check is not part of this build; play starts without it");
  fpsCheckUpSkipped_ = true;
  if (InterfaceManager* manager = InterfaceManager::Instance()) manager->SetFrameRateCheckRunning(false);
}

}  // namespace GameAssets::Scripts::Interface
