#pragma once

// Fakes of what the race cars ask of the player manager and the economy, registered as a world's
// single instances for as long as the kit lives.

#include <cstdint>

#include "data/game/AiData.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "vehicles/autopilot/IRaceServices.h"

namespace TestSupport {

class FakeRacePlayerManager : public GameAssets::Scripts::Managers::IRacePlayerManager {
 public:
  GameAssets::Scripts::Data::AiData aiData;
  int32_t onRespawnObstaclesMask = Engine::LayerMasks::AllLayers;
  int32_t obstacleSensorDetectionMask = Engine::LayerMasks::AllLayers;
  const GameAssets::Scripts::Data::AiData& AiTuning() const override { return aiData; }
  int32_t OnRespawnObstaclesMask() const override { return onRespawnObstaclesMask; }
  int32_t ObstacleSensorDetectionMask() const override { return obstacleSensorDetectionMask; }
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
