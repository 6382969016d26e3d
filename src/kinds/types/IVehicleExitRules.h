#pragma once

#include <optional>

#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel {

class BaseGameEntity;
class VehicleEntity;

// What a car asks when it lets a passenger out: the gameplay rule's jump-out speed and the death
// of a character that leaves faster. Both live above the entity kinds (the rule in the game data,
// the character and the damage flash in later subsystems); the player side registers the world's
// single instance.
class IVehicleExitRules {
 public:
  virtual ~IVehicleExitRules() = default;

  static IVehicleExitRules* Instance(Engine::World& world) { return world.Single<IVehicleExitRules>(); }

  // World units per second above which a leaving character dies; 0 or less never kills.
  virtual float MinVelocityToJumpFromCar() const = 0;
  // When the passenger is a character: its HP becomes 0 and it dies with the car as its attacker
  // (the damage flash shows when it is the local player's). False for any other passenger.
  virtual bool KillJumpingPassenger(BaseGameEntity& passenger, VehicleEntity& vehicle) = 0;
  // Where the driver gets out of a car whose seat 0 has no exit point: the player's character
  // spawn pose at the car's location; none leaves the driver where it is.
  virtual std::optional<Engine::Vector3> DriverExitFallback() const { return std::nullopt; }
};

}  // namespace Varkendel
