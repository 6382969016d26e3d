// The car a player makes active is the car of the open world: the game's start-up road goes into
// the open world with the profile's first car, back to the menu, where the player buys another
// car in the garage (or switches to a profile that drives another one), and into the open world
// again, where the character boards the car the server spawned.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/HeadlessBoot.h"
#include "app/HeadlessDrive.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/types/VehicleEntity.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/garage/SelectionButton.h"
#include "screens/garage/VehicleSelectionMenu.h"
#include "screens/menus/MainMenuScreen.h"
#include "screens/menus/UserProfileScreen.h"
#include "support/HeadlessGameWorld.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Data {
namespace {

using TestSupport::HeadlessGameWorld;

// What the open world's car was on a visit: the record the player manager holds, the template
// of the car the server spawned, and whether the character boarded that car.
struct Visit {
  std::string record;
  std::string carObject;
  std::string boardError;
};

Visit BoardTheCar(Engine::World& world) {
  Visit visit;
  Managers::PlayerManager* player = Managers::PlayerManager::Instance();
  for (int frame = 0; frame < 600 && !(player && player->CurrentVehicleHandler()); ++frame) {
    world.Step(HeadlessDrive::kStep);
    player = Managers::PlayerManager::Instance();
  }
  if (!player || !player->CurrentVehicleHandler()) {
    visit.boardError = "no car in the open world";
    return visit;
  }
  visit.record = player->currentVehicleData ? player->currentVehicleData->Id() : std::string();
  Vehicles::VehicleHandler* car = player->CurrentVehicleHandler();
  visit.carObject = car->GetGameObject().Name();
  visit.boardError = HeadlessDrive::Board(world);
  const Varkendel::CharacterEntity* character = player->PlayerCharacter();
  const auto* entity = car->GetGameObject().GetComponent<Varkendel::VehicleEntity>();
  if (visit.boardError.empty() &&
      (!character || !entity ||
       character->PassengingVehicleEntity() != static_cast<const Varkendel::IVehicleEntity*>(entity)))
    visit.boardError = "the character rides another car than the player's";
  return visit;
}

// How the player changes the active car while back in the main menu.
using Change = std::function<void()>;

// Through the menu's garage: the roadster previewed, then bought with the cash given or, owned
// already, chosen; then the garage closed.
void InTheGarage(bool buy) {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  if (buy) holder->SetPlayerCash(1000000);
  else holder->SetVehicleOwned(1, true);
  Interface::MainMenuScreen::Instance()->ButtonOpenGarage();
  Engine::World& world = holder->GetWorld();
  world.StepSeconds(1.2f, HeadlessBoot::kFrameSeconds);
  Engine::UiDriver(world)
      .Find("VehicleSelectionMenu/Window/List/Content/Roadster")
      .GetComponent<Interface::SelectionButton>()
      ->SelectedPressed();
  world.StepSeconds(1.2f, HeadlessBoot::kFrameSeconds);
  if (buy) Interface::VehicleSelectionMenu::Instance()->ButtonBuy();
  else Interface::VehicleSelectionMenu::Instance()->ButtonSelect();
  Interface::MainMenuScreen::Instance()->ButtonCloseGarage();
}

// Through the profile screen: a second profile, whose car is the roadster, is loaded.
void SwitchToARoadsterProfile() {
  Interface::MainMenuScreen::Instance()->ButtonOpenUserProfileScreen();
  Interface::UserProfileScreen* profiles = Interface::UserProfileScreen::Instance();
  profiles->CreateNewProfile();
  profiles->profileNameInputField->SetText("Second");
  profiles->SubmitNewProfileName();
  Progress::GameData::SetVehicleOwned(1, true, "Second");
  Progress::GameData::SetVehicleActive(1, "Second");
  profiles->LoadProfile(2);
}

TEST(ActiveCarInOpenWorld, TheCarMadeActiveInTheMenuIsTheOneSpawnedAndBoarded) {
  struct Case {
    const char* how;
    Change change;
  };
  const Case cases[] = {{"chosen in the garage", [] { InTheGarage(false); }},
                        {"bought in the garage", [] { InTheGarage(true); }},
                        {"a profile switch", SwitchToARoadsterProfile}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    HeadlessGameWorld g;
    Visit first;
    bool firstDone = false, changed = false;
    const auto pace = [&] {
      // Back in the menu after the first visit: the player changes the car there.
      const Interface::MainMenuScreen* menu = Interface::MainMenuScreen::Instance();
      const Interface::InterfaceManager* screens = Interface::InterfaceManager::Instance();
      const Managers::SceneLoaderManager* scenes = Managers::SceneLoaderManager::Instance();
      if (firstDone && !changed && menu && menu->IsVisible() && screens && !screens->loadingInProgress() && scenes &&
          scenes->currentActiveScene == Managers::ActiveScene::MainMenu && !scenes->processing) {
        changed = true;
        c.change();
      }
      return true;
    };
    const bool road = HeadlessBoot::Run(
        g.world, HeadlessGameWorld::kProfile, [&g](const std::string& line) { g.lines.push_back(line); },
        [&] {
          first = BoardTheCar(g.world);
          firstDone = true;
          return true;
        },
        pace);
    ASSERT_TRUE(road) << g.Printed();
    ASSERT_TRUE(changed) << g.Printed();
    EXPECT_EQ(first.record, "Hatchback");
    EXPECT_EQ(first.carObject.rfind("CarHatchback", 0), 0u) << first.carObject;
    EXPECT_EQ(first.boardError, "");
    EXPECT_EQ(Progress::DataHolder::Instance()->playerVehicleIndex, 1);
    const Visit again = BoardTheCar(g.world);
    EXPECT_EQ(again.record, "Roadster") << g.Printed();
    EXPECT_EQ(again.carObject.rfind("CarRoadster", 0), 0u) << again.carObject;
    EXPECT_EQ(again.boardError, "");
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
