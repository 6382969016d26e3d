#pragma once

// The shipped content with its managers, screens and a loaded profile, as the driving events run
// in it: the player's car (a shipped car template) given to the race fakes as the player's car,
// the wallet player with full energy, and fakes of the input, the camera and photo mode. The
// clock is stepped by hand.

#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessGameStart.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehicleEventData.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "support/FakeEventServices.h"
#include "support/FakeInputManager.h"
#include "support/FakeRaceServices.h"
#include "support/FakeWalletPlayer.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/events/RaceEvent.h"
#include "systems/events/VehicleEventScreen.h"
#include "systems/vehicles/VehicleHandler.h"

namespace TestSupport {

struct EventTestWorld {
  static constexpr float kStep = 1.0f / 50.0f;

  TempFolder data;
  Engine::World world;
  Engine::World::Scope scope{world};
  FakeRaceServices race{world};
  FakeEventServices events{world};
  FakeInputManager* input = nullptr;
  FakeWalletPlayer* player = nullptr;
  GameAssets::Scripts::Managers::LocationsManager* locations = nullptr;
  GameAssets::Scripts::Progress::DataHolder* holder = nullptr;
  GameAssets::Scripts::Interface::VehicleEventScreen* screen = nullptr;
  GameAssets::Scripts::Vehicles::VehicleHandler* car = nullptr;

  explicit EventTestWorld(const std::string& carRecord = "Hatchback") {
    using namespace GameAssets::Scripts;
    const Engine::ContentReport report = Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    EXPECT_TRUE(report.Clean()) << report.ToString();
    world.Service<Engine::StorageService>().SetRoot(data.Path());
    Data::HeadlessGameStart::CreateManagers(world);
    Data::HeadlessGameStart::CreateScreens(world);
    input = Engine::GameObject::Create(world, "Input")->AddComponent<FakeInputManager>();
    player = Engine::GameObject::Create(world, "Player")->AddComponent<FakeWalletPlayer>();
    world.Step(1.0f / 60);
    Data::HeadlessGameStart::LoadProfile(world, "Racer");
    locations = Managers::LocationsManager::Instance();
    holder = Progress::DataHolder::Instance();
    screen = Interface::VehicleEventScreen::Instance();
    const auto* record = Engine::Resources::Load<Data::VehicleData>(world, carRecord);
    player->vehicle = record;
    race.players.opponentCars = {record ? record->entityPrefabName : std::string()};
    if (const Engine::GameObject* prefab =
            record ? Engine::Resources::Load(world, record->entityPrefabName) : nullptr) {
      Engine::GameObject* made = Engine::Instantiate(*prefab);
      made->SetTag("PlayerVehicle");
      car = made->GetComponent<Vehicles::VehicleHandler>();
      car->isPlayerVehicle = true;
      car->Initialize();
      car->EnableVehiclePhysics(false);  // no ground under it: the events move it by hand
      race.players.playerCar = car;
    }
  }

  // The race `record` finished by the player's car in `place` after `time` seconds: its result
  // view asked for, as the race event asks when the player crosses the line.
  void FinishRace(GameAssets::Scripts::Data::VehicleEventData* record, int32_t place, float time) {
    using namespace GameAssets::Scripts;
    auto* event = Engine::GameObject::Create(world, "Race")->AddComponent<Racing::RaceEvent>();
    auto* ai = car->GetGameObject().GetComponent<AutoPilot::AiCarController>();
    ai->racePosition = place;
    ai->totalTime = time;
    Racing::RuntimeRacer racer;
    racer.isPlayer = true;
    racer.vehicleAi = ai;
    event->runtimeRacersInformation.push_back(racer);
    locations->currentRacingEvent = event;
    locations->currentEventData = record;
    event->ShowRaceComplete();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
  // Frames until `done`, at most `max`; whether it came.
  template <class Done>
  bool Until(Done done, int max = 1000) {
    for (int i = 0; i < max && !done(); ++i) world.Step(kStep);
    return done();
  }
};

}  // namespace TestSupport
