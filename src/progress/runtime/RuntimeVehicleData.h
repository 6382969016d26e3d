#pragma once

#include <cstdint>

namespace GameAssets::Scripts::Progress {

// The profile's state of one car of the garage. A free car counts as owned by its users whatever
// `vehicleOwned` says.
struct RuntimeVehicleData {
  int32_t vehicleIndex = 0;
  bool vehicleOwned = false;
  int32_t vehicleLocation = 0;  // where the car is parked
  int32_t vehicleHealth = 0;    // condition, 0 to 100
  float vehicleTank = 0;        // tank capacity, from the car's record
  float vehicleFuel = 0;
  int32_t vehiclePaint = 0;
  int32_t vehicleVinyl = 0;
  int32_t vehicleEngine = 0;
  int32_t vehicleTurbo = 0;
  int32_t vehicleWheels = 0;
  // The car's own parts, from its record; never saved.
  int32_t vehicleDefaultPaint = 0;
  int32_t vehicleDefaultVinyl = 0;
  int32_t vehicleDefaultEngine = 0;
  int32_t vehicleDefaultTurbo = 0;
  int32_t vehicleDefaultWheels = 0;

  bool operator==(const RuntimeVehicleData&) const = default;
};

}  // namespace GameAssets::Scripts::Progress
