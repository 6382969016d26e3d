#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

namespace GameAssets::Scripts::Data {

// How the car-physics seam turns the wheels: along the steering curve (by speed), by a simple
// speed ramp, or by a constant angle.
enum class VehicleSteeringType : int32_t { Curve = 0, Simple = 1, Constant = 2 };

}  // namespace GameAssets::Scripts::Data

template <>
struct Engine::EnumNames<GameAssets::Scripts::Data::VehicleSteeringType> {
  static constexpr Engine::EnumName<GameAssets::Scripts::Data::VehicleSteeringType> items[] = {
      {GameAssets::Scripts::Data::VehicleSteeringType::Curve, "Curve"},
      {GameAssets::Scripts::Data::VehicleSteeringType::Simple, "Simple"},
      {GameAssets::Scripts::Data::VehicleSteeringType::Constant, "Constant"},
  };
};
