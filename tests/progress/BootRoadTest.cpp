#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ApplicationInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "progress/world/SceneLoaderManager.h"
#include "progress/world/WorldStreamer.h"
#include "screens/menus/LaunchManager.h"
#include "screens/menus/MainMenuScreen.h"
#include "screens/menus/UserProfileScreen.h"
#include "support/BootWorld.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Managers {
namespace {

using Interface::InterfaceManager;
using Interface::MainMenuScreen;
using Interface::UserProfileScreen;

bool Press(BootWorld& boot, const std::string& path) {
  auto* button = boot.ui.Find(path).GetComponent<Engine::Button>();
  if (!button || !button->IsInteractable()) return false;
  button->Press();
  return true;
}

bool Loading() { return InterfaceManager::Instance()->loadingInProgress(); }

// Which chunks are loaded, in chunk order, as "TL-U" (Terrain, LOD, Unloaded).
std::string ChunkStates() {
  std::string out;
  for (const auto& chunk : WorldStreamer::Instance()->runtimeChunks)
    out += chunk->chunkState == ChunkState::Terrain ? 'T' : chunk->chunkState == ChunkState::TerrainLod ? 'L' : 'U';
  return out;
}

// The whole start-up road in one process: boot, "Intro", the menu, a new profile, the open world
// and its chunks, play, the return to the menu and a new world.
TEST(BootRoadTest, FromTheBootSceneThroughTheMenuIntoTheWorldAndBack) {
  BootWorld boot;
  Engine::SceneManager& scenes = Engine::SceneManager::Of(boot.world);
  scenes.SetLoadingFrames(30);
  int menuLoads = 0;
  scenes.sceneLoaded.Add([&menuLoads](Engine::Scene& scene, Engine::LoadSceneMode) {
    if (scene.Name() == "MainMenu") ++menuLoads;
  });

  // Boot: "Intro" is allowed to activate only once its load reports 0.9.
  boot.LoadBootScene();
  ASSERT_LE(boot.StepUntil([] { return Interface::LaunchManager::Instance() != nullptr; }), 60);
  const Interface::LaunchManager* launcher = Interface::LaunchManager::Instance();
  for (int frame = 0; frame < 60 && boot.ActiveSceneName() != "Intro"; ++frame) {
    const Engine::SceneLoadOperation& intro = launcher->IntroLoad();
    if (intro.IsValid() && intro.Progress() < 0.9f) {
      EXPECT_FALSE(intro.AllowSceneActivation()) << intro.Progress();
    }
    boot.world.Step(BootWorld::kFrame);
  }
  ASSERT_EQ(boot.ActiveSceneName(), "Intro");
  EXPECT_EQ(scenes.BackgroundLoadingPriority(), Engine::ThreadPriority::High);

  // Intro: the intro's request and the loader's own one 0.2 s later make one menu load.
  ASSERT_NE(SceneLoaderManager::Instance(), nullptr);
  ASSERT_NE(WorldStreamer::Instance(), nullptr);  // both exist when "Intro" starts
  boot.world.Step(BootWorld::kFrame);             // the intro starts and asks for the menu
  EXPECT_EQ(SceneLoaderManager::Instance()->currentActiveScene, ActiveScene::MainMenu);
  boot.StepUntil([&] { return boot.ActiveSceneName() == "MainMenu" && !SceneLoaderManager::Instance()->processing; });
  boot.StepSeconds(1.0f);
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(boot.session->calls, (std::vector<std::string>{"StopHost"}));

  // Menu on a fresh install: the creation panel, which cannot be cancelled.
  MainMenuScreen* menu = MainMenuScreen::Instance();
  UserProfileScreen* profiles = UserProfileScreen::Instance();
  ASSERT_TRUE(menu && profiles);
  EXPECT_EQ(menu->versionText->text, "TOLVANTER / VRIN / " + boot.world.Service<Engine::ApplicationInfo>().Version());
  EXPECT_FALSE(menu->IsVisible());
  EXPECT_TRUE(profiles->IsVisible());
  EXPECT_TRUE(boot.ui.IsActive("UserProfileScreen/ExtraWindow"));
  EXPECT_FALSE(Press(boot, "UserProfileScreen/ExtraWindow/Cancel"));
  EXPECT_EQ(profiles->firstButtonSelection.Get(), &boot.ui.Find("UserProfileScreen/ExtraWindow/Name"));

  // Create, then pick the profile: it loads before the car and avatar are chosen.
  boot.ui.Find("UserProfileScreen/ExtraWindow/Name").GetComponent<Engine::InputField>()->SetText("Racer");
  ASSERT_TRUE(Press(boot, "UserProfileScreen/ExtraWindow/Submit"));
  EXPECT_EQ(Progress::GameData::GetProfileName(), "Racer");
  EXPECT_EQ(boot.ui.ReadText("UserProfileScreen/Window/Slot1/Name"), "Racer");
  EXPECT_EQ(Progress::DataHolder::Instance()->ProfileName(), "");  // creating loads nothing
  EXPECT_TRUE(boot.previews->calls.empty());
  ASSERT_TRUE(Press(boot, "UserProfileScreen/Window/Slot1"));
  EXPECT_EQ(boot.previews->profileAtSetCurrent, "Racer");
  EXPECT_TRUE(menu->IsVisible());

  // Input stays blocked until the car, then the avatar, stand in the showroom.
  EXPECT_TRUE(Loading());
  EXPECT_FALSE(Press(boot, "MainMenuScreen/Window/OpenWorld"));
  boot.StepUntil([&] { return !Loading(); }, 60);
  EXPECT_EQ(boot.previews->calls, (std::vector<std::string>{"SetCurrentVehicleAndAvatar", "SetCurrentVehicleAndAvatar",
                                                            "SpawnPlayerVehicle", "SpawnPlayerAvatar"}));
  EXPECT_EQ(boot.previews->avatarSpawnedWhileVehicleProcessing, false);

  // The world start, in its order.
  SceneLoaderManager* loader = SceneLoaderManager::Instance();
  WorldStreamer* streamer = WorldStreamer::Instance();
  ASSERT_TRUE(Press(boot, "MainMenuScreen/Window/OpenWorld"));
  EXPECT_EQ(loader->currentActiveScene, ActiveScene::GamePlay);
  EXPECT_TRUE(streamer->resetPending);
  EXPECT_FALSE(Interface::UserInfoPanel::Instance()->infoObject->ActiveSelf());
  EXPECT_TRUE(InterfaceManager::Instance()->LoadingScreenUp());
  EXPECT_TRUE(loader->processing);
  boot.StepUntil([&] { return !loader->processing; });
  const double worldLoadedAt = boot.Now();
  EXPECT_EQ(boot.ActiveSceneName(), "OpenWorld");
  EXPECT_EQ(boot.session->gamesStarted, 0);
  boot.StepUntil([&] { return boot.session->gamesStarted == 1; });
  EXPECT_GE(boot.Now() - worldLoadedAt, 0.2 - 1e-6);

  // The character appears next to the first cluster: four operations, one at a time, in list
  // order; play waits for all four.
  boot.player->character = streamer->runtimeChunks[0]->cluster.bounds.center;
  std::vector<std::string> seen{ChunkStates()};
  for (int frame = 0; frame < 600 && !streamer->worldLoaded; ++frame) {
    boot.world.Step(BootWorld::kFrame);
    if (ChunkStates() != seen.back()) seen.push_back(ChunkStates());
    if (!streamer->worldLoaded) {
      EXPECT_EQ(boot.player->physicsEnabled, 0);
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"UUUU", "TUUU", "TLUU", "TLLU", "TLLL"}));
  ASSERT_TRUE(streamer->worldLoaded);
  EXPECT_TRUE(Loading());
  boot.StepUntil([&] { return boot.player->movementReleased > 0; });
  EXPECT_EQ(boot.player->physicsEnabled, 1);
  const double playAt = boot.Now();

  // First run: the frame-rate check 1 s after the loading screen went.
  boot.StepUntil([&] { return boot.fpsCheck->runs > 0; });
  EXPECT_EQ(boot.fpsCheck->runs, 1);
  EXPECT_GE(boot.fpsCheck->runAt - playAt, 1.0);
  boot.StepSeconds(0.5f);
  EXPECT_FALSE(Loading());

  // Pause, back to the menu: the host stops first, every chunk unloads, the profile opens again.
  const auto* toMenu = Interface::ScreenInstances::Of(boot.world).Find(Interface::ScreenType::MainMenu);
  ASSERT_TRUE(toMenu && toMenu->open);
  toMenu->open();
  EXPECT_EQ(boot.session->calls.back(), "StopHost");
  boot.StepUntil([&] { return boot.ActiveSceneName() == "MainMenu" && !loader->processing && !Loading(); });
  boot.StepUntil([&] { return !streamer->resetPending; });
  EXPECT_EQ(ChunkStates(), "UUUU");
  EXPECT_FALSE(loader->OpenWorldSceneHandle().IsValid());
  menu = MainMenuScreen::Instance();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsVisible());
  EXPECT_EQ(Progress::DataHolder::Instance()->ProfileName(), "Racer");

  // A new world: a new single-player game, the chunks again, no second frame-rate check.
  boot.StepUntil([] { return !Loading(); });
  ASSERT_TRUE(Press(boot, "MainMenuScreen/Window/OpenWorld"));
  boot.StepUntil([&] { return boot.session->gamesStarted == 2; });
  boot.StepUntil([&] { return streamer->worldLoaded; });
  EXPECT_EQ(ChunkStates(), "TLLL");
  boot.StepSeconds(2.0f);
  EXPECT_EQ(boot.fpsCheck->runs, 1);
  EXPECT_FALSE(Loading());
}

}  // namespace
}  // namespace GameAssets::Scripts::Managers
