#pragma once

#include <cstdint>

#include "engine/vehicle/VehicleTypes.h"

namespace Engine {
class VehicleController;
}

namespace GameAssets::Scripts::Vehicles {

// Controller readings copied out for inspection while a car handler's `debug` is on.
struct VehicleDebugMirror {
  int32_t direction = 0;
  Engine::VehicleInputs applied;  // as the car applied them (the drivetrain's clutch is below)
  bool canControl = false;
  int32_t gear = 0;
  float clutch = 0;
  bool automaticGear = false;
  bool autoReverse = false;
  bool externalController = false;
  float speed = 0;
  float nextGearSpeed = 0;  // the target speed of the current gear
  float rpm = 0;
  float nextGearRpm = 0;  // the shift-up rpm
  bool nGear = false;
  bool useAutomaticClutch = false;
  float launched = 0;

  void Refresh(const Engine::VehicleController& car);
};

}  // namespace GameAssets::Scripts::Vehicles
