/*
 * Turns a physics preset into an engine behaviour and puts it on a car. The conversion starts from
 * a base behaviour and overwrites or limits its fields, so whatever the preset leaves unset keeps
 * the base value. Applying uses the car's present behaviour as that base, sets the result, limits
 * the gear-shift delay and rebuilds the wheels last.
 */
#include "systems/vehicles/CarPhysicsPreset.h"

#include <algorithm>

#include "definitions/driving/VehiclePhysicsRuntime.h"
#include "engine/vehicle/VehicleBehaviour.h"
#include "engine/vehicle/VehicleController.h"

namespace GameAssets::Scripts::Vehicles {

namespace {

// An upper end of 0, below 0 or NaN counts as unset and returns the value untouched.
float InRange(float value, float min, float max) {
  if (!(max > 0)) return value;
  // The lower end is held to the upper one because std::clamp requires low <= high. A range of 5
  // to 2 therefore always yields 2.
  return std::clamp(value, std::min(min, max), max);
}

Engine::WheelFrictionCurve Curve(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue) {
  Engine::WheelFrictionCurve c;
  c.extremumSlip = extremumSlip;
  c.extremumValue = extremumValue;
  c.asymptoteSlip = asymptoteSlip;
  c.asymptoteValue = asymptoteValue;
  return c;
}

}  // namespace

Engine::VehicleBehaviour CarPhysicsPreset::ToBehaviour(const Data::VehiclePhysicsRuntime& p,
                                                       const Engine::VehicleBehaviour& base) {
  Engine::VehicleBehaviour b = base;
  b.steeringHelper = p.steeringHelper;
  b.tractionHelper = p.tractionHelper;
  b.angularDragHelper = p.angularDragHelper;
  b.counterSteering = p.counterSteering;
  b.limitSteering = p.limitSteering;
  b.steeringSensitivity = p.steeringSensitivity;
  // Converts by number, so the two enums must give the same number to the same steering type.
  b.steeringType = static_cast<Engine::SteeringType>(static_cast<int32_t>(p.steeringType));
  // An empty curve counts as unset, and the base curve stays.
  if (!p.steeringCurve.keys.empty()) b.steeringCurve = p.steeringCurve;
  b.abs = p.abs;
  b.esp = p.esp;
  b.tcs = p.tcs;
  b.applyExternalFrictions = p.applyExternalFrictions;
  b.applyRelativeTorque = p.applyRelativeTorque;
  b.driftTimer = p.driftTimer;
  b.drag = p.drag;
  b.driftDrag = p.driftDrag;
  b.angDrag = p.angDrag;
  b.driftAngDrag = p.driftAngDrag;
  b.relativeTorque = p.relativeTorque;
  b.driftRelativeTorque = p.driftRelativeTorque;
  b.driftAddForce = p.driftAddForce;
  // Both angles hang on the maximum: at 0 neither is touched. With a maximum of 40 and a minimum
  // of 50 both become 40, so the wheels never steer further at high speed than at low.
  if (p.speedSteerAngMax > 0) {
    b.lowSpeedSteerAngle = p.speedSteerAngMax;
    b.highSpeedSteerAngle = std::min(p.speedSteerAngMin, p.speedSteerAngMax);
  }
  if (p.speedSteerAngAtSpeedMax > 0) b.highSpeedSteerAngleAtSpeed = p.speedSteerAngAtSpeedMax;
  b.counterSteeringFactor = InRange(b.counterSteeringFactor, p.counterSteeringMin, p.counterSteeringMax);
  b.steeringSensitivityFactor = InRange(b.steeringSensitivityFactor, p.steeringSensMin, p.steeringSensMax);
  b.steerHelperAngularVelStrength = InRange(b.steerHelperAngularVelStrength, p.steerAngVelStrMin, p.steerAngVelStrMax);
  b.steerHelperLinearVelStrength =
      InRange(b.steerHelperLinearVelStrength, p.steerLinearVelStrMin, p.steerLinearVelStrMax);
  b.tractionHelperStrength = InRange(b.tractionHelperStrength, p.tractionStrMin, p.tractionStrMax);
  // Anti-roll has only a lower limit: a base of 3000 with a minimum of 5000 becomes 5000, while
  // 8000 stays.
  b.antiRollFront = std::max(b.antiRollFront, p.antiRollFrontMin);
  b.antiRollRear = std::max(b.antiRollRear, p.antiRollRearMin);
  // A curve without grip is unset (a preset made without friction values).
  auto set = [](Engine::WheelFrictionCurve& out, float es, float ev, float as, float av) {
    if (ev > 0 && av > 0) out = Curve(es, ev, as, av);
  };
  set(b.forwardFriction, p.forwExtrSlip, p.forwExtrValue, p.forwAsymSlip, p.forwAsymValue);
  set(b.sidewaysFriction, p.sideExtrSlip, p.sideExtrValue, p.sideAsymSlip, p.sideAsymValue);
  set(b.driftForwardFriction, p.driftForwExtrSlip, p.driftForwExtrValue, p.driftForwAsymSlip, p.driftForwAsymValue);
  set(b.driftSidewaysFriction, p.driftSideExtrSlip, p.driftSideExtrValue, p.driftSidesAsymSlip, p.driftSideAsymValue);
  return b;
}

void CarPhysicsPreset::Apply(const Data::VehiclePhysicsRuntime& preset, Engine::VehicleController& car) {
  // The car's current behaviour is the base, so values set by an earlier preset carry over
  // wherever this one leaves them unset.
  car.SetBehaviourPreset(ToBehaviour(preset, car.BehaviourPreset()));
  // Only ever shortens the delay; a car that already shifts faster keeps its own figure.
  if (preset.gearShiftDelayMax > 0)
    car.drivetrain.gearShiftingDelay = std::min(car.drivetrain.gearShiftingDelay, preset.gearShiftDelayMax);
  // The anti-roll bars are built with the vehicle.
  car.RebuildWheels();
}

}  // namespace GameAssets::Scripts::Vehicles
