/*
 * Builds an overlay screen by hand in a small world with a recording audio manager, then checks
 * its panels, its fades and the loading flag that locks the buttons. The loading screen, open
 * overlay requests and the frame-rate check each hold that lock on their own, and the flag clears
 * when none of them is left. An OverlayWorld begins with the loading screen up, so a test of the
 * other locks closes it first. Timed effects advance in 0.05 s ticks and are checked a little
 * before and a little after they are due.
 */
#include <gtest/gtest.h>

#include "progress/world/SceneLoaderManager.h"
#include "screens/ScreenWorld.h"
#include "support/FakeAudioManager.h"
#include "ui/framework/OverlayScreen.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Testing::Child;
using Testing::ScreenWorld;

struct OverlayWorld : ScreenWorld {
  // A member initialiser runs before the constructor body, so the recorder is in place before
  // Start() and before the overlay makes its first audio call.
  FakeAudioManager* audio = Persistent<FakeAudioManager>("AudioManager");
  OverlayScreen* overlay = nullptr;

  OverlayWorld() {
    Start();
    // The children come before the component because the overlay sets itself up as it is added:
    // the tests see the loading screen raised without a single step. The child names are also the
    // paths that Up() looks for.
    Engine::GameObject& root = *Engine::GameObject::Create(world, "Overlay");
    Child(Child(root, "LoadingScreen"), "Art").AddComponent<Engine::Image>();
    Child(root, "LoadingOverlay");
    Child(root, "LoadingIcon");
    Child(root, "Fade").AddComponent<Engine::Image>();
    Child(root, "Damage").AddComponent<Engine::Image>();
    auto* made = root.AddComponent<OverlayScreen>();
    overlay = made;
  }
  bool Loading() const { return manager->loadingInProgress(); }
  bool Up(const char* panel) { return ui.IsActive(std::string("Overlay/") + panel); }
};

TEST(OverlayScreen, TheGameStartsBehindTheLoadingScreenWithTheFlagSetAndNoMusic) {
  OverlayWorld w;
  EXPECT_TRUE(w.Up("LoadingScreen"));
  EXPECT_FALSE(w.Up("LoadingOverlay"));
  EXPECT_FALSE(w.Up("LoadingIcon"));
  EXPECT_TRUE(w.Loading());
  // Comparing the whole list proves that no track was started either.
  EXPECT_EQ(w.audio->calls, std::vector<std::string>{"StopMusic"});
  EXPECT_FLOAT_EQ(w.overlay->FadeAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(w.overlay->DamageAlpha(), 0.0f);
}

TEST(OverlayScreen, DisableLoadingScreenFreesButtonsAtOnceAndHidesThePanelLater) {
  // The menu case has no scene loader at all, and the open-world case has one set to GamePlay.
  // That difference decides which track follows the loading screen.
  for (bool inGamePlay : {false, true}) {
    SCOPED_TRACE(inGamePlay ? "open world" : "menu");
    OverlayWorld w;
    if (inGamePlay)
      w.Persistent<Managers::SceneLoaderManager>("SceneLoader")->currentActiveScene = Managers::ActiveScene::GamePlay;
    // With game time at the paused scale, the delay can run out on schedule only if it is counted
    // in real time.
    w.world.GetTime().timeScale = InterfaceManager::kPausedTimeScale;
    w.overlay->normalStateArt = "Normal";
    w.overlay->evacuationCarArt = "TowTruck";
    // Switches away from the normal art first, so that its return after the panel hides can be
    // seen.
    w.overlay->SetLoadingScreenArt(LoadingScreenState::EvacuationState);
    w.overlay->DisableLoadingScreen(0.2f);
    EXPECT_FALSE(w.Loading()) << "buttons work again at once";
    EXPECT_TRUE(w.Up("LoadingScreen"));
    w.world.StepSeconds(0.15f, 0.05f);
    EXPECT_TRUE(w.Up("LoadingScreen"));
    // 0.15 s and 0.1 s make 0.25 s, one tick past the 0.2 s delay.
    w.world.StepSeconds(0.1f, 0.05f);
    EXPECT_FALSE(w.Up("LoadingScreen")) << "0.2 s of real time later";
    EXPECT_EQ(w.audio->calls.back(), inGamePlay ? "RandomTrack" : "IntroTrack");
    EXPECT_EQ(w.overlay->loadingScreen->sprite, "Normal");
    // Opaque for 0.3 s, then a 1 s fade from the fade colour.
    w.world.StepSeconds(0.3f, 0.05f);
    EXPECT_FLOAT_EQ(w.overlay->FadeAlpha(), 1.0f);
    w.world.StepSeconds(0.5f, 0.05f);
    // One tick of a 1 s fade changes alpha by 0.05, so a tolerance of 0.06 allows for being one
    // tick off.
    EXPECT_NEAR(w.overlay->FadeAlpha(), 0.5f, 0.06f);
    w.world.StepSeconds(0.6f, 0.05f);
    EXPECT_LE(w.overlay->FadeAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(w.overlay->fadeScreen->color.a, w.overlay->FadeAlpha());
  }
}

TEST(OverlayScreen, ButtonsStayLockedUnderTheLoadingScreenWhileOverlaysOpenAndClose) {
  OverlayWorld w;
  w.overlay->EnableLoadingOverlay();
  EXPECT_TRUE(w.Up("LoadingOverlay"));
  w.overlay->DisableLoadingOverlay();
  EXPECT_FALSE(w.Up("LoadingOverlay"));
  EXPECT_TRUE(w.Loading()) << "closing an overlay does not free buttons under the loading screen";

  w.overlay->DisableLoadingScreen(0);
  // Requests are counted: two opens and one close leave one, which keeps the panel and the lock.
  // The second close reaches zero and frees both.
  w.overlay->EnableLoadingOverlay();
  w.overlay->EnableLoadingOverlay();
  w.overlay->DisableLoadingOverlay();
  EXPECT_TRUE(w.Loading()) << "one overlay request is still open";
  EXPECT_TRUE(w.Up("LoadingOverlay"));
  w.overlay->DisableLoadingOverlay();
  EXPECT_FALSE(w.Loading());
  EXPECT_FALSE(w.Up("LoadingOverlay"));
  // The count must stop at zero. At -1 the next open would only bring it back to 0 and the buttons
  // would not lock.
  w.overlay->DisableLoadingOverlay();
  EXPECT_EQ(w.manager->OpenLoadingOverlays(), 0) << "an extra close opens nothing";

  w.manager->SetFrameRateCheckRunning(true);
  w.overlay->EnableLoadingOverlay();
  w.overlay->DisableLoadingOverlay();
  EXPECT_TRUE(w.Loading()) << "the frame-rate check keeps its own lock";
  w.manager->SetFrameRateCheckRunning(false);
  EXPECT_FALSE(w.Loading());
}

TEST(OverlayScreen, EachSavingIconCallHidesItOneSecondLaterTheFirstTimerWins) {
  OverlayWorld w;
  w.overlay->ShowLoadingIcon();
  w.world.StepSeconds(0.5f, 0.05f);
  w.overlay->ShowLoadingIcon();
  // The calls at 0 s and 0.5 s would end at 1.0 s and 1.5 s. At 0.95 s the icon is still up, and
  // at 1.05 s the first timer has hidden it.
  w.world.StepSeconds(0.45f, 0.05f);
  EXPECT_TRUE(w.Up("LoadingIcon"));
  w.world.StepSeconds(0.1f, 0.05f);
  EXPECT_FALSE(w.Up("LoadingIcon")) << "the first call's timer ended";
  w.overlay->ShowLoadingIcon();
  w.overlay->DisableLoadingIcon();
  EXPECT_FALSE(w.Up("LoadingIcon"));
}

TEST(OverlayScreen, FadesCancelEachOtherAndTheDamageFlashFadesInOneSecond) {
  OverlayWorld w;
  w.overlay->FadeIn();
  EXPECT_FLOAT_EQ(w.overlay->FadeAlpha(), 0.0f);
  w.world.StepSeconds(0.8f, 0.05f);
  // After 0.8 s alpha is about 0.5, which fits a hold of 0.3 s followed by half of a 1 s rise.
  EXPECT_NEAR(w.overlay->FadeAlpha(), 0.5f, 0.06f);
  w.overlay->FadeOut();
  EXPECT_FLOAT_EQ(w.overlay->FadeAlpha(), 1.0f);
  // Longer than the fade-out needs, so a fade-in that was still running would have time to raise
  // alpha again.
  w.world.StepSeconds(2.0f, 0.05f);
  EXPECT_LE(w.overlay->FadeAlpha(), 0.0f) << "the fade-in did not pull it back up";

  w.overlay->ShowDamageEffect();
  EXPECT_FLOAT_EQ(w.overlay->damageEffect->color.a, 1.0f);
  EXPECT_FLOAT_EQ(w.overlay->damageEffect->color.r, w.overlay->damageColor.r);
  w.world.StepSeconds(0.5f, 0.05f);
  EXPECT_NEAR(w.overlay->DamageAlpha(), 0.5f, 0.06f);
  w.world.StepSeconds(0.6f, 0.05f);
  // The last tick may carry alpha slightly below zero, so the end value is kept and compared with
  // itself later instead of with an exact 0.
  const float after = w.overlay->DamageAlpha();
  EXPECT_LE(after, 0.0f);
  w.world.StepSeconds(0.5f, 0.05f);
  EXPECT_FLOAT_EQ(w.overlay->DamageAlpha(), after) << "the flash stopped";
}

TEST(OverlayScreen, LoadingArtByStateAndAnUnknownStateKeepsIt) {
  OverlayWorld w;
  w.overlay->normalStateArt = "Normal";
  w.overlay->emergencyCarArt = "Ambulance";
  w.overlay->evacuationCarArt = "TowTruck";
  // The order matters: the unknown state 7 follows the evacuation state, so keeping the art means
  // that "TowTruck" is still there.
  const struct {
    LoadingScreenState state;
    const char* art;
  } cases[] = {{LoadingScreenState::EmergencyState, "Ambulance"},
               {LoadingScreenState::EvacuationState, "TowTruck"},
               {static_cast<LoadingScreenState>(7), "TowTruck"},
               {LoadingScreenState::NormalState, "Normal"}};
  for (const auto& c : cases) {
    w.overlay->SetLoadingScreenArt(c.state);
    EXPECT_EQ(w.overlay->loadingScreen->sprite, c.art);
  }
}

TEST(OverlayScreen, ASecondOverlayDestroysItselfAndLeavesTheFirstAlone) {
  OverlayWorld w;
  // Lowers the flag first; if the duplicate ran the normal start-up, it would raise it again and
  // the last check would notice.
  w.overlay->DisableLoadingScreen(0);
  auto* second = Engine::GameObject::Create(w.world, "Overlay2")->AddComponent<OverlayScreen>();
  // The duplicate is gone after this step, so `second` must not be dereferenced from here on.
  w.world.Step(0.02f);
  EXPECT_EQ(OverlayScreen::Instance(), w.overlay);
  EXPECT_EQ(w.world.Single<Progress::ILoadingIconView>(), w.overlay) << "the profile's saves show its icon";
  EXPECT_EQ(w.world.Find("Overlay2"), nullptr);
  EXPECT_FALSE(w.Loading()) << "the duplicate did not raise the loading screen";
  (void)second;
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
