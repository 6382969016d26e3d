/*
 * Plays single launches of the rating prompt, each in a new world over a temporary folder. The
 * stored session count is set beforehand, so any launch number can be tried without playing the
 * earlier ones, and worlds that share a folder share the player's answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/services/LocalPlatformBackends.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/PreferenceStore.h"
#include "screens/ScreenWorld.h"
#include "screens/menus/ReviewRequestScreen.h"

namespace GameAssets::Scripts::Interface {
namespace {

// One launch: the interface manager counts it, then the menu scene's prompt starts.
struct LaunchWorld : Testing::ScreenWorld {
  ReviewRequestScreen* prompt = nullptr;
  // Not owned: the world's UrlOpener holds the backend, so this is valid only while the world
  // lives.
  Engine::FakeUrlBackend* urls = nullptr;

  LaunchWorld(const std::filesystem::path& folder, int32_t launch, bool agreed) {
    world.Service<Engine::StorageService>().SetRoot(folder);
    Engine::PreferenceStore& preferences = world.Service<Engine::StorageService>().Preferences();
    // One less than wanted, because Start() counts this launch itself. The preferences and the
    // backend must therefore be set before it.
    preferences.SetInt(InterfaceManager::kSessionsCountKey, launch - 1);
    if (agreed) preferences.SetBool(ReviewRequestScreen::kUserAgreedToRateKey, true);
    auto backend = std::make_unique<Engine::FakeUrlBackend>();
    urls = backend.get();
    world.Service<Engine::UrlOpener>().SetBackend(std::move(backend));
    world.Service<Engine::UrlOpener>().SetStorePageUrl("https://store.example/roadhaven");
    Start();
    prompt = MakeScreen<ReviewRequestScreen>("Review", false);
    world.Step(1.0f / 60);
  }
  bool AskedWithin(float seconds) {
    // Moves time forward, so calls add up: 0.9 s and then 0.2 s reach 1.1 s.
    world.StepSeconds(seconds, 1.0f / 60);
    return prompt->IsVisible();
  }
};

TEST(ReviewRequestScreenTest, ItAsksOnLaunchesThreeFiveSevenAndNineUnlessThePlayerAgreed) {
  for (int32_t launch = 1; launch <= 11; ++launch) {
    for (const bool agreed : {false, true}) {
      TempFolder data;
      LaunchWorld w(data.Path(), launch, agreed);
      ASSERT_EQ(w.manager->gameSessionsCount, launch);
      const bool expected = !agreed && (launch == 3 || launch == 5 || launch == 7 || launch == 9);
      EXPECT_FALSE(w.AskedWithin(0.9f)) << launch;  // a second of game time first
      EXPECT_EQ(w.AskedWithin(0.2f), expected) << launch << (agreed ? " agreed" : "");
    }
  }
}

TEST(ReviewRequestScreenTest, ItAsksOncePerProcessAndWaitsInGameTime) {
  TempFolder data;
  LaunchWorld w(data.Path(), 5, false);
  // At half speed 1.5 s is only 0.75 s of game time; 0.6 s more makes 1.05 s, just over the
  // second.
  w.world.GetTime().timeScale = 0.5f;
  EXPECT_FALSE(w.AskedWithin(1.5f));
  EXPECT_TRUE(w.AskedWithin(0.6f));
  w.prompt->UserGaveLowToRate();
  // Launch 5 would qualify again, so only the memory of having asked in this run keeps the prompt
  // away.
  w.prompt->ShowRateWindow(5);  // the menu scene starts again in this run
  EXPECT_FALSE(w.AskedWithin(3.0f));
}

TEST(ReviewRequestScreenTest, AgreeingOpensTheStoreAndStopsLaterPromptsWhileLowDoesNot) {
  TempFolder data;
  {
    LaunchWorld w(data.Path(), 3, false);
    ASSERT_TRUE(w.AskedWithin(1.1f));
    w.prompt->UserGaveLowToRate();
    EXPECT_FALSE(w.prompt->IsVisible());
    EXPECT_TRUE(w.urls->opened.empty());
  }
  {
    LaunchWorld w(data.Path(), 5, false);
    ASSERT_TRUE(w.AskedWithin(1.1f));  // a low rating asks again
    w.prompt->UserAgreedToRate();
    EXPECT_EQ(w.urls->opened, (std::vector<std::string>{"https://store.example/roadhaven"}));
  }
  LaunchWorld w(data.Path(), 7, false);
  // `agreed` was passed as false, so the answer can only come from what launch 5 stored. Launch 7
  // would otherwise ask.
  EXPECT_TRUE(w.prompt->_userAgreedToRate);
  EXPECT_FALSE(w.AskedWithin(2.0f));
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
