/*
 * Runs the scene loader through menu and world switches on a hand-stepped world and checks which
 * requests load, in what order, and what a failed load leaves behind. The fixture points the
 * loader's two scene keys at terrain scenes and counts their load events by scene name. A test
 * makes its requests, steps until the load has run out, and compares the counters, the active
 * scene and the calls recorded by the screens and the session. The counters add up over a whole
 * test, so a second switch is checked against the first one's total.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "progress/world/SceneLoaderManager.h"
#include "support/StreamingWorld.h"

namespace GameAssets::Scripts::Managers {
namespace {

// Scene switching between two light shipped scenes standing for the menu and the world.
struct SwitchWorld : StreamingWorld {
  int menuLoads = 0;
  int worldLoads = 0;

  explicit SwitchWorld(const std::string& menuKey = "terrain/0_0", const std::string& worldKey = "terrain/1_1")
      : StreamingWorld({}, false) {
    loader->mainMenuScene.key = menuKey;
    loader->openWorldScene.key = worldKey;
    // The handler holds `this`, so the fixture has to stay where it was built while scenes load.
    Engine::SceneManager::Of(world).sceneLoaded.Add([this](Engine::Scene& scene, Engine::LoadSceneMode) {
      if (scene.Name() == "Terrain_0_0") ++menuLoads;
      if (scene.Name() == "Terrain_1_1") ++worldLoads;
    });
  }
  void Settle() {
    // Waits for the loader and the scene manager both; the extra half second covers the game
    // start, which comes more than 0.15 s after `processing` ends.
    StepUntil([this] { return !loader->processing && !Engine::SceneManager::Of(world).IsBusy(); });
    StepSeconds(0.5f);
  }
};

TEST(SceneLoaderManagerTest, ARequestForTheActiveSceneOrDuringALoadDoesNothing) {
  SwitchWorld w;
  w.loader->LoadMainMenu();
  w.loader->LoadMainMenu();  // during the load
  // A request for the other scene during a load is dropped, not queued: worldLoads is still 0 once
  // everything has settled.
  w.loader->StartGameWorld();
  w.Settle();
  EXPECT_EQ(w.menuLoads, 1);
  EXPECT_EQ(w.worldLoads, 0);
  w.loader->LoadMainMenu();  // already the menu, its load long finished
  w.Settle();
  EXPECT_EQ(w.menuLoads, 1);

  w.loader->StartGameWorld();
  w.loader->StartGameWorld();
  w.loader->LoadMainMenu();
  w.Settle();
  w.loader->StartGameWorld();
  w.Settle();
  EXPECT_EQ(w.worldLoads, 1);
  EXPECT_EQ(w.menuLoads, 1);
  EXPECT_EQ(w.loader->currentActiveScene, ActiveScene::GamePlay);
}

TEST(SceneLoaderManagerTest, TheStartUpRequestAndTheIntrosMakeOneMenuLoad) {
  SwitchWorld w;
  w.loader->LoadMainMenu();  // the intro's
  w.StepSeconds(1.0f);       // the loader's own, 0.2 s after it started
  EXPECT_EQ(w.menuLoads, 1);
}

TEST(SceneLoaderManagerTest, TheWorldStartsInOrderAndTheReturnStopsTheHostFirst) {
  SwitchWorld w;
  w.loader->LoadMainMenu();
  w.Settle();
  w.screens->calls.clear();
  w.loader->StartGameWorld();
  EXPECT_EQ(w.loader->currentActiveScene, ActiveScene::GamePlay);
  EXPECT_TRUE(w.streamer->resetPending);
  EXPECT_EQ(w.screens->calls, (std::vector<std::string>{"HideStatsBar", "CloseBigMap", "ShowLoadingScreen"}));
  // Settle would not do here: its extra half second would run past the delayed game start that the
  // next checks time.
  w.StepUntil([&] { return !w.loader->processing; });
  EXPECT_FALSE(w.loader->MainMenuSceneHandle().IsValid());
  EXPECT_EQ(w.session->gamesStarted, 0);
  w.StepSeconds(0.15f);
  EXPECT_EQ(w.session->gamesStarted, 0);
  w.StepSeconds(0.1f);
  EXPECT_EQ(w.session->gamesStarted, 1);
  EXPECT_TRUE(w.screens->loadingScreenUp);  // streaming takes it down

  w.session->calls.clear();
  w.loader->LoadMainMenu();
  // No step lies between the request and this check, so the host has to stop inside the
  // LoadMainMenu call itself.
  EXPECT_EQ(w.session->calls, (std::vector<std::string>{"StopHost"}));
  EXPECT_EQ(w.menuLoads, 1);  // the host stops before the menu loads
  w.StepUntil([&] { return !w.loader->processing; });
  EXPECT_FALSE(w.loader->OpenWorldSceneHandle().IsValid());
  w.loader->StartGameWorld();
  w.Settle();
  EXPECT_EQ(w.session->gamesStarted, 2);
}

TEST(SceneLoaderManagerTest, AWorldThatDoesNotLoadLeavesThePlayerInTheMenu) {
  SwitchWorld w("terrain/0_0", "no-such-world");
  w.loader->LoadMainMenu();
  w.Settle();
  Engine::LogCapture log;
  w.loader->StartGameWorld();
  w.Settle();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "open-world scene did not load"));
  EXPECT_EQ(w.loader->currentActiveScene, ActiveScene::MainMenu);
  EXPECT_FALSE(w.screens->loadingScreenUp);
  EXPECT_EQ(w.session->gamesStarted, 0);
  EXPECT_NE(Engine::SceneManager::Of(w.world).GetSceneByName("Terrain_0_0"), nullptr);
  w.loader->StartGameWorld();  // the player may try again
  EXPECT_TRUE(w.loader->processing);
}

TEST(SceneLoaderManagerTest, AMenuThatDoesNotLoadIsLoggedAndHidesTheLoadingScreen) {
  SwitchWorld w("no-such-menu");
  Engine::LogCapture log;
  w.loader->LoadMainMenu();
  w.Settle();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "main-menu scene did not load"));
  // With no earlier scene to return to, the loader stays in Intro, while a failed world load ends
  // in MainMenu.
  EXPECT_EQ(w.loader->currentActiveScene, ActiveScene::Intro);
  EXPECT_FALSE(w.screens->loadingScreenUp);
}

}  // namespace
}  // namespace GameAssets::Scripts::Managers
