/*
 * Loads the game's content into a test world, instantiates screen templates by name and checks
 * that their components work with the interface manager. The fixture creates the audio fake first,
 * then loads the content, then adds the manager. Tests then make templates, call their components,
 * step the world by hand and read the result through object paths.
 */
#include <gtest/gtest.h>

#include "app/HeadlessGameStart.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "progress/save/DataHolder.h"
#include "screens/ScreenWorld.h"
#include "support/FakeAudioManager.h"
#include "support/FakePlayerManager.h"
#include "ui/framework/NotificationMessageUi.h"
#include "ui/framework/NotificationUi.h"
#include "ui/framework/OverlayScreen.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Testing::ScreenWorld;

// The shipped screen templates, made the way the game makes its persistent objects.
struct ShippedScreens : ScreenWorld {
  // This initializer runs after the base world is built and before the constructor body, so the
  // audio object exists before the content and the manager.
  FakeAudioManager* audio = Persistent<FakeAudioManager>("AudioManager");
  ShippedScreens() {
    const Engine::ContentReport report = Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    EXPECT_TRUE(report.Clean()) << report.ToString();
    // Start() is not called here: it would build its own stats bar, whereas these tests take
    // theirs from the template.
    manager = Persistent<InterfaceManager>("InterfaceManager");
  }
  // Gives the new object the template's name, because the tests address objects by paths such as
  // "OverlayScreen/Fade".
  Engine::GameObject& Make(const char* name) {
    Engine::Template* t = world.Service<Engine::ContentStore>().FindTemplate(name);
    EXPECT_NE(t, nullptr) << name;
    Engine::GameObject* made = t->Instantiate();
    made->SetName(name);
    return *made;
  }
};

TEST(ShippedScreenTemplates, TheOverlayStartsBehindTheLoadingScreenAndLetsGo) {
  ShippedScreens w;
  Engine::LogCapture log;
  w.Make("OverlayScreen");
  OverlayScreen* overlay = OverlayScreen::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(w.ui.IsActive("OverlayScreen/LoadingScreen"));
  EXPECT_EQ(w.ui.Find("OverlayScreen/LoadingScreen/Art").GetComponent<Engine::Image>()->sprite, "loading_normal");
  EXPECT_TRUE(w.manager->loadingInProgress());
  overlay->DisableLoadingScreen(0.2f);
  // Forty steps of 0.05 leave ample room for the 0.2 passed above.
  w.world.StepSeconds(2.0f, 0.05f);
  EXPECT_FALSE(w.ui.IsActive("OverlayScreen/LoadingScreen"));
  EXPECT_LE(overlay->FadeAlpha(), 0.0f);
  EXPECT_LE(w.ui.Find("OverlayScreen/Fade").GetComponent<Engine::Image>()->color.a, 0.0f);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST(ShippedScreenTemplates, ToastsAndWarningsComeFromTheirTemplates) {
  ShippedScreens w;
  Engine::GameObject& root = w.Make("Notifications");
  NotificationUi* toasts = root.GetComponent<NotificationUi>();
  ASSERT_NE(toasts, nullptr);
  toasts->ShowNotification(true, 1500, NotificationLabelType::None, "cash_icon", false);
  toasts->ShowWarning(NotificationLabelType::NoFuel);
  // The amount 1500 gets a plus sign and a space between thousands.
  EXPECT_EQ(w.ui.ReadText("Notifications/Messages/NotificationToast/Value"), "+ 1 500");
  EXPECT_EQ(toasts->messages[0]->icon->sprite, "cash_icon");
  w.world.StepSeconds(4.2f, 0.1f);
  EXPECT_TRUE(toasts->messages.empty());
  EXPECT_TRUE(toasts->warnings.empty());
}

TEST(ShippedScreenTemplates, TheStatsBarAndTwoStackedScreens) {
  ShippedScreens w;
  auto* player = w.Persistent<FakePlayerManager>("PlayerManager");
  auto* progress = w.Persistent<Progress::DataHolder>("DataHolder");
  // Health and cash are set before the bar is made; a health of 3 is low enough to light the
  // warning checked below.
  player->hp = 3;
  progress->playerCash = 12345;
  w.Make("StatsBar");
  ASSERT_NE(UserInfoPanel::Instance(), nullptr);
  EXPECT_FALSE(w.ui.IsActive("StatsBar/Info"));

  Engine::GameObject& a = w.Make("ScreenTemplate");
  // Both screens come from one template, so each needs its own name for its paths to be distinct.
  a.SetName("A");
  auto* first = a.GetComponent<ScreenBase>();
  first->showPlayerInfo = true;
  Engine::GameObject& b = w.Make("ScreenTemplate");
  b.SetName("B");
  auto* second = b.GetComponent<ScreenBase>();
  second->stopTime = true;
  EXPECT_FALSE(w.ui.IsActive("A/Window")) << "screens are made closed";

  first->Show();
  EXPECT_TRUE(w.ui.IsActive("StatsBar/Info"));
  EXPECT_EQ(w.ui.ReadText("StatsBar/Info/Cash"), "12 345");
  EXPECT_TRUE(w.ui.IsActive("StatsBar/Info/Health/Warning"));
  second->Show();
  EXPECT_FALSE(w.ui.IsInteractable("A/Window/Close"));
  EXPECT_TRUE(w.ui.IsInteractable("B/Window/Close"));
  EXPECT_FLOAT_EQ(w.world.GetTime().timeScale, InterfaceManager::kPausedTimeScale);
  // The top screen sorts at 50 and the lowest at 10, whatever order they were made in.
  EXPECT_EQ(second->canvas->sortingOrder, 50);
  EXPECT_EQ(first->canvas->sortingOrder, 10);
  second->Hide();
  first->Hide();
  EXPECT_FALSE(w.ui.IsActive("StatsBar/Info"));
  // Two openings give two sounds; the two closings add none under this name.
  EXPECT_EQ(w.audio->Count("OpenWindow"), 2u);
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
