#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class VehicleController;
}

namespace GameAssets::Scripts::Vehicles {

// What a car's mirrored state may hold when a peer sends it: the engine and chassis figures
// within the ranges the physics works in, the speeds within the car's own top speed, and a new
// pose within reach of the last one at that speed. The server refuses (and counts against the
// sender) what falls outside; a receiving car keeps its own value for it.
class CarStateLimits {
 public:
  // A range of one figure, both ends included.
  struct Range {
    float low;
    float high;
    bool Holds(float v) const;
  };

  static constexpr Range kTorque{0.0f, 5000.0f};          // N m, engine
  static constexpr Range kBrakeTorque{0.0f, 20000.0f};    // N m per wheel
  static constexpr Range kEngineRpm{0.0f, 20000.0f};      // idle and red line
  static constexpr Range kInertia{0.01f, 10.0f};          // s, engine and clutch
  static constexpr Range kShiftDelay{0.0f, 5.0f};         // s
  static constexpr Range kMaxSpeedKmh{0.0f, 600.0f};      // the car's top speed figure
  static constexpr Range kSteerAngle{0.0f, 90.0f};        // degrees
  static constexpr Range kSteerAtSpeedKmh{0.0f, 600.0f};  // km/h
  static constexpr Range kAntiRoll{0.0f, 200000.0f};      // N per metre
  static constexpr Range kCamber{-45.0f, 45.0f};          // degrees
  static constexpr Range kShare{-1000.0f, 1000.0f};       // plain figures the step does not read
  static constexpr int32_t kMaxGears = 12;
  static constexpr float kMaxAngularSpeed = 50.0f;   // rad/s
  static constexpr float kMaxDistance = 1000000.0f;  // m from the origin
  // Headroom over the car's top speed (a car going downhill or pushed), and the distance a pose
  // may move beyond what that speed covers (a bump, a correction of the physics).
  static constexpr float kSpeedHeadroom = 1.5f;
  static constexpr float kSpeedSlack = 10.0f;  // m/s
  static constexpr float kReachSlack = 5.0f;   // m

  // The fastest the car may move, m/s: its own top speed with headroom.
  static float TopSpeed(const Engine::VehicleController& car);
  static bool Speed(const Engine::Vector3& velocity, float topSpeed);
  static bool Spin(const Engine::Vector3& angularVelocity);
  static bool Place(const Engine::Vector3& position);
  // A rotation that is a rotation: finite and near unit length.
  static bool Turn(const Engine::Quaternion& rotation);
  // `to` is reachable from `from` in `seconds` at `topSpeed`.
  static bool Reach(const Engine::Vector3& from, const Engine::Vector3& to, double seconds, float topSpeed);
  static bool Gear(int32_t gear) { return gear >= 0 && gear < kMaxGears; }
  static bool Gears(int32_t total) { return total >= 1 && total <= kMaxGears; }
  static bool Direction(int32_t direction) { return direction == 1 || direction == -1; }
  static bool Cambers(const std::vector<float>& cambers);
  static bool Finite(float v);
};

}  // namespace GameAssets::Scripts::Vehicles
