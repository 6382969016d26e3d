#pragma once

// Fakes of what the race cars ask of the player manager and the economy, registered as a world's
// single instances for as long as the kit lives.

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/driving/AiData.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "systems/autopilot/IRaceServices.h"
#include "systems/vehicles/VehicleHandler.h"

namespace TestSupport {

class FakeRacePlayerManager : public GameAssets::Scripts::Managers::IRacePlayerManager {
 public:
  GameAssets::Scripts::Data::AiData aiData;
  int32_t onRespawnObstaclesMask = Engine::LayerMasks::AllLayers;
  int32_t obstacleSensorDetectionMask = Engine::LayerMasks::AllLayers;
  const GameAssets::Scripts::Data::AiData& AiTuning() const override { return aiData; }
  int32_t OnRespawnObstaclesMask() const override { return onRespawnObstaclesMask; }
  int32_t ObstacleSensorDetectionMask() const override { return obstacleSensorDetectionMask; }

  // The player's car as the test made it; every fast teleport moves it there and is recorded.
  Engine::Ref<GameAssets::Scripts::Vehicles::VehicleHandler> playerCar;
  std::vector<Engine::Vector3> teleports;
  // Opponent car templates by racer number (1 first); past the end the last one.
  std::vector<std::string> opponentCars{"AiCar"};
  std::string aiDriver;
  GameAssets::Scripts::Vehicles::VehicleHandler* CurrentVehicleHandler() const override { return playerCar.Get(); }
  void FastVehicleTeloprt(const Engine::Vector3& position, const Engine::Quaternion& rotation) override {
    teleports.push_back(position);
    if (auto* car = playerCar.Get()) car->GetTransform().SetPositionAndRotation(position, rotation);
  }
  std::string GetOpponentVehicle(int32_t racer) const override {
    if (opponentCars.empty()) return {};
    const size_t i = racer >= 1 ? static_cast<size_t>(racer - 1) : 0;
    return opponentCars[i < opponentCars.size() ? i : opponentCars.size() - 1];
  }
  std::string GetRandomAiDriver() const override { return aiDriver; }
};

class FakeRaceEconomy : public GameAssets::Scripts::Managers::IRaceEconomy {
 public:
  float adjustDesiredSpeed = 30;
  float AdjustDesiredSpeed() const override { return adjustDesiredSpeed; }
};

struct FakeRaceServices {
  FakeRacePlayerManager players;
  FakeRaceEconomy economy;

  explicit FakeRaceServices(Engine::World& world) : world_(world) {
    world.RegisterSingle<GameAssets::Scripts::Managers::IRacePlayerManager>(&players);
    world.RegisterSingle<GameAssets::Scripts::Managers::IRaceEconomy>(&economy);
  }
  ~FakeRaceServices() {
    world_.UnregisterSingle<GameAssets::Scripts::Managers::IRacePlayerManager>(&players);
    world_.UnregisterSingle<GameAssets::Scripts::Managers::IRaceEconomy>(&economy);
  }
  FakeRaceServices(const FakeRaceServices&) = delete;
  FakeRaceServices& operator=(const FakeRaceServices&) = delete;

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
