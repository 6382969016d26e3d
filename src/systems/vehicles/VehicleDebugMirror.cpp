/*
 * Copies a car controller's current readings, many of them from its drivetrain, into plain fields
 * in one pass, taking the controller as const.
 */
#include "systems/vehicles/VehicleDebugMirror.h"

#include <algorithm>

#include "engine/vehicle/VehicleController.h"

namespace GameAssets::Scripts::Vehicles {

void VehicleDebugMirror::Refresh(const Engine::VehicleController& car) {
  const Engine::Drivetrain& d = car.drivetrain;
  direction = d.direction;
  applied = car.applied;
  canControl = car.canControl;
  gear = d.currentGear;
  clutch = d.clutch;
  automaticGear = d.automaticGear;
  autoReverse = car.autoReverse;
  externalController = car.externalController;
  speed = car.Speed();
  const int32_t last = static_cast<int32_t>(d.gears.size()) - 1;
  // The gear is clamped into the list: with 6 gears, 7 reads entry 5 and -1 reads entry 0. An
  // empty list gives 0.
  nextGearSpeed = last >= 0 ? d.gears[static_cast<size_t>(std::clamp(d.currentGear, 0, last))].maxSpeed : 0.0f;
  rpm = d.rpm;
  nextGearRpm = d.shiftUpRpm;
  nGear = d.neutral;
  useAutomaticClutch = car.useAutomaticClutch;
  launched = car.launched;
}

}  // namespace GameAssets::Scripts::Vehicles
