#pragma once

#include "definitions/driving/WorldPosition.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Data {
class VehicleData;
}

namespace GameAssets::Scripts::Interface {

// What the station, hospital and evacuation services and the location triggers ask of the
// player: the current car and its handler, whether the character drives it or is hurt, the
// car's control and motion, the fuel and damage bookkeeping, the character's position, the
// teleport and the way out of the ragdoll. The player manager implements it; it is found as the
// world's single instance of this interface.
class IServicePlayer {
 public:
  virtual ~IServicePlayer() = default;

  static IServicePlayer* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IServicePlayer>() : nullptr;
  }

  // None before a profile's car is set.
  virtual const Data::VehicleData* CurrentVehicleData() const = 0;
  // The spawned car's handler exists.
  virtual bool HasVehicleHandler() const = 0;
  // The character state is Driving.
  virtual bool Driving() const = 0;
  // The live character's HP is below its maximum; false without a live character.
  virtual bool CharacterHurt() const = 0;

  // The current car: handbrake on, inputs and velocities zero.
  virtual void ResetVehicleMotion() = 0;
  // Control given (with a normal engine start) or taken (engine off); nothing without a car.
  virtual void EnableVehicleControl(bool enable) = 0;
  // The fuel bookkeeping of the current car from the profile.
  virtual void InitFuelConsumption() = 0;
  // The car's condition from the profile, its visible damage repaired.
  virtual void RepairPlayerVehicle() = 0;

  virtual Engine::Vector3 CurrentCharacterPosition() const = 0;
  // Behind the loading screen.
  virtual void Teleport(const Data::WorldPosition& character, const Data::WorldPosition& vehicle) = 0;
  // As Teleport, with a driver seated in the car kept at the wheel (a driving event's restart).
  virtual void ReturnToEventStart(const Data::WorldPosition& character, const Data::WorldPosition& vehicle) = 0;
  // The character leaves the ragdoll state, at rest.
  virtual void LeaveRagdoll() = 0;
};

}  // namespace GameAssets::Scripts::Interface
