/*
 * Drives screens through Show and Hide and checks the state they share in the interface manager:
 * the list of open screens, sorting order, input, selection, time scale, world sound and the stats
 * bar. Most tests build a world, add audio or input objects, call Start and only then make
 * screens, since Start creates the manager and bar the screens rely on. Time moves only when a
 * test steps the world. The remaining tests cover the launch counter kept in the preference store,
 * buttons that open registered screens, and panels that work without a manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "screens/ScreenWorld.h"
#include "support/FakeAudioManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/framework/ScreenInstanceButton.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/framework/UiPanelBase.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Testing::ScreenWorld;

// Reads the latest recorded volume of the "World" mixer parameter, or 0 when nothing was recorded.
// A result of 0 can therefore mean either full volume or no event yet, so the caller checks for
// -80 before it checks for a return to 0.
float WorldVolume(Engine::World& world) {
  const Engine::AudioEvent* e =
      Engine::Audio::Of(world).Recorder()->Last(Engine::AudioEvent::Kind::MixerVolume, "World");
  return e ? e->volume : 0.0f;
}

TEST(ScreenFramework, ANonStoppingScreenThenAStoppingOneClosedInBothOrders) {
  ScreenWorld w;
  // The real audio manager is used here instead of the fake, so muting shows up as mixer events in
  // the recorder.
  w.Persistent<Audio::AudioManager>("AudioManager");
  w.Persistent<Input::PlayerInputManager>("PlayerInputManager");
  w.Start();
  ScreenBase* a = w.MakeScreen("A", /*stopTime=*/false, /*showPlayerInfo=*/true);
  ScreenBase* b = w.MakeScreen("B", /*stopTime=*/true);
  Engine::EventSystem& events = Engine::EventSystem::Of(w.world);
  const auto* recorder = Engine::Audio::Of(w.world).Recorder();
  EXPECT_FALSE(w.ui.IsActive("A/Window"));
  EXPECT_FALSE(a->canvas->Enabled());

  // Both rounds reuse the same two screens, so the second also proves that the first left nothing
  // behind in the manager or on the canvases.
  for (bool closeTopFirst : {true, false}) {
    SCOPED_TRACE(closeTopFirst ? "top closed first" : "lower closed first");
    a->Show();
    EXPECT_FLOAT_EQ(w.TimeScale(), 1.0f);
    // A lone screen is also the top one, so it gets 50 and not the 10 where lower screens begin.
    EXPECT_EQ(ScreenWorld::Order(*a), 50);
    EXPECT_TRUE(w.Interactable("A"));
    EXPECT_EQ(events.CurrentSelectedGameObject(), &w.ui.Find("A/Window/First"));
    EXPECT_FLOAT_EQ(WorldVolume(w.world), -80.0f);
    EXPECT_TRUE(w.ui.IsActive("StatsBar/Info"));
    const double before = w.world.GetTime().time;
    w.world.StepSeconds(1.0f);
    EXPECT_NEAR(w.world.GetTime().time - before, 1.0, 1e-3);

    b->Show();
    EXPECT_FLOAT_EQ(w.TimeScale(), InterfaceManager::kPausedTimeScale);
    EXPECT_TRUE(w.manager->timePaused);
    EXPECT_EQ(ScreenWorld::Order(*b), 50);
    EXPECT_EQ(ScreenWorld::Order(*a), 10);
    EXPECT_FALSE(w.Interactable("A"));
    EXPECT_TRUE(w.Interactable("B"));
    EXPECT_EQ(events.CurrentSelectedGameObject(), &w.ui.Find("B/Window/First"));
    // The bar follows the wish of the top screen only: A asked for it, but B was made with
    // showPlayerInfo left false.
    EXPECT_FALSE(w.ui.IsActive("StatsBar/Info")) << "the top screen does not want the bar";
    const double paused = w.world.GetTime().time;
    w.world.StepSeconds(1.0f);
    // The bound is small but not zero, so a paused scale that still lets game time creep is
    // accepted.
    EXPECT_LT(w.world.GetTime().time - paused, 1e-5);

    if (closeTopFirst) {
      // Closing the top screen hands everything back to A: order, input, selection, the bar and
      // running time.
      b->Hide();
      EXPECT_FLOAT_EQ(w.TimeScale(), 1.0f);
      EXPECT_FALSE(w.manager->timePaused);
      EXPECT_EQ(ScreenWorld::Order(*a), 50);
      EXPECT_TRUE(w.Interactable("A"));
      EXPECT_EQ(events.CurrentSelectedGameObject(), &w.ui.Find("A/Window/First"));
      EXPECT_TRUE(w.ui.IsActive("StatsBar/Info"));
      a->Hide();
    } else {
      // Closing the lower screen must not disturb the top one. Time stays paused because the
      // remaining screen is the one that stops it.
      a->Hide();
      EXPECT_EQ(ScreenWorld::Order(*b), 50);
      EXPECT_TRUE(w.Interactable("B"));
      EXPECT_FLOAT_EQ(w.TimeScale(), InterfaceManager::kPausedTimeScale) << "B still stops time";
      b->Hide();
    }
    EXPECT_FALSE(w.manager->HasActiveUi());
    EXPECT_FLOAT_EQ(w.TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(WorldVolume(w.world), 0.0f);
    EXPECT_FALSE(w.ui.IsActive("StatsBar/Info"));
    EXPECT_FALSE(a->canvas->Enabled());
    EXPECT_FALSE(b->canvas->Enabled());
  }
  // Two rounds with two openings each make four sounds.
  EXPECT_EQ(recorder->Count(Engine::AudioEvent::Kind::PlayOneShot, "OpenWindow"), 4u);
}

TEST(ScreenFramework, AFirstSelectionOnAnInputFieldOpensItForTyping) {
  ScreenWorld w;
  w.Persistent<FakeAudioManager>("AudioManager");
  auto* input = w.Persistent<Input::PlayerInputManager>("PlayerInputManager");
  w.Start();
  ScreenBase* login = w.MakeScreen("Login", false);
  // The field goes inside the screen's own window object, so it is found under
  // "Login/Window/Name".
  Engine::GameObject& name = Testing::Child(*login->screenObject, "Name");
  Engine::RectTransform::Ensure(name);
  auto* field = name.AddComponent<Engine::InputField>();
  field->textComponent = &Testing::TextChild(name, "Text");
  // Replaces the "First" button that MakeScreen had set. This has to happen before Show, which is
  // what applies the first selection.
  login->firstButtonSelection = &name;
  login->Show();
  // The input manager and the event system each report a selection, and both must agree on the
  // field.
  EXPECT_EQ(input->Selected(), &name);
  EXPECT_EQ(Engine::EventSystem::Of(w.world).CurrentSelectedGameObject(), &name);
  EXPECT_TRUE(field->IsFocused());
  // Type returns the number of characters entered, five for "Racer". No click comes first, so the
  // focus from Show is enough.
  EXPECT_EQ(w.ui.Type("Login/Window/Name", "Racer"), 5);
  EXPECT_EQ(w.ui.InputText("Login/Window/Name"), "Racer");
}

TEST(ScreenFramework, EdgeCases) {
  // A case is a name for the failure trace and a body that receives a started world and its audio
  // fake.
  struct Case {
    const char* name;
    std::function<void(ScreenWorld&, FakeAudioManager&)> run;
  };
  const Case cases[] = {
      {"Show on an open screen and Hide on a closed one change nothing",
       [](ScreenWorld& w, FakeAudioManager& audio) {
         ScreenBase* s = w.MakeScreen("S", false);
         int opened = 0, closed = 0;
         s->OnOpenCallback.Add([&] { ++opened; });
         s->OnCloseCallback.Add([&] { ++closed; });
         // This screen was never opened, so the close callback must stay silent.
         s->Hide();
         EXPECT_EQ(closed, 0);
         s->Show();
         s->Show();
         EXPECT_EQ(opened, 1);
         EXPECT_EQ(w.manager->activeScreens.size(), 1u);
         EXPECT_EQ(audio.Count("OpenWindow"), 1u);
         s->Hide();
         s->Hide();
         EXPECT_EQ(closed, 1);
         EXPECT_TRUE(w.manager->activeScreens.empty());
         // Toggle starts from the closed state left by the two Hide calls, so it opens first and
         // closes second.
         s->Toggle();
         EXPECT_TRUE(s->IsVisible());
         s->Toggle();
         EXPECT_FALSE(s->IsVisible());
       }},
      {"42 screens: lower orders 10..48, then 49, 49; the top 50",
       [](ScreenWorld& w, FakeAudioManager&) {
         std::vector<ScreenBase*> screens;
         for (int i = 0; i < 42; ++i) {
           screens.push_back(w.MakeScreen("S" + std::to_string(i), false));
           screens.back()->Show();
         }
         // Lower screens get 10 plus their index, capped at 49 so that they stay below the top.
         // Index 38 gives 48, index 39 gives exactly 49, and index 40 would give 50 but is held at
         // 49. Only the last screen, index 41, sits at 50.
         for (int i = 0; i < 39; ++i) EXPECT_EQ(ScreenWorld::Order(*screens[i]), 10 + i) << i;
         EXPECT_EQ(ScreenWorld::Order(*screens[39]), 49);
         EXPECT_EQ(ScreenWorld::Order(*screens[40]), 49);
         EXPECT_EQ(ScreenWorld::Order(*screens[41]), 50);
         EXPECT_TRUE(w.Interactable("S41"));
         EXPECT_FALSE(w.Interactable("S40"));
       }},
      {"a bare screen turns visible without registering or sound",
       [](ScreenWorld& w, FakeAudioManager& audio) {
         // A bare screen has no window and a null first selection. Its visible flag and callbacks
         // still work, but the manager never lists it.
         ScreenBase* s = w.MakeScreen("Bare", false, false, /*bare=*/true);
         int opened = 0;
         s->OnOpenCallback.Add([&] { ++opened; });
         s->Show();
         EXPECT_TRUE(s->IsVisible());
         EXPECT_EQ(opened, 1);
         EXPECT_FALSE(w.manager->HasActiveUi());
         EXPECT_EQ(audio.Count("OpenWindow"), 0u);
         EXPECT_TRUE(s->canvas->Enabled());
         s->Hide();
         EXPECT_FALSE(s->IsVisible());
         EXPECT_TRUE(s->canvas->Enabled()) << "a bare screen's canvas stays on";
       }},
      {"an open screen destroyed leaves the list and the rest are re-stacked",
       [](ScreenWorld& w, FakeAudioManager& audio) {
         ScreenBase* a = w.MakeScreen("A", false);
         ScreenBase* b = w.MakeScreen("B", true);
         ScreenBase* c = w.MakeScreen("C", false);
         a->Show();
         b->Show();
         c->Show();
         // B is destroyed while open and in the middle of the stack, without a call to Hide. The
         // lists are read only after a step, which gives the destruction a frame to take effect.
         Engine::Destroy(&b->GetGameObject());
         w.world.Step(0.02f);
         ASSERT_EQ(w.manager->activeScreens.size(), 2u);
         EXPECT_EQ(w.manager->activeScreens[0].Get(), a);
         EXPECT_EQ(w.manager->activeScreens[1].Get(), c);
         EXPECT_EQ(ScreenWorld::Order(*c), 50);
         // The remaining screens close the gap: A stays lowest at 10 and C stays on top at 50.
         EXPECT_EQ(ScreenWorld::Order(*a), 10);
         EXPECT_FLOAT_EQ(w.TimeScale(), 1.0f) << "the stopping screen went with its object";
         Engine::Destroy(&c->GetGameObject());
         w.world.Step(0.02f);
         EXPECT_EQ(ScreenWorld::Order(*a), 50);
         EXPECT_TRUE(w.Interactable("A"));
         // A is still open, so the world stays muted; only the last closing lifts that.
         EXPECT_TRUE(audio.worldMuted);
       }},
      {"closing the last screen hides the bar and unmutes whatever its own wish",
       [](ScreenWorld& w, FakeAudioManager& audio) {
         ScreenBase* s = w.MakeScreen("S", false, /*showPlayerInfo=*/false);
         s->Show();
         // The bar is shown by hand because this screen does not ask for it. Closing must hide it
         // all the same, or it would stay up with no screen open.
         w.bar->Show();
         ASSERT_TRUE(w.ui.IsActive("StatsBar/Info"));
         s->Hide();
         EXPECT_FALSE(w.ui.IsActive("StatsBar/Info"));
         EXPECT_FALSE(audio.worldMuted);
       }},
      {"the extra window replaces the main one and leaves the open-screen state alone",
       [](ScreenWorld& w, FakeAudioManager&) {
         ScreenBase* plain = w.MakeScreen("Plain", false);
         plain->Show();
         // Plain has no extra window, so the call must leave the main window shown and usable.
         plain->OpenExtraWindow();
         EXPECT_TRUE(w.ui.IsActive("Plain/Window"));
         EXPECT_TRUE(w.Interactable("Plain"));

         // Built by hand because MakeScreen makes no extra window. The component is added after
         // both windows exist, and no window field is set here, so it has to find them itself.
         Engine::GameObject& root = *Engine::GameObject::Create(w.world, "Profiles");
         root.AddComponent<Engine::Canvas>();
         Testing::Child(root, "Window").AddComponent<Engine::CanvasGroup>();
         Engine::GameObject& extra = Testing::Child(root, "ExtraWindow");
         extra.AddComponent<Engine::CanvasGroup>();
         Testing::Child(extra, "Create").AddComponent<Engine::Button>();
         extra.SetActive(false);
         auto* s = root.AddComponent<ScreenBase>();
         s->Show();
         s->OpenExtraWindow();
         EXPECT_TRUE(s->IsVisible());
         // The two entries are Plain and Profiles; the extra window is part of its screen and adds
         // no entry.
         EXPECT_EQ(w.manager->activeScreens.size(), 2u);
         EXPECT_FALSE(w.ui.IsActive("Profiles/Window"));
         EXPECT_TRUE(w.ui.IsInteractable("Profiles/ExtraWindow/Create"));
         s->CloseExtraWindow();
         EXPECT_TRUE(w.ui.IsActive("Profiles/Window"));
         EXPECT_FALSE(w.ui.IsActive("Profiles/ExtraWindow"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh world, so open screens, sound counts and the time scale cannot leak
    // into the next.
    ScreenWorld w;
    auto* audio = w.Persistent<FakeAudioManager>("AudioManager");
    w.Start();
    c.run(w, *audio);
  }
}

// The expected values match 40 divided by the squared width-to-height ratio, limited to the range
// 9 to 20. For 1920 by 1080 the square is about 3.16, giving 12.65625; for 1024 by 768 it is about
// 1.78, giving 22.5, which is cut to 20.
TEST(ScreenFramework, FieldOfViewCorrectionForTheScreenSize) {
  struct Case {
    int32_t width, height;
    float correction;
  } cases[] = {
      {1920, 1080, 12.65625f},  // 16:9
      {2400, 1080, 9.0f},       // 8.1 raised to the floor
      {1024, 768, 20.0f},       // 4:3, 22.5 capped
      {1080, 1920, 20.0f},      // portrait
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    ScreenWorld w;
    // The resolution is set before Start because the manager works out its correction once, when
    // it is created.
    Engine::Screen::Of(w.world).SetResolution(c.width, c.height);
    w.Start();
    EXPECT_NEAR(w.manager->fieldOfViewCorrection, c.correction, 1e-4f);
    EXPECT_FLOAT_EQ(w.manager->screenRatio, static_cast<float>(c.width) / static_cast<float>(c.height));
    // Swapping the sides would change the result if it were computed again: 1920 by 1080 would go
    // from 12.65625 to 20.
    Engine::Screen::Of(w.world).SetResolution(c.height, c.width);
    EXPECT_NEAR(w.manager->fieldOfViewCorrection, c.correction, 1e-4f) << "computed once";
  }
}

// Each pass of the loop is one launch: a new world on the same folder. The folder is declared
// outside the loop, so the stored count outlives every world.
TEST(ScreenFramework, FiveLaunchesOnOneStoreCountFiveWithADuplicateManagerInOne) {
  TempFolder store;
  for (int launch = 1; launch <= 5; ++launch) {
    SCOPED_TRACE(launch);
    Engine::World world;
    Engine::World::Scope scope(world);
    // The root must be set before the manager is added, since adding it already reads and raises
    // the count.
    world.Service<Engine::StorageService>().SetRoot(store.Path());
    auto* first = Engine::GameObject::Create(world, "InterfaceManager")->AddComponent<InterfaceManager>();
    EXPECT_EQ(first->gameSessionsCount, launch);
    if (launch == 3) {
      // The duplicate must neither replace the first instance nor count as a launch: the store
      // still has to read 3 here, and the next pass expects 4.
      Engine::GameObject::Create(world, "InterfaceManager")->AddComponent<InterfaceManager>();
      world.Step(0.02f);
      EXPECT_EQ(InterfaceManager::Instance(), first);
      EXPECT_EQ(world.FindObjectsOfType<InterfaceManager>().size(), 1u) << "the duplicate destroyed its object";
    }
    // Flushed at once: another store on the same file sees it before this world closes.
    Engine::PreferenceStore reader(store.Path() / Engine::StorageService::kPreferencesFile);
    EXPECT_EQ(reader.GetInt(InterfaceManager::kSessionsCountKey), launch);
  }
}

TEST(ScreenFramework, DisableScreenForSecondsRunsOnRealTimeAndUnblocksBoth) {
  ScreenWorld w;
  w.Persistent<FakeAudioManager>("AudioManager");
  w.Start();
  ScreenBase* paused = w.MakeScreen("Pause", /*stopTime=*/true, /*showPlayerInfo=*/true);
  paused->Show();
  // The screen is blocked as soon as the coroutine starts, before any step, so the checks below
  // follow directly.
  paused->StartCoroutine(paused->DisableScreenForSeconds(0.5f));
  EXPECT_FALSE(w.Interactable("Pause"));
  EXPECT_FALSE(w.bar->canvasGroup->interactable);
  // The two waits bracket the half second: still blocked after 0.4 s, free again after 0.6 s.
  w.world.StepSeconds(0.4f, 0.1f);
  EXPECT_FALSE(w.Interactable("Pause"));
  w.world.StepSeconds(0.2f, 0.1f);
  EXPECT_TRUE(w.Interactable("Pause")) << "real time, although game time stands still";
  EXPECT_TRUE(w.bar->canvasGroup->interactable);
}

TEST(ScreenFramework, ScreenInstanceButtonRunsWhatTheOwnersRegistered) {
  ScreenWorld w;
  w.Persistent<FakeAudioManager>("AudioManager");
  w.Start();
  std::vector<std::string> calls;
  ScreenInstances& instances = ScreenInstances::Of(w.world);
  for (ScreenType type : {ScreenType::Options, ScreenType::WorldMap, ScreenType::MainMenu, ScreenType::Help}) {
    // The number is copied into both callbacks because this string ends with each pass, while the
    // list of calls is captured by reference and outlives them.
    const std::string name = std::to_string(static_cast<int32_t>(type));
    instances.Register(type, {[&calls, name] { calls.push_back("open " + name); },
                              [&calls, name] { calls.push_back("close " + name); }});
  }
  auto* button = Engine::GameObject::Create(w.world, "Button")->AddComponent<ScreenInstanceButton>();
  // None and Store were not registered above, so they must add no entry to the list.
  for (ScreenType type : {ScreenType::None, ScreenType::Options, ScreenType::WorldMap, ScreenType::MainMenu,
                          ScreenType::Help, ScreenType::Store}) {
    button->screenType = type;
    button->OpenScreenInstance();
    button->CloseScreenInstance();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"open 1", "close 1", "open 3", "close 3", "open 4", "open 5"}))
      << "main menu and help only open; a type nobody registered does nothing";

  calls.clear();
  // Options is registered and worked a moment ago, so an empty list can only come from the loading
  // state.
  w.manager->OpenLoadingOverlay();
  button->screenType = ScreenType::Options;
  button->OpenScreenInstance();
  button->CloseScreenInstance();
  EXPECT_TRUE(calls.empty()) << "buttons do nothing while loading";
  w.manager->CloseLoadingOverlay();

  // Unlike Store, which is silently ignored, the value 8 makes both calls throw.
  button->screenType = static_cast<ScreenType>(8);
  EXPECT_THROW(button->OpenScreenInstance(), std::out_of_range);
  EXPECT_THROW(button->CloseScreenInstance(), std::out_of_range);
}

TEST(ScreenFramework, PanelsShowAndHideTheirRootOnceWithCallbacks) {
  ScreenWorld w;
  Engine::GameObject& panelObject = *Engine::GameObject::Create(w.world, "Panel");
  Engine::GameObject& root = Testing::Child(panelObject, "Root");
  auto* panel = panelObject.AddComponent<UiPanelBase>();
  panel->root = &root;
  std::vector<std::string> events;
  // Each callback records the root's state at the moment it runs, so "before" means the callback
  // came ahead of the change in visibility.
  panel->OnOpenCallback.Add([&] { events.push_back(root.ActiveSelf() ? "open after" : "open before"); });
  panel->OnCloseCallback.Add([&] { events.push_back(root.ActiveSelf() ? "close before" : "close after"); });
  // The root starts active, so this Show does nothing and records no event. The first Hide gives
  // "close before", the second nothing, the next Show "open before", and the two toggles add one
  // close and one open.
  panel->Show();
  panel->Hide();
  panel->Hide();
  panel->Show();
  panel->Toggle();
  panel->Toggle();
  EXPECT_EQ(events, (std::vector<std::string>{"close before", "open before", "close before", "open before"}));
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_FALSE(w.world.Single<InterfaceManager>()) << "panels need no manager";
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
