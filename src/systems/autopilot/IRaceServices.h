#pragma once

#include <cstdint>
#include <string>

#include "definitions/driving/AiData.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Vehicles {
class VehicleHandler;
}

namespace GameAssets::Scripts::Managers {

// What the race cars and the driving events ask of the player manager: the driving-AI tuning, the
// layers of the respawn and obstacle-sensor queries, the player's car and its fast teleport, and
// the opponents' car and driver templates. The player manager registers itself as the world's
// single instance of this interface.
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
  // The player's current car; none before it is spawned.
  virtual Vehicles::VehicleHandler* CurrentVehicleHandler() const = 0;
  // Puts the player's car on the pose at once (no loading, no fuel).
  virtual void FastVehicleTeloprt(const Engine::Vector3& position, const Engine::Quaternion& rotation) = 0;
  // The car template of AI racer `racer` (1 and up) from the club-and-class list of the current car.
  virtual std::string GetOpponentVehicle(int32_t racer) const = 0;
  // A driver model template for an AI car; empty when there is none.
  virtual std::string GetRandomAiDriver() const = 0;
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
