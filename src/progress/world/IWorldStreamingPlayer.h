#pragma once

#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Managers {

// What world streaming asks of the player's side of the game: where the player's character
// stands, where the cars of a started race are, and the two switches that start play. The
// player manager implements it; it is found as the world's single instance of this interface.
class IWorldStreamingPlayer {
 public:
  virtual ~IWorldStreamingPlayer() = default;

  static IWorldStreamingPlayer* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IWorldStreamingPlayer>() : nullptr;
  }

  // The character's position while a player controller with a player character exists.
  virtual std::optional<Engine::Vector3> PlayerCharacterPosition() const = 0;
  // The cars of the current racing event's racers once that race has started; none otherwise.
  virtual std::vector<Engine::Vector3> StartedRaceCarPositions() const = 0;
  // Turns the current car's physics on; false while there is no current car yet.
  virtual bool EnableVehiclePhysics() = 0;
  // Lets the player character move again; false while there is no controller or character yet.
  virtual bool ReleaseCharacterMovement() = 0;
};

}  // namespace GameAssets::Scripts::Managers
