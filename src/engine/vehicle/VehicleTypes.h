#pragma once

#include <cstdint>

namespace Engine {

// Which axle the engine drives.
enum class DriveType : uint8_t { Fwd = 0, Rwd = 1, Awd = 2 };

// How the front wheels' largest steering angle follows the speed: along the behaviour's curve,
// straight from the low-speed angle to the high-speed angle, or one constant angle.
enum class SteeringType : uint8_t { Curve = 0, Simple = 1, Constant = 2 };

// What the driver (the player's controls, an AI, a replay, a peer or a test) asks of the car in
// one physics step: one name per input from the game's controls to the drivetrain. Pedals, the
// handbrake, nitro and clutch are 0..1, steering -1 (full left) .. +1 (full right).
struct VehicleInputs {
  float throttle = 0;
  float brake = 0;
  float steer = 0;
  float handbrake = 0;
  float nitro = 0;       // more than half fires the nitro
  float clutch = 0;      // 0 engaged .. 1 pressed
  bool reverse = false;  // asks for the reverse gear (AI); the automatic box also reverses on brake
};

}  // namespace Engine
