/*
 * Works out how far a preset lets the wheels steer at a given speed, and supplies the curve that
 * new presets start with.
 */
#include "engine/vehicle/VehicleBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Engine {

VehicleBehaviour::VehicleBehaviour() : steeringCurve(DefaultSteeringCurve()) {}

AnimationCurve VehicleBehaviour::DefaultSteeringCurve() {
  AnimationCurve c;
  c.AddKey(0, 40);
  c.AddKey(50, 20);
  c.AddKey(100, 11);
  c.AddKey(150, 6);
  c.AddKey(200, 5);
  return c;
}

float VehicleBehaviour::MaxSteerAngle(float speedKmh) const {
  // The sign is dropped so that reversing is limited like driving forward.
  const float speed = std::fabs(speedKmh);
  switch (steeringType) {
    case SteeringType::Curve:
      if (steeringCurve.keys.empty()) return lowSpeedSteerAngle;
      return std::max(0.0f, steeringCurve.Evaluate(limitSteering ? speed : 0.0f));
    case SteeringType::Simple: {
      if (!limitSteering || !(highSpeedSteerAngleAtSpeed > 0)) return lowSpeedSteerAngle;
      // With the default values 100 km/h gives t = 0.5 and 40 + (5 - 40) * 0.5 = 22.5 degrees; the
      // clamp holds 5 degrees above 200 km/h.
      const float t = std::clamp(speed / highSpeedSteerAngleAtSpeed, 0.0f, 1.0f);
      return lowSpeedSteerAngle + (highSpeedSteerAngle - lowSpeedSteerAngle) * t;
    }
    case SteeringType::Constant: return lowSpeedSteerAngle;
  }
  return lowSpeedSteerAngle;
}

}  // namespace Engine
