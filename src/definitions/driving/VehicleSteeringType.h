#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

namespace GameAssets::Scripts::Data {

// How the car-physics seam turns the wheels: along the steering curve (by speed), by a simple
// speed ramp, or by a constant angle.
#define VEHICLE_STEERING_TYPE_VALUES(X) X(Curve, 0) X(Simple, 1) X(Constant, 2)
enum class VehicleSteeringType : int32_t { VEHICLE_STEERING_TYPE_VALUES(ENGINE_ENUM_VALUE) };

}  // namespace GameAssets::Scripts::Data

ENGINE_ENUM_NAMES(GameAssets::Scripts::Data::VehicleSteeringType, VEHICLE_STEERING_TYPE_VALUES);
#undef VEHICLE_STEERING_TYPE_VALUES
