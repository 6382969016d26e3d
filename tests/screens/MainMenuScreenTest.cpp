#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    menu->hideOnVehicleSelection.emplace_back(hidden);
    world.Step(1.0f / 60);
  }
  bool Loading() const { return manager->loadingInProgress(); }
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
  EXPECT_EQ(w.player->calls, (std::vector<std::string>{"SetCurrentVehicleAndAvatar", "SpawnPlayerVehicle"}));
  w.menu->ButtonOpenWorld();  // ignored while the previews come, not queued
  w.StepUntilIdle();
  EXPECT_EQ(w.player->calls,
            (std::vector<std::string>{"SetCurrentVehicleAndAvatar", "SpawnPlayerVehicle", "SpawnPlayerAvatar"}));
  EXPECT_FALSE(w.player->avatarSpawnedWhileVehicleProcessing);
  EXPECT_TRUE(w.menu->canvasGroup->interactable);
  EXPECT_EQ(w.menu->cameraTransform->GetTransform().Parent(), &w.menu->cinematicTransform->GetTransform());
}

TEST(MainMenuScreenTest, TheGarageReleasesThePreviewsAndClosingItSpawnsThemAgainCarFirst) {
  MenuWorld w;
  w.menu->OpenMainMenu();
  w.StepUntilIdle();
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
  EXPECT_FALSE(w.menu->canvasGroup->interactable);
  w.StepUntilIdle();
  EXPECT_EQ(w.player->calls, (std::vector<std::string>{"ReleasePreviewVehicle", "SetCurrentVehicleAndAvatar",
                                                       "SpawnPlayerVehicle", "SpawnPlayerAvatar"}));
  EXPECT_TRUE(w.menu->canvasGroup->interactable);
}

TEST(MainMenuScreenTest, TheQuitConfirmationsAnswersOnlyCloseIt) {
  Testing::ScreenWorld w;
  w.Start();
  auto* quit = w.MakeScreen<QuitConfirmScreen>("Quit", false);
  for (const bool yes : {true, false}) {
    quit->Show();
    ASSERT_TRUE(quit->IsVisible());
    yes ? quit->Button_Yes() : quit->Button_No();
    EXPECT_FALSE(quit->IsVisible());
  }
  w.Persistent<QuitGameTriggers>("QuitTrigger")->Button_Quit();  // does nothing
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
