#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"
#include "systems/events/IEventServices.h"

namespace GameAssets::Scripts::Vehicles {
class VehicleHandler;
}

namespace GameAssets::Scripts::Racing {

// The steps both driving events take on the services around them; each one does nothing when
// its service is not there (a world without camera, traffic or input).
namespace EventSteps {

Vehicles::VehicleHandler* PlayerCar();
void ChangeCamera(CameraMode mode);
void SetPreview(Engine::Transform* target, float distanceOverride);
void BlockInput(bool block);
// Clears the traffic within `radius` of the player's car.
void ClearTraffic(float radius);
void SetTrafficDensity(float density);
void FastVehicleTeleport(const Engine::Transform& to);
// The racing club of the player's current car, which scopes the events' levels, prizes and best
// results; GearUp without a car.
Data::RacingClubType PlayerClub();

}  // namespace EventSteps

}  // namespace GameAssets::Scripts::Racing
