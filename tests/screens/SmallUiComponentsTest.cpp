/*
 * Tests small UI components one at a time, mostly on objects built in the test. The effects are
 * configured on an inactive object and then activated, because enabling is when they take their
 * starting state from the fields. Slowing the time scale before a step shows which clock a
 * component follows: the stars wait in game time, while the pulse and the slide run on real time.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Toggle.h"
#include "screens/ScreenWorld.h"
#include "support/FakeAudioManager.h"
#include "ui/framework/BestRankUi.h"
#include "ui/framework/ButtonController.h"
#include "ui/framework/IntSuffixExtension.h"
#include "ui/framework/UiPointEffect.h"
#include "ui/framework/UiPulseEffect.h"
#include "ui/framework/UiSlideInEffect.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Testing::Child;
using Testing::ScreenWorld;

// The last two digits decide before the last one: 111 and 1013 end in 11 and 13 and take "th",
// while 101 takes "st". A negative number keeps its sign and takes the suffix of its size.
TEST(IntSuffixExtension, OrdinalSuffixes) {
  const struct {
    int32_t num;
    const char* text;
  } cases[] = {{0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},       {4, "4th"},
               {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"},     {22, "22nd"},
               {101, "101st"}, {111, "111th"}, {112, "112th"}, {1013, "1013th"}, {-1, "-1st"}};
  for (const auto& c : cases) EXPECT_EQ(IntSuffixExtension::DisplayWithSuffix(c.num), c.text);
}

struct StarsWorld : ScreenWorld {
  BestRankUi* rank = nullptr;
  StarsWorld() {
    Engine::GameObject& root = *Engine::GameObject::Create(world, "Rank");
    rank = root.AddComponent<BestRankUi>();
    rank->star1 = &Child(root, "Star1");
    rank->star2 = &Child(root, "Star2");
    rank->star3 = &Child(root, "Star3");
  }
  // Draws the three stars as text, so that two lit stars read "**." in a failure message.
  std::string Stars() {
    std::string s;
    for (const char* star : {"Rank/Star1", "Rank/Star2", "Rank/Star3"}) s += ui.IsActive(star) ? '*' : '.';
    return s;
  }
};

TEST(BestRankUi, StarsStepInGameTime) {
  const struct {
    int32_t place;
    const char* afterOne;  // after one wait of game time
    // Places 1, 2 and 3 earn three, two and one stars; a place outside that range earns none.
    const char* atEnd;
  } cases[] = {{1, "*..", "***"}, {2, "*..", "**."}, {3, "*..", "*.."}, {0, "...", "..."}, {4, "...", "..."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    StarsWorld w;
    // Star 1 stays on while the others are switched off, so the check during the slow clock has a
    // known start.
    w.rank->star2->SetActive(false);
    w.rank->star3->SetActive(false);
    w.rank->SetTopRank(c.place, 0.3f);
    // Under a slowed game clock, a second of real time moves the stars by nothing.
    w.world.GetTime().timeScale = 0.01f;
    // One real second at a scale of 0.01 is only 0.01 s of game time, far short of the 0.3 s wait.
    w.world.StepSeconds(1.0f, 0.1f);
    if (c.place >= 1 && c.place <= 3) {
      EXPECT_EQ(w.Stars(), "*..") << "star 1 was on from before";
    }
    w.world.GetTime().timeScale = 1.0f;
    // Brings game time to about 0.32 s, just past one wait and well before the second.
    w.world.StepSeconds(0.31f, 0.01f);
    EXPECT_EQ(w.Stars(), c.afterOne);
    // Brings the total to about 0.94 s, past three waits of 0.3 s, so the last star has had its
    // turn.
    w.world.StepSeconds(0.62f, 0.01f);
    EXPECT_EQ(w.Stars(), c.atEnd) << "about 0.9 s of game time";
  }
}

TEST(ButtonController, ClicksAndToggleChangesPlayTheClickSoundAndTheMarkerFollowsSelection) {
  ScreenWorld w;
  auto* audio = w.Persistent<FakeAudioManager>("AudioManager");
  Engine::GameObject& button = *Engine::GameObject::Create(w.world, "Button");
  button.AddComponent<Engine::Button>();
  auto* controller = button.AddComponent<ButtonController>();
  // The marker is assigned before the first step because the controller hides it when it starts.
  controller->selected = &Child(button, "Selected");
  Engine::GameObject& toggleObject = *Engine::GameObject::Create(w.world, "Toggle");
  auto* toggle = toggleObject.AddComponent<Engine::Toggle>();
  toggleObject.AddComponent<ButtonController>();
  w.world.Step(0.02f);
  EXPECT_FALSE(w.ui.IsActive("Button/Selected")) << "hidden when the button starts";

  button.GetComponent<Engine::Button>()->Press();
  // The toggle starts on, so this is a change and so is the next call; the repeated true changes
  // nothing. With the press, that makes three sounds.
  toggle->SetIsOn(false);
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  EXPECT_EQ(audio->Count("Click"), 3u) << "one per click and per change of value";
  controller->ButtonIsSelected(true);
  EXPECT_TRUE(w.ui.IsActive("Button/Selected"));
  controller->ButtonIsInteractable(false);
  EXPECT_TRUE(w.ui.IsInteractable("Button")) << "the controller leaves the button's own flag alone";

  // Covers two ways of removal: the toggle goes with its whole object, while the button loses only
  // its controller and must still accept a press without a sound.
  Engine::Destroy(&toggleObject.GetComponent<ButtonController>()->GetGameObject());
  w.world.Step(0.02f);
  Engine::DestroyImmediate(controller);
  button.GetComponent<Engine::Button>()->Press();
  EXPECT_EQ(audio->Count("Click"), 3u) << "handlers removed with the controller";
}

TEST(UiPulseEffect, PulsesTowardsEachEndAndFlipsNearIt) {
  ScreenWorld w;
  Engine::GameObject& image = *Engine::GameObject::Create(w.world, "Image");
  // Stays inactive until the transform and both scales are set, since enabling applies fromScale
  // at once.
  image.SetActive(false);
  auto* pulse = image.AddComponent<UiPulseEffect>();
  pulse->imageTransform = &image.GetTransform();
  pulse->fromScale = Engine::Vector3::one;
  pulse->toScale = Engine::Vector3(2, 2, 2);
  image.SetActive(true);
  EXPECT_EQ(image.GetTransform().LocalScale(), Engine::Vector3::one);
  w.world.GetTime().timeScale = InterfaceManager::kPausedTimeScale;
  w.world.Step(0.1f);
  // The scale gains 0.35 of the distance from 1 to 2 in 0.1 s, although game time is all but
  // stopped.
  EXPECT_NEAR(image.GetTransform().LocalScale().x, 1.35f, 1e-4f) << "real time x speed towards the far end";
  bool flipped = false;
  // The loop ends on the very frame of the flip, so the distance below is measured there; 200
  // frames keep a pulse that never flips from hanging the test.
  for (int i = 0; i < 200 && !flipped; ++i) {
    w.world.Step(0.05f);
    flipped = pulse->PulsingIn();
  }
  EXPECT_TRUE(flipped);
  EXPECT_LT(Engine::Vector3::Distance(image.GetTransform().LocalScale(), pulse->toScale), 0.2f);

  // Ends within 0.2 of each other: the direction flips every frame, the scale never moves.
  pulse->toScale = Engine::Vector3(1.1f, 1.0f, 1.0f);
  // Disabling and enabling resets both the scale and the direction. The first frame below reads
  // true only because the pulse begins outward again.
  image.SetActive(false);
  image.SetActive(true);
  for (int frame = 0; frame < 4; ++frame) {
    w.world.Step(0.05f);
    EXPECT_EQ(pulse->PulsingIn(), frame % 2 == 0);
    EXPECT_EQ(image.GetTransform().LocalScale(), Engine::Vector3::one);
  }
}

TEST(UiPointEffect, MovesOutFasterThanBackAndFlipsWithinOneUnit) {
  ScreenWorld w;
  Engine::GameObject& image = *Engine::GameObject::Create(w.world, "Pointer");
  image.SetActive(false);
  auto* point = image.AddComponent<UiPointEffect>();
  point->imageTransform = &image.GetTransform();
  point->fromPosition = Engine::Vector3(100, 0, 0);
  point->toPosition = Engine::Vector3(100, 40, 0);
  image.SetActive(true);
  EXPECT_EQ(image.GetTransform().LocalPosition(), point->fromPosition);
  int outFrames = 0, backFrames = 0;
  // Counts the frames of each leg with equal steps, so the two counts compare speeds directly. The
  // limit of 2000 frames stops the loop if the direction never changes.
  for (int i = 0; i < 2000 && !point->MovingIn(); ++i, ++outFrames) w.world.Step(0.01f);
  ASSERT_TRUE(point->MovingIn());
  EXPECT_LE(Engine::Vector3::Distance(image.GetTransform().LocalPosition(), point->toPosition), 1.0f);
  for (int i = 0; i < 2000 && point->MovingIn(); ++i, ++backFrames) w.world.Step(0.01f);
  ASSERT_FALSE(point->MovingIn());
  EXPECT_LT(outFrames, backFrames) << "the outward move is 20 per cent faster";
  // The ends lie 100 and about 107.7 from the origin. The pointer is back within one unit of its
  // start, so its length must be within one of 100.
  EXPECT_NEAR(image.GetTransform().LocalPosition().magnitude(), 100.0f, 1.0f) << "along the arc";
}

TEST(UiSlideInEffect, SlidesInOnEnableAndSitsAtItsPlaceWhenDisabled) {
  ScreenWorld w;
  Engine::Screen::Of(w.world).SetResolution(1000, 600);
  Engine::GameObject& element = *Engine::GameObject::Create(w.world, "Banner");
  element.SetActive(false);
  Engine::RectTransform& rect = Engine::RectTransform::Ensure(element);
  rect.SetAnchoredPosition({20, 30});
  auto* slide = element.AddComponent<UiSlideInEffect>();
  slide->slideType = SlideType::FromBottom;
  slide->activeFor = 0.5f;
  element.SetActive(true);
  // The resting y of 30 minus the screen height of 600 gives -570; x is untouched.
  EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(20, -570)) << "a screen height below";
  w.world.GetTime().timeScale = InterfaceManager::kPausedTimeScale;
  w.world.Step(0.25f);
  // Half of the 0.5 s has passed, so half of the 600 units is covered: -570 + 300 = -270.
  EXPECT_NEAR(rect.AnchoredPosition().y, -270.0f, 1e-3f) << "half way on the straight curve, in real time";
  // The total of 0.55 s overshoots the duration, and the element must land exactly on its place,
  // not beyond it.
  w.world.Step(0.3f);
  EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(20, 30));
  element.SetActive(false);
  EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(20, 30));

  // With activeFor 0 it stays off screen until disabled.
  slide->activeFor = 0;
  // A fresh calculation for the left side would give -980 and 30, so the old position below shows
  // that the new side is not picked up.
  slide->slideType = SlideType::FromLeft;
  element.SetActive(true);
  EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(20, -570)) << "prepared once, on the first enable";
  w.world.StepFrames(5, 0.1f);
  EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(20, -570));
  element.SetActive(false);
  EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(20, 30));
}

TEST(UiSlideInEffect, OffScreenPositionBySideAndCustomOffset) {
  const struct {
    SlideType type;
    bool customX, customY;
    Engine::Vector2 offscreen;
  } cases[] = {
      {SlideType::FromBottom, false, false, {20, -570}}, {SlideType::FromTop, false, false, {20, 630}},
      {SlideType::FromLeft, false, false, {-980, 30}},   {SlideType::FromRight, false, false, {1020, 30}},
      {SlideType::FromTop, false, true, {20, 80}},       {SlideType::FromRight, true, true, {70, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ScreenWorld w;
    Engine::Screen::Of(w.world).SetResolution(1000, 600);
    Engine::GameObject& element = *Engine::GameObject::Create(w.world, "Banner");
    element.SetActive(false);
    Engine::RectTransform::Ensure(element).SetAnchoredPosition({20, 30});
    auto* slide = element.AddComponent<UiSlideInEffect>();
    slide->slideType = c.type;
    slide->useCustomX = c.customX;
    slide->useCustomY = c.customY;
    // The offset is set in every case, so the first four also prove that it is ignored while both
    // flags are off.
    slide->customOffset = {50, 50};
    element.SetActive(true);
    EXPECT_EQ(slide->offscreenPosition, c.offscreen);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
