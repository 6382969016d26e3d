/*
 * Runs the main menu in a stepped engine world and checks what is visible, what accepts input and
 * which calls reach the fake player manager and the fake garage. MenuWorld builds the scene in
 * code; a test then presses the menu's functions directly and compares the recorded call lists,
 * whose order matters. Preview loading spans frames, so a test looks once right after an action
 * and again after StepUntilIdle. The quit test skips MenuWorld and uses a bare screen with a
 * confirmation, driven by simulated clicks and keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/QuitRequest.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "screens/ScreenWorld.h"
#include "screens/menus/MainMenuScreen.h"
#include "screens/menus/QuitConfirmScreen.h"
#include "support/FakeMenuGarage.h"
#include "support/FakeMenuPlayerManager.h"
#include "ui/framework/OverlayScreen.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Testing::Child;

// The menu scene's main menu with its showroom and buttons, over the overlay and the stand-ins
// for the player manager's previews and the selection menus.
struct MenuWorld : Testing::ScreenWorld {
  FakeMenuPlayerManager* player = nullptr;
  FakeMenuGarage* garage = nullptr;
  MainMenuScreen* menu = nullptr;
  Engine::GameObject* hidden = nullptr;

  // The persistent objects come first and the overlay's loading screen is taken down over three
  // frames, so the loading state a test reads later is not left over from launch. The child
  // objects are in place before MainMenuScreen is added to the root.
  MenuWorld() {
    Start();
    player = Persistent<FakeMenuPlayerManager>("PlayerManager");
    garage = Persistent<FakeMenuGarage>("Garage");
    // The overlay starts with its loading screen up, as at launch; the menu scene's load takes it down.
    Persistent<OverlayScreen>("Overlay")->DisableLoadingScreen(0.0f);
    world.StepFrames(3, 1.0f / 60);
    Engine::GameObject& root = *Engine::GameObject::Create(world, "Menu");
    Engine::RectTransform::Ensure(root);
    root.AddComponent<Engine::Canvas>();
    Engine::GameObject& window = Child(root, "Window");
    window.AddComponent<Engine::CanvasGroup>();
    Testing::TextChild(window, "Version");
    for (const char* name : {"OpenWorld", "Garage", "Profiles", "CreateCharacter"}) {
      Engine::GameObject& button = Child(window, name);
      Engine::RectTransform::Ensure(button);
      button.AddComponent<Engine::Image>();
      button.AddComponent<Engine::Button>();
    }
    Engine::GameObject& showroom = Child(root, "Showroom");
    for (const char* name : {"CameraRig", "Cinematic", "CharacterSpawn", "VehicleSpawn"}) Child(showroom, name);
    hidden = &Child(root, "Podium");
    menu = root.AddComponent<MainMenuScreen>();
    // The test reads this object's own active flag to see whether the menu hides and restores what
    // is listed here.
    menu->hideOnVehicleSelection.emplace_back(hidden);
    world.Step(1.0f / 60);
  }
  bool Loading() const { return manager->loadingInProgress(); }
  // Waits at most 60 frames, one second of world time. If loading never ends it still returns, so
  // the expectations after it fail instead of the test hanging.
  void StepUntilIdle() {
    for (int frame = 0; frame < 60 && Loading(); ++frame) world.Step(1.0f / 60);
  }
};

TEST(MainMenuScreenTest, OpeningSpawnsTheCarThenTheAvatarOnceAndBlocksInputMeanwhile) {
  MenuWorld w;
  w.menu->OpenMainMenu();
  w.menu->OpenMainMenu();  // Show is idempotent
  EXPECT_TRUE(w.Loading());
  EXPECT_FALSE(w.menu->canvasGroup->interactable);
  // No frame has passed yet, so only the car has been asked for. Two opens gave one pair of calls.
  EXPECT_EQ(w.player->calls, (std::vector<std::string>{"SetCurrentVehicleAndAvatar", "SpawnPlayerVehicle"}));
  w.menu->ButtonOpenWorld();  // ignored while the previews come, not queued
  w.StepUntilIdle();
  EXPECT_EQ(w.player->calls,
            (std::vector<std::string>{"SetCurrentVehicleAndAvatar", "SpawnPlayerVehicle", "SpawnPlayerAvatar"}));
  // The avatar must wait until the car is finished; the fake notes if its spawn came while the car
  // was still processing.
  EXPECT_FALSE(w.player->avatarSpawnedWhileVehicleProcessing);
  EXPECT_TRUE(w.menu->canvasGroup->interactable);
  EXPECT_EQ(w.menu->cameraTransform->GetTransform().Parent(), &w.menu->cinematicTransform->GetTransform());
}

TEST(MainMenuScreenTest, TheGarageReleasesThePreviewsAndClosingItSpawnsThemAgainCarFirst) {
  MenuWorld w;
  w.menu->OpenMainMenu();
  w.StepUntilIdle();
  // Drops the calls made by opening, so the next list holds only what the garage button causes.
  w.player->calls.clear();
  w.menu->ButtonOpenGarage();
  EXPECT_FALSE(w.menu->IsVisible());
  EXPECT_FALSE(w.hidden->ActiveSelf());
  EXPECT_TRUE(w.menu->characterSelect);
  EXPECT_EQ(w.player->calls, (std::vector<std::string>{"ReleasePreviewVehicle", "ReleasePreviewAvatar"}));
  EXPECT_EQ(w.garage->calls,
            (std::vector<std::string>{"ShowVehicleSelection", "VehicleSelectPreset", "ClearPreviewCameraTarget"}));
  EXPECT_EQ(w.menu->cameraTransform->GetTransform().Parent(), nullptr);

  w.player->calls.clear();
  w.menu->ButtonCloseGarage();
  EXPECT_TRUE(w.hidden->ActiveSelf());
  EXPECT_FALSE(w.menu->characterSelect);
  // Input is blocked at once on closing, before a frame runs, and comes back only when both
  // previews are there.
  EXPECT_FALSE(w.menu->canvasGroup->interactable);
  w.StepUntilIdle();
  // Closing releases the garage's car before the menu's own sequence runs again: current choice,
  // car, then avatar.
  EXPECT_EQ(w.player->calls, (std::vector<std::string>{"ReleasePreviewVehicle", "SetCurrentVehicleAndAvatar",
                                                       "SpawnPlayerVehicle", "SpawnPlayerAvatar"}));
  EXPECT_TRUE(w.menu->canvasGroup->interactable);
}

// The menu's quit control opens the confirmation, by its button or by Escape; "No" and Escape
// close it and the game goes on, "Yes" ends it after the frame.
TEST(MainMenuScreenTest, QuittingFromTheMenuAsksFirst) {
  Testing::ScreenWorld w;
  w.Start();
  auto* quit = w.MakeScreen<QuitConfirmScreen>("Quit", false);
  float x = -300;
  for (const char* name : {"Yes", "No"}) {
    Engine::GameObject& b = Testing::Child(w.ui.Find("Quit/Window"), name);
    // x grows before it is used, so Yes lies at -100 and No at 100. The two buttons need separate
    // places because the test clicks them through the interface.
    Engine::RectTransform::Ensure(b).SetAnchoredPosition({x += 200, 200});
    b.AddComponent<Engine::Image>();
    b.AddComponent<Engine::Button>();
  }
  ScreenBase* menu = w.MakeScreen("Menu", false);
  Engine::GameObject& quitButton =
      Testing::Child(menu->GetGameObject().GetTransform().GetChild(0)->GetGameObject(), "Quit");
  Engine::RectTransform::Ensure(quitButton);
  quitButton.AddComponent<Engine::Image>();
  quitButton.AddComponent<Engine::Button>();
  quitButton.AddComponent<QuitGameTriggers>();
  auto& keys = Engine::Input::Of(w.world).AddSource<Engine::KeyboardDevice>();
  // Press and release each get their own frame, so the next call counts as a new key press.
  const auto escape = [&] {
    keys.SetKey(Engine::KeyCode::Escape, true);
    w.world.Step(1.0f / 60);
    keys.SetKey(Engine::KeyCode::Escape, false);
    w.world.Step(1.0f / 60);
  };
  w.world.Step(1.0f / 60);
  menu->Show();
  w.world.Step(1.0f / 60);

  escape();
  EXPECT_TRUE(quit->IsVisible()) << "Escape on the menu asks";
  escape();
  EXPECT_FALSE(quit->IsVisible()) << "Escape again takes the question back";
  w.ui.Click("Menu/Window/Quit");
  ASSERT_TRUE(quit->IsVisible());
  EXPECT_FALSE(w.ui.IsInteractable("Menu/Window/Quit")) << "the menu waits under the question";
  w.ui.Click("Quit/Window/No");
  EXPECT_FALSE(quit->IsVisible());
  EXPECT_FALSE(Engine::QuitRequest::Of(w.world).Requested());

  w.world.Step(1.0f / 60);
  w.ui.Click("Menu/Window/Quit");
  ASSERT_TRUE(quit->IsVisible());
  w.ui.Click("Quit/Window/Yes");
  EXPECT_FALSE(quit->IsVisible());
  // Yes only files the request; it is read here without stepping the world again.
  EXPECT_TRUE(Engine::QuitRequest::Of(w.world).Requested());
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
