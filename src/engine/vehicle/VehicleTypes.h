#pragma once

#include <cstdint>

namespace Engine {

// Which axle the engine drives.
enum class DriveType : uint8_t { Fwd = 0, Rwd = 1, Awd = 2 };

// How the front wheels' largest steering angle follows the speed: along the behaviour's curve,
// straight from the low-speed angle to the high-speed angle, or one constant angle.
enum class SteeringType : uint8_t { Curve = 0, Simple = 1, Constant = 2 };

// What the driver (player, AI or a test) asks of the car this step. Pedals and the handbrake
// are 0..1, steering -1 (full left) .. +1 (full right).
struct VehicleInputs {
  float throttle = 0;
  float brake = 0;
  float steer = 0;
  float handbrake = 0;
  float boost = 0;
  float clutch = 0;
  bool reverse = false;  // asks for the reverse gear (AI); the automatic box also reverses on brake
};

}  // namespace Engine
