/*
 * Checks a car's figures, motion and pose against fixed ranges and the car's own top speed.
 * TopSpeed supplies the limit that callers pass on to Speed and Reach. NaN and infinite inputs
 * fail the checks.
 */
#include "systems/vehicles/CarStateLimits.h"

#include <cmath>

#include "engine/vehicle/VehicleController.h"

namespace GameAssets::Scripts::Vehicles {

namespace {
bool FiniteVector(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

bool CarStateLimits::Range::Holds(float v) const { return std::isfinite(v) && v >= low && v <= high; }

bool CarStateLimits::Finite(float v) { return std::isfinite(v); }

float CarStateLimits::TopSpeed(const Engine::VehicleController& car) {
  // A top speed figure outside its range falls back to the upper end, 600 km/h.
  const float kmh = kMaxSpeedKmh.Holds(car.drivetrain.maxSpeed) ? car.drivetrain.maxSpeed : kMaxSpeedKmh.high;
  // At 180 km/h without a nitro bonus this is 50 * 1.5 + 10 = 85 m/s.
  return (kmh + car.nitroSpeedBonus) / 3.6f * kSpeedHeadroom + kSpeedSlack;
}

bool CarStateLimits::Speed(const Engine::Vector3& velocity, float topSpeed) {
  return FiniteVector(velocity) && velocity.magnitude() <= topSpeed;
}

bool CarStateLimits::Spin(const Engine::Vector3& angularVelocity) {
  return FiniteVector(angularVelocity) && angularVelocity.magnitude() <= kMaxAngularSpeed;
}

bool CarStateLimits::Place(const Engine::Vector3& position) {
  return FiniteVector(position) && position.magnitude() <= kMaxDistance;
}

bool CarStateLimits::Turn(const Engine::Quaternion& q) {
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // The wide band allows for rounding, yet refuses an all-zero quaternion.
  return std::isfinite(length) && length > 0.5f && length < 2.0f;
}

bool CarStateLimits::Reach(const Engine::Vector3& from, const Engine::Vector3& to, double seconds, float topSpeed) {
  if (!Place(to)) return false;
  // Negative time counts as none, leaving only the slack. At 85 m/s, 0.1 s allows 13.5 m.
  const double reach = static_cast<double>(topSpeed) * std::max(seconds, 0.0) + kReachSlack;
  return static_cast<double>(Engine::Vector3::Distance(from, to)) <= reach;
}

bool CarStateLimits::Cambers(const std::vector<float>& cambers) {
  // Bounds the work before the loop; an empty list passes.
  if (cambers.size() > 64) return false;
  for (float c : cambers)
    if (!kCamber.Holds(c)) return false;
  return true;
}

}  // namespace GameAssets::Scripts::Vehicles
