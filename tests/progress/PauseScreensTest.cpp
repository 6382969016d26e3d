#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehicleEventData.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/LocalPlatformBackends.h"
#include "engine/services/ShareSheet.h"
#include "engine/storage/TempFolder.h"
#include "progress/events_api/RaceEventBase.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"
#include "progress/save/GameData.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/menus/PauseScreen.h"
#include "screens/menus/PhotoModeScreen.h"
#include "screens/service/VehicleEvacuationScreen.h"
#include "support/CapturedLog.h"
#include "support/LocationWorld.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Interface {
namespace {

// The open world with a race as the current event: the pause menu and the photo mode come from
// their templates (as in the game), the scene switcher stands in the open world.
struct PauseScreensTest : ::testing::Test {
  PauseScreensTest() {
    auto* scenes =
        Engine::GameObject::Create(w.world, "SceneLoaderManager")->AddComponent<Managers::SceneLoaderManager>();
    scenes->currentActiveScene = Managers::ActiveScene::GamePlay;
    scenes->processing = true;  // holds back the switch to the menu it asks for at start-up
    pause = PauseScreen::Instance();
    photo = PhotoModeScreen::Instance();
    race = l.Record<Data::VehicleEventData>("GearUpSprint");
    if (!pause || !photo) throw std::runtime_error("a screen of the open world is missing");
  }

  void StartRace() { Managers::LocationsManager::Instance()->currentEventData = race; }
  float Fuel() const { return w.holder->GetVehicleFuel(w.player->vehicle->entityIndex); }

  TempFolder data;
  LocationWorld l{data.Path()};
  WalletWorld& w = l.w;
  PauseScreen* pause = nullptr;
  PhotoModeScreen* photo = nullptr;
  Data::VehicleEventData* race = nullptr;
};

// The restart line by fuel type and unit system, the character 5 000 m from the race's trigger at
// the built-in 0.003 fuel per metre. Without an event the placeholder stands in for both buttons.
TEST_F(PauseScreensTest, TheRestartLineGivesTheDistanceAndFuelInThePlayersUnits) {
  struct Case {
    const char* name;
    Data::VehicleFuelType fuel;
    int32_t measurement;
    const char* line;
  };
  const Case cases[] = {
      {"petrol, metric", Data::VehicleFuelType::PetrolEngine, 1, "5.0 km: 15.0 L"},
      {"petrol, imperial", Data::VehicleFuelType::PetrolEngine, 0, "3.1 mi: 3.9 Gal"},
      {"electric, metric", Data::VehicleFuelType::ElectricEngine, 1, "5.0 km: 15.0 kWh"},
      {"electric, imperial", Data::VehicleFuelType::ElectricEngine, 0, "3.1 mi: 15.0 kWh"},
  };
  Data::VehicleData* car = nullptr;
  for (Data::VehicleData* record : w.cars)
    if (record == w.player->vehicle) car = record;
  ASSERT_NE(car, nullptr);
  const Data::VehicleFuelType ownFuel = car->vehicleFuelType;
  l.player->characterPosition = race->eventTriggerLocation + Engine::Vector3{0, 0, 5000};
  StartRace();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    car->vehicleFuelType = c.fuel;
    l.options->measurement = c.measurement;
    pause->Show();
    EXPECT_EQ(w.ui.ReadText("PauseScreen/Window/RestartRace/Cost"), c.line);
    EXPECT_NEAR(pause->fastTravelFuelCost, 15.0f, 1e-3f);
    EXPECT_TRUE(pause->restartRaceButton->ActiveSelf());
    EXPECT_TRUE(pause->cancelRaceButton->ActiveSelf());
    EXPECT_FALSE(pause->placeholderPanel->ActiveSelf());
    pause->Hide();
  }
  car->vehicleFuelType = ownFuel;

  Managers::LocationsManager::Instance()->currentEventData = nullptr;
  pause->Show();
  EXPECT_FALSE(pause->restartRaceButton->ActiveSelf());
  EXPECT_FALSE(pause->cancelRaceButton->ActiveSelf());
  EXPECT_TRUE(pause->placeholderPanel->ActiveSelf());
}

// A paid restart takes the fuel and puts car and character at the event's start; one the fuel
// cannot pay, or with the character dead, leaves the menu open and the event running.
TEST_F(PauseScreensTest, ARestartPaysItsFuelOrLeavesTheEventRunning) {
  struct Case {
    const char* name;
    float fuel;
    int32_t hp;
    bool restarts;
    bool evacuationOffered;
  };
  const Case cases[] = {
      {"enough fuel", 20, 100, true, false},
      {"too little fuel", 10, 100, false, true},
      {"character dead", 20, 0, false, false},
  };
  l.player->characterPosition = race->eventTriggerLocation + Engine::Vector3{5000, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRace();
    w.holder->SetVehicleFuel(w.player->vehicle->entityIndex, c.fuel);
    w.player->live.hp = c.hp;
    l.player->teleports.clear();
    pause->Show();
    pause->RestartRace();
    EXPECT_NEAR(Fuel(), c.restarts ? c.fuel - 15.0f : c.fuel, 1e-3f);
    EXPECT_EQ(pause->IsVisible(), !c.restarts);
    EXPECT_EQ(w.evacuation->IsVisible(), c.evacuationOffered);
    if (c.restarts) {
      ASSERT_EQ(l.player->teleports.size(), 1u);
      EXPECT_EQ(l.player->teleports[0].first.position, race->eventCharacterSpawn.position);
      EXPECT_EQ(l.player->teleports[0].second.position, race->eventVehicleSpawn.position);
      EXPECT_EQ(w.audio->Count("EngineStart"), 1u);
    } else {
      EXPECT_TRUE(l.player->teleports.empty());
      EXPECT_EQ(Managers::LocationsManager::Instance()->currentEventData, race) << "the event goes on";
    }
    w.evacuation->Hide();
    pause->Hide();
  }
}

// Cancelling ends the running race; the way to the main menu ends it too, closes the minimap
// and saves the profile.
TEST_F(PauseScreensTest, CancelAndMainMenuCloseTheMenuAndEndTheRace) {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  struct RecordingRace : Racing::RaceEventBase {
    int* resets = nullptr;
    void Reset() override { ++*resets; }
  };
  int resets = 0;
  const auto runRace = [&] {
    StartRace();
    auto* running = Engine::GameObject::Create(w.world, "Race")->AddComponent<RecordingRace>();
    running->resets = &resets;
    locations->currentRacingEvent = running;
    pause->Show();
  };
  runRace();
  pause->CancelRace();
  EXPECT_FALSE(pause->IsVisible());
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(locations->currentRacingEvent);

  runRace();
  Map::MapManager::Instance()->OpenMiniMap();
  w.holder->playerCash = 4321;
  pause->ReturnToMainMenu();
  EXPECT_FALSE(pause->IsVisible());
  EXPECT_EQ(resets, 2);
  EXPECT_FALSE(locations->currentRacingEvent);
  EXPECT_FALSE(Map::MapManager::Instance()->miniMapIsActive);
  EXPECT_EQ(Progress::GameData::GetCash(w.holder->ProfileName()), 4321) << "saved";
}

// Both toggles: they open only in the open world and only while no other screen stopped time;
// they close in any case.
TEST_F(PauseScreensTest, TheTogglesOpenOnlyInTheOpenWorldWhileTimeRuns) {
  struct Case {
    const char* name;
    bool openWorld;
    bool otherScreenStopsTime;
    bool opens;
  };
  const Case cases[] = {
      {"open world", true, false, true},
      {"another screen stopped time", true, true, false},
      {"main menu", false, false, false},
  };
  auto* scenes = Managers::SceneLoaderManager::Instance();
  ASSERT_TRUE(w.evacuation->stopTime) << "the fixture's screen that stops time";
  for (ScreenBase* screen : {static_cast<ScreenBase*>(pause), static_cast<ScreenBase*>(photo)}) {
    const auto toggle = [&] {
      if (screen == pause) pause->TogglePauseMenu();
      else photo->TogglePhotoCamera();
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(screen == pause ? "pause: " : "photo: ") + c.name);
      scenes->currentActiveScene = c.openWorld ? Managers::ActiveScene::GamePlay : Managers::ActiveScene::MainMenu;
      if (c.otherScreenStopsTime) w.evacuation->Show();
      toggle();
      EXPECT_EQ(screen->IsVisible(), c.opens);
      w.evacuation->Hide();
      if (!screen->IsVisible()) screen->Show();
      toggle();
      EXPECT_FALSE(screen->IsVisible()) << "closing works";
    }
  }
  EXPECT_FALSE(InterfaceManager::Instance()->timePaused);
}

// A shot hides the photo mode's controls, hands a PNG of the frame to the share sheet after
// 0.25 s of real time and shows the controls again 0.5 s after the press; a second press
// meanwhile is ignored. Game time stopped does not hold it up.
TEST_F(PauseScreensTest, AShotHidesTheControlsForHalfASecondAndASecondPressIsIgnored) {
  auto backend = std::make_unique<Engine::FakeShareBackend>();
  Engine::FakeShareBackend* platform = backend.get();
  Engine::ShareSheet::Of(w.world).SetBackend(std::move(backend));
  TestSupport::CapturedLog log;
  Engine::GameObject* shotButton = Engine::ChildBinding::Find(photo->GetGameObject(), "Window/Shot");
  ASSERT_NE(shotButton, nullptr);
  photo->Show();
  w.world.GetTime().timeScale = 1e-6f;
  const size_t shared = w.Events("shared");

  photo->MakeShot();
  EXPECT_FALSE(shotButton->ActiveSelf());
  w.Step(0.1f);
  photo->MakeShot();  // within 0.5 s
  w.Step(0.2f);
  EXPECT_EQ(Engine::ScreenCapture::Of(w.world).Requests().size(), 1u);
  ASSERT_EQ(platform->requests.size(), 1u);
  EXPECT_EQ(platform->requests[0].screenshot.extension(), ".png");
  EXPECT_EQ(platform->requests[0].screenshot.parent_path(), data.Path());
  EXPECT_EQ(Engine::ScreenCapture::Of(w.world).Requests()[0].fileName, platform->requests[0].screenshot.string());
  EXPECT_TRUE(log.Has("Share Sheet was closed. Result code: Shared"));
  EXPECT_FALSE(shotButton->ActiveSelf());
  w.Step(0.25f);
  EXPECT_TRUE(shotButton->ActiveSelf());
  EXPECT_FALSE(photo->ShotInProgress());
  EXPECT_EQ(w.audio->Count("CameraShot"), 1u);
  EXPECT_EQ(w.Events("shared"), shared + 1);

  photo->MakeShot();  // a new shot after the first is done
  w.Step(0.6f);
  EXPECT_EQ(platform->requests.size(), 2u);
  w.world.GetTime().timeScale = 1;
}

// Opening the photo mode hides the minimap; closing it with no parking event waiting shows the
// minimap again and starts nothing.
TEST_F(PauseScreensTest, ClosingThePhotoModeWithoutAParkingEventStartsNothing) {
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  Map::MapManager* map = Map::MapManager::Instance();
  map->OpenMiniMap();
  photo->Show();
  EXPECT_FALSE(map->miniMapIsActive);
  const size_t clicks = w.audio->Count("Click");
  photo->Hide();
  EXPECT_TRUE(map->miniMapIsActive);
  EXPECT_EQ(w.audio->Count("Click"), clicks + 1);
  EXPECT_EQ(locations->currentEventData, nullptr);
  EXPECT_FALSE(locations->currentParkingEvent);
  EXPECT_FALSE(locations->currentRacingEvent);
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
