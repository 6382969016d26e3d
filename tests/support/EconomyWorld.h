#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "definitions/driving/LocationData.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/VehiclePhysicsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/FakeAnalyticsBackend.h"
#include "engine/services/FakeRemoteConfigBackend.h"
#include "engine/services/RemoteConfig.h"
#include "engine/storage/StorageService.h"
#include "progress/map/LocationsManager.h"
#include "systems/economy/EconomyManager.h"

// One game process with the economy: the real preference store on a data folder, a location
// registry holding the given locations, the remote configuration on a scripted backend and a
// fixed clock, analytics on the recording backend, and the two physics preset records.
class EconomyWorld {
 public:
  using EconomyManager = GameAssets::Scripts::Economy::EconomyManager;

  EconomyWorld(const std::filesystem::path& dataFolder, std::vector<GameAssets::Scripts::Data::LocationData*> locations)
      : scope_(world) {
    world.Service<Engine::StorageService>().SetRoot(dataFolder);
    auto backend = std::make_unique<Engine::FakeRemoteConfigBackend>();
    remoteBackend = backend.get();
    remote.SetBackend(std::move(backend));
    Engine::RemoteConfigSettings settings;
    settings.clock = [this] { return now; };
    remote.Configure(settings);
    auto recording = std::make_unique<Engine::FakeAnalyticsBackend>();
    analyticsBackend = recording.get();
    world.Service<Engine::Analytics>().SetBackend(std::move(recording));
    playerRecord.physicsDataName = "Player";
    playerRecord.drag = 0.25f;
    aiRecord.physicsDataName = "Ai";
    aiRecord.drag = 0.5f;
    aiRecord.abs = false;
    auto* registry = Engine::GameObject::Create(world, "LocationsManager")
                         ->AddComponent<GameAssets::Scripts::Managers::LocationsManager>();
    registry->locationsData = std::move(locations);
  }

  // A new economy object on the scene with the preset records and the debug switches.
  EconomyManager* CreateEconomy(bool debug = false, bool debugAnalyticsEvents = false) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "EconomyManager");
    go->SetActive(false);
    auto* economy = go->AddComponent<EconomyManager>();
    economy->playerVehiclePhysicsData = &playerRecord;
    economy->aiVehiclePhysicsData = &aiRecord;
    economy->debug = debug;
    economy->debugAnalyticsEvents = debugAnalyticsEvents;
    go->SetActive(true);
    return economy;
  }

  // Lets the remote chain run out: each frame joins a finished fetch worker and drains what it
  // handed to the main loop. Bounded.
  void Settle(int frames = 8) {
    for (int i = 0; i < frames; ++i) {
      remote.WaitForWorker(std::chrono::seconds(5));
      world.Step(1.0f / 60.0f);
    }
  }

  Engine::World world;
  Engine::RemoteConfig& remote = world.Service<Engine::RemoteConfig>();
  Engine::FakeRemoteConfigBackend* remoteBackend = nullptr;
  Engine::FakeAnalyticsBackend* analyticsBackend = nullptr;
  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50));
  GameAssets::Scripts::Data::VehiclePhysicsData playerRecord;
  GameAssets::Scripts::Data::VehiclePhysicsData aiRecord;

 private:
  Engine::World::Scope scope_;
};
