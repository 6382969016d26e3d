#pragma once

#include <cstdint>

#include "data/game/AiData.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Managers {

// What the race cars ask of the player manager: the driving-AI tuning and the layers of the
// respawn and obstacle-sensor queries. The player manager registers itself as the world's single
// instance of this interface.
class IRacePlayerManager {
 public:
  virtual ~IRacePlayerManager() = default;
  static IRacePlayerManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IRacePlayerManager>() : nullptr;
  }
  virtual const Data::AiData& AiTuning() const = 0;  // aiData
  virtual int32_t OnRespawnObstaclesMask() const = 0;
  virtual int32_t ObstacleSensorDetectionMask() const = 0;
};

// What the race cars ask of the economy: how much an AI car ahead of the player slows down.
class IRaceEconomy {
 public:
  virtual ~IRaceEconomy() = default;
  static IRaceEconomy* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IRaceEconomy>() : nullptr;
  }
  virtual float AdjustDesiredSpeed() const = 0;  // m/s, 30 by default
};

}  // namespace GameAssets::Scripts::Managers
