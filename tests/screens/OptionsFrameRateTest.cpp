#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/storage/TempFolder.h"
#include "progress/options/OptionsValues.h"
#include "progress/save/GameData.h"
#include "progress/world/IFpsCheckUp.h"
#include "screens/menus/FrameRateCounter.h"
#include "screens/menus/OptionsScreen.h"
#include "support/WalletWorld.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Interface {
namespace {

constexpr float kFrame = 1.0f / 60;

// The game with a device whose frame time the test decides: `rateAt(level)` is the frames per
// second it draws at each quality level.
struct FrameRateTest : ::testing::Test {
  TempFolder data;
  std::filesystem::path folder = data.Path();
  std::unique_ptr<WalletWorld> w;
  OptionsScreen* options = nullptr;
  std::function<float(int32_t)> rateAt = [](int32_t) { return 30.0f; };

  void Start() {
    w.reset();
    w = std::make_unique<WalletWorld>(folder);
    options = OptionsScreen::Instance();
    ASSERT_NE(options, nullptr);
    options->frameSeconds = [this] { return 1.0f / rateAt(Engine::GraphicsSettings::Of(w->world).QualityLevel()); };
  }
  int32_t Level() { return Engine::GraphicsSettings::Of(w->world).QualityLevel(); }
  double Now() { return w->world.GetTime().realtimeSinceStartup; }
  bool LockShown() { return w->ui.IsActive("FpsCheckLockPanel"); }
  std::string Progress() { return w->ui.ReadText("FpsCheckLockPanel/Progress"); }
  // As world streaming starts the check at a world entry.
  void StartCheck() {
    Managers::IFpsCheckUp* check = Managers::IFpsCheckUp::Instance();
    ASSERT_EQ(check, options);
    ASSERT_FALSE(check->FpsCheckUpDone());
    check->HoldInputForFpsCheckUp();
    check->RunFpsCheckUp();
  }
};

TEST(FrameRateCounterTest, TheAverageCountsEmptySlotsAsZeroAndRoundsHalvesToEven) {
  EXPECT_EQ(FrameRateCounter::Round(2.5f), 2);
  EXPECT_EQ(FrameRateCounter::Round(3.5f), 4);
  EXPECT_EQ(FrameRateCounter::Round(29.4f), 29);
  FrameRateCounter counter;
  counter.Sample(1.0f / 45);
  for (int update = 1; update <= 9; ++update) EXPECT_EQ(counter.Update(), 5 * update) << update;
  EXPECT_EQ(counter.NextSlot(), 0);
  // The tenth sample replaces the first: one slow frame moves the average by a ninth of its drop.
  counter.Sample(1.0f / 18);
  EXPECT_EQ(counter.Update(), 42);  // (18 + 8 x 45) / 9
  counter.Sample(0);                // a frame of no time keeps the last sample
  EXPECT_FLOAT_EQ(counter.LastSample(), 18);
}

// The Part's two devices: one that holds 30 frames a second everywhere, one that falls to 20 from
// level 1 on. Each ends at its level after its stated real time, locked until the finish.
TEST_F(FrameRateTest, TheCheckSettlesOnTheHighestLevelThatHoldsTheLimit) {
  struct Device {
    const char* name;
    float rateFromLevelOne;
    int32_t level;
    double seconds;
  };
  for (const Device& device : {Device{"holds every level", 30, 3, 14.5}, Device{"fails at once", 20, 1, 5.5}}) {
    SCOPED_TRACE(device.name);
    TempFolder install;  // each device a fresh installation
    folder = install.Path();
    rateAt = [&device](int32_t level) { return level >= 1 ? device.rateFromLevelOne : 30.0f; };
    Start();
    w->Step(1.0f);  // the counter has nine samples
    StartCheck();
    const double started = Now();
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Progress(), "5%");
    double finished = -1;
    for (int frame = 0; frame < 30 * 60 && finished < 0; ++frame) {
      ASSERT_TRUE(LockShown());
      ASSERT_TRUE(InterfaceManager::LoadingNow());
      w->world.Step(kFrame);
      if (options->FpsCheckUpDone()) finished = Now();
    }
    EXPECT_NEAR(finished - started, device.seconds, 2 * kFrame);
    EXPECT_EQ(Level(), device.level);
    EXPECT_EQ(Progress(), "100%");
    EXPECT_FLOAT_EQ(w->ui.Fill("FpsCheckLockPanel/Bar/Fill"), 1.0f);
    EXPECT_FALSE(LockShown());
    EXPECT_FALSE(InterfaceManager::LoadingNow());
    EXPECT_TRUE(Progress::GameData::GetFpsCheckUpState());
    EXPECT_EQ(Progress::GameData::GetQualitySettingsLevel(-1), device.level);
    w.reset();
  }
}

// The check holds its own loading flag: an overlay that closes meanwhile frees nothing, and the
// finish frees only the check's flag.
TEST_F(FrameRateTest, TheCheckReleasesOnlyTheLockItTook) {
  Start();
  StartCheck();
  InterfaceManager* manager = InterfaceManager::Instance();
  manager->OpenLoadingOverlay();
  w->Step(2);
  manager->CloseLoadingOverlay();
  EXPECT_TRUE(InterfaceManager::LoadingNow());
  manager->OpenLoadingOverlay();
  w->Step(15);
  ASSERT_TRUE(options->FpsCheckUpDone());
  EXPECT_TRUE(InterfaceManager::LoadingNow());  // the overlay still open
  manager->CloseLoadingOverlay();
  EXPECT_FALSE(InterfaceManager::LoadingNow());
}

TEST_F(FrameRateTest, ACheckCutShortRunsAgainFromItsStartAndAFinishedOneNever) {
  Start();
  StartCheck();
  w->Step(6);
  EXPECT_EQ(Level(), 2);
  Start();  // the game closed during the check and started again
  EXPECT_FALSE(LockShown());
  EXPECT_FALSE(InterfaceManager::LoadingNow());
  StartCheck();
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(Progress(), "5%");
  EXPECT_TRUE(LockShown());
  w->Step(15);
  ASSERT_TRUE(options->FpsCheckUpDone());
  Start();
  EXPECT_TRUE(Managers::IFpsCheckUp::Instance()->FpsCheckUpDone());
  EXPECT_EQ(Level(), 3);  // the check's level, as stored
}

// Nine samples, one every 0.1 s of real time (also while the open screen stops the game's time);
// the label only changes while the screen is open.
TEST_F(FrameRateTest, TheCounterAveragesTheLastNineTenthsAndWritesOnlyWhileOpen) {
  rateAt = [](int32_t) { return 45.0f; };
  Start();
  const std::string closedText = w->ui.ReadText("OptionsScreen/Window/FpsCounter");
  w->Step(0.45f);
  const float early = options->Values().fps;
  EXPECT_GE(early, 15);  // three to five samples in, the empty slots pull it down
  EXPECT_LE(early, 25);
  w->Step(1);
  EXPECT_EQ(options->Values().fps, 45);
  EXPECT_EQ(w->ui.ReadText("OptionsScreen/Window/FpsCounter"), closedText);
  options->Show();
  w->Step(0.25f);
  EXPECT_EQ(w->ui.ReadText("OptionsScreen/Window/FpsCounter"), "FPS : 45");
  options->Hide();
  rateAt = [](int32_t) { return 30.0f; };
  w->Step(1.5f);
  EXPECT_EQ(options->Values().fps, 30);
  EXPECT_EQ(w->ui.ReadText("OptionsScreen/Window/FpsCounter"), "FPS : 45");
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
