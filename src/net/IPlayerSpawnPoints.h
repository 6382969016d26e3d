#pragma once

#include <optional>

#include "definitions/driving/WorldPosition.h"

namespace Varkendel {

// Where the player's current car is parked, as the sessions use it: the character and car spawn
// poses of that location, and the teleport of this process's own player and car. The player
// manager implements it, registered as a single of its world.
class IPlayerSpawnPoints {
 public:
  // None when the car's location has no such pose.
  virtual std::optional<GameAssets::Scripts::Data::WorldPosition> CurrentCharacterSpawnPoint() const = 0;
  virtual std::optional<GameAssets::Scripts::Data::WorldPosition> CurrentVehicleSpawnPoint() const = 0;
  virtual void Teleport(const std::optional<GameAssets::Scripts::Data::WorldPosition>& characterPoint,
                        const std::optional<GameAssets::Scripts::Data::WorldPosition>& vehiclePoint) = 0;

 protected:
  ~IPlayerSpawnPoints() = default;
};

}  // namespace Varkendel
