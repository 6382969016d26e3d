/*
 * Looks up a live service for one small action and skips that action when a lookup on the way
 * comes back null, so the driving events can call these functions without checks of their own. The
 * camera, input and player managers come from their Instance() accessors, the traffic system from
 * the current world. No pointer is kept between calls.
 */
#include "systems/events/EventSteps.h"

#include "definitions/driving/VehicleData.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/vehicle/TrafficSystem.h"
#include "systems/autopilot/IRaceServices.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/input/IPlayerInputManager.h"
#include "ui/player/IPlayerManager.h"

namespace GameAssets::Scripts::Racing::EventSteps {

Vehicles::VehicleHandler* PlayerCar() {
  const Managers::IRacePlayerManager* players = Managers::IRacePlayerManager::Instance();
  return players ? players->CurrentVehicleHandler() : nullptr;
}

void ChangeCamera(CameraMode mode) {
  if (IEventCamera* camera = IEventCamera::Instance()) camera->ChangeCamera(mode);
}

void SetPreview(Engine::Transform* target, float distanceOverride) {
  if (IEventCamera* camera = IEventCamera::Instance()) camera->SetPreview(target, distanceOverride);
}

void BlockInput(bool block) {
  if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance()) input->SetBlockInput(block);
}

void ClearTraffic(float radius) {
  Engine::World* world = Engine::World::CurrentOrNull();
  Engine::TrafficSystem* traffic = world ? world->FindService<Engine::TrafficSystem>() : nullptr;
  // Two things are needed here, the traffic system and a car to centre the circle on; with either
  // one null the traffic stays as it is.
  const Vehicles::VehicleHandler* car = PlayerCar();
  if (traffic && car) traffic->ClearTrafficWithinRadius(car->GetTransform().Position(), radius);
}

void SetTrafficDensity(float density) {
  Engine::World* world = Engine::World::CurrentOrNull();
  if (Engine::TrafficSystem* traffic = world ? world->FindService<Engine::TrafficSystem>() : nullptr)
    traffic->SetTrafficDensity(density);
}

void FastVehicleTeleport(const Engine::Transform& to) {
  if (Managers::IRacePlayerManager* players = Managers::IRacePlayerManager::Instance())
    players->FastVehicleTeloprt(to.Position(), to.Rotation());
}

Data::RacingClubType PlayerClub() {
  const Managers::IPlayerManager* players = Managers::IPlayerManager::Instance();
  const Data::VehicleData* car = players ? players->CurrentVehicleData() : nullptr;
  // The club is read from the car's data record, so a missing manager and a manager without a
  // current car both end in GearUp.
  return car ? car->racingClubType : Data::RacingClubType::GearUp;
}

}  // namespace GameAssets::Scripts::Racing::EventSteps
