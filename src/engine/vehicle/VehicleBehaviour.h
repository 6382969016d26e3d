#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/vehicle/VehicleTypes.h"
#include "engine/vehicle/WheelFrictionCurve.h"

namespace Engine {

// A behaviour preset: which driving helpers a car uses, how strong they are, and its tyre
// friction for normal grip and for drifting. Plain values: a game fills one from its own tuning
// records (clamping strengths into its ranges) and hands it to VehicleController::SetBehaviour.
// Strengths marked "per step" are shares applied in every 0.02 s physics step (scaled for
// other step lengths).
struct VehicleBehaviour {
  bool steeringHelper = true;       // the velocity follows the heading as the car turns
  bool tractionHelper = true;       // damps yaw beyond what the steering asks (spin-outs)
  bool angularDragHelper = true;    // angular drag grows with speed
  bool counterSteering = true;      // steers into a slide while drifting
  bool limitSteering = true;        // the steering angle shrinks with speed (steeringType)
  bool steeringSensitivity = true;  // the wheels ease toward the asked angle instead of snapping
  SteeringType steeringType = SteeringType::Curve;
  AnimationCurve steeringCurve;         // speed (km/h) to largest steering angle (degrees)
  bool abs = true;                      // eases a locking wheel's brake
  bool esp = true;                      // brakes single wheels against under- and oversteer
  bool tcs = true;                      // cuts drive on a spinning wheel
  bool applyExternalFrictions = false;  // ground materials scale the tyre curves
  bool applyRelativeTorque = true;      // extra yaw from steering (relativeTorque / driftRelativeTorque)
  float driftTimer = 0.9f;              // seconds a drift lasts after the rear stops sliding
  float drag = 0.035f;                  // linear drag (share of velocity per second), normal and drifting
  float driftDrag = 0.035f;
  float angDrag = 0.035f;  // angular drag, normal and drifting
  float driftAngDrag = 0.035f;
  float relativeTorque = 0.0f;  // yaw acceleration per unit steer and m/s of speed
  float driftRelativeTorque = 0.035f;
  float driftAddForce = 5.0f;  // forward push while drifting, m/s^2 at full throttle

  // Steering angle limits for SteeringType::Simple and Constant (degrees, km/h).
  float lowSpeedSteerAngle = 40.0f;
  float highSpeedSteerAngle = 5.0f;
  float highSpeedSteerAngleAtSpeed = 200.0f;
  float counterSteeringFactor = 0.5f;          // share of the slide angle steered against
  float steeringSensitivityFactor = 0.3f;      // per step: share of the gap to the asked angle closed
  float steerHelperAngularVelStrength = 0.9f;  // share of the heading's turn the velocity follows
  float steerHelperLinearVelStrength = 0.0f;   // per step: share of the velocity turned to the heading
  float tractionHelperStrength = 0.1f;         // per step: share of the excess yaw rate removed
  float antiRollFront = 12000.0f;              // N per metre of left/right compression difference
  float antiRollRear = 9000.0f;
  float downForce = 25.0f;           // N per km/h of speed, pressing the car down
  float driftSlipThreshold = 0.25f;  // rear sideways slip from which the car drifts

  WheelFrictionCurve forwardFriction{0.3f, 0.8f, 0.3f, 0.8f, 1.0f};
  WheelFrictionCurve sidewaysFriction{0.3f, 0.8f, 0.3f, 0.8f, 1.0f};
  WheelFrictionCurve driftForwardFriction{0.4f, 0.7f, 0.4f, 0.7f, 1.0f};
  WheelFrictionCurve driftSidewaysFriction{0.4f, 0.7f, 0.4f, 0.7f, 1.0f};

  VehicleBehaviour();
  // The default steering curve: (0, 40), (50, 20), (100, 11), (150, 6), (200, 5).
  static AnimationCurve DefaultSteeringCurve();
  // The largest steering angle (degrees) at `speedKmh` under this preset.
  float MaxSteerAngle(float speedKmh) const;
};

}  // namespace Engine
