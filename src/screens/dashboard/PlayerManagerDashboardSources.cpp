/*
 * Answers the dashboard's questions from the game's live managers. Nothing is cached: every call
 * looks up the manager instance again and falls back to a neutral value when it is absent, so the
 * dashboard can ask before the managers exist. ReadCurrentCar copies the physics state of the
 * current car into the caller's record.
 */
#include "screens/dashboard/PlayerManagerDashboardSources.h"

#include "definitions/driving/GameEnums.h"
#include "definitions/driving/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleLights.h"
#include "progress/options/OptionsValues.h"
#include "systems/openworld/OpenWorldManager.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/VehicleHandler.h"

namespace GameAssets::Scripts::Interface {

using Managers::PlayerManager;

namespace {

// The car physics' indicator modes as the dashboard counts them (Right 1, Left 2).
int32_t DashboardIndicators(Engine::IndicatorMode mode) {
  // Spelled out case by case, so the dashboard's numbers do not depend on how the physics enum is
  // numbered.
  switch (mode) {
    case Engine::IndicatorMode::Off: return 0;
    case Engine::IndicatorMode::Right: return 1;
    case Engine::IndicatorMode::Left: return 2;
    case Engine::IndicatorMode::Hazard: return 3;
  }
  return 0;
}

}  // namespace

bool PlayerManagerDashboardSources::ReadCurrentCar(CarReadings& out) const {
  PlayerManager* manager = PlayerManager::Instance();
  Vehicles::VehicleHandler* handler = manager ? manager->currentVehicleHandler.Get() : nullptr;
  const Engine::VehicleController* car = handler ? handler->carController.Get() : nullptr;
  // Any missing link from manager to handler to controller means no current car, and the record is
  // left untouched.
  if (!car) return false;
  out.canControl = car->canControl;
  out.externalController = car->externalController;
  out.useNOS = car->useNOS;
  out.useTurbo = false;
  out.engineRPM = car->Rpm();
  out.maxEngineRPM = car->drivetrain.maxEngineRpm;
  out.speed = car->Speed();
  // Scales to the 0 to 100 range of the record: 0.35 becomes 35.
  out.NoS = car->NitroAmount() * 100.0f;
  out.engineHeat = car->engineHeat;
  out.handbrakeInput = car->applied.handbrake;
  out.direction = car->Direction();
  out.currentGear = car->CurrentGear();
  out.changingGear = car->ChangingGear();
  out.NGear = car->drivetrain.neutral;
  out.ABSAct = car->AbsEngaged();
  out.ESPAct = car->EspEngaged();
  // A car without lights leaves these three fields as the caller passed them; a fresh record has
  // them off.
  if (const auto* lights = car->GetGameObject().GetComponent<Engine::VehicleLights>()) {
    out.lowBeamHeadLightsOn = lights->lowBeamHeadLightsOn;
    out.highBeamHeadLightsOn = lights->highBeamHeadLightsOn;
    out.indicatorsOn = DashboardIndicators(lights->indicators);
  }
  return true;
}

float PlayerManagerDashboardSources::CurrentFuelTankCapacity() const {
  PlayerManager* manager = PlayerManager::Instance();
  // The display treats a capacity of 0 as an empty gauge and does not divide by it.
  return manager ? manager->currentFuelTankCapacity : 0.0f;
}

bool PlayerManagerDashboardSources::SpeedInMiles() const {
  const PlayerManager* manager = PlayerManager::Instance();
  return manager && manager->carPhysicsSettings.SpeedInMiles();
}

bool PlayerManagerDashboardSources::MobileControllerEnabled() const {
  const PlayerManager* manager = PlayerManager::Instance();
  return manager && manager->carPhysicsSettings.mobileControllerEnabled;
}

int32_t PlayerManagerDashboardSources::Measurement() const {
  OptionsValues* options = OptionsValues::Instance();
  // Without options the units are imperial (0).
  return options ? options->measurement : 0;
}

int32_t PlayerManagerDashboardSources::RecordMode() const {
  Managers::OpenWorldManager* world = Managers::OpenWorldManager::Instance();
  // The cast relies on the world's enum counting Neutral 0, Play 1, Record 2; without a world the
  // mode is Neutral.
  return world ? static_cast<int32_t>(world->recordMode) : 0;
}

std::string PlayerManagerDashboardSources::FuelTypeIcon(int32_t fuelType) const {
  Managers::ReferenceManager* references = Managers::ReferenceManager::Instance();
  // Without a reference manager the icon key is empty.
  return references ? references->FuelTypeIcon(static_cast<Data::VehicleFuelType>(fuelType)).key : std::string();
}

}  // namespace GameAssets::Scripts::Interface
