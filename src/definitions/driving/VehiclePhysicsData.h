/*
 * Stores a named set of car-handling values whose defaults already form a complete preset,
 * including a five-key steering curve. Fields() visits the preset's name itself and leaves the
 * tuning values to VehiclePhysicsFields, the list shared with VehiclePhysicsRuntime. A tuning
 * value added here therefore belongs in that list and in the run-time class as well.
 */
#pragma once

#include <string>
#include <utility>

#include "definitions/driving/VehiclePhysicsRuntime.h"
#include "definitions/driving/VehicleSteeringType.h"
#include "engine/assets/AnimationCurve.h"
#include "engine/assets/DataAsset.h"

namespace GameAssets::Scripts::Data {

// A car-physics preset (one for the player's car, one for AI cars).
class VehiclePhysicsData : public Engine::DataAsset {
 public:
  std::string physicsDataName = "Physics V1";
  bool steeringHelper = true;
  bool tractionHelper = true;
  bool angularDragHelper = true;
  bool counterSteering = true;
  bool limitSteering = true;
  bool steeringSensitivity = true;
  VehicleSteeringType steeringType = VehicleSteeringType::Curve;
  Engine::AnimationCurve steeringCurve = DefaultSteeringCurve();
  bool abs = true;
  bool esp = true;
  bool tcs = true;
  bool applyExternalFrictions = false;
  bool applyRelativeTorque = true;
  float driftTimer = 0.9f;
  float drag = 0.035f;
  float driftDrag = 0.035f;
  float angDrag = 0.035f;
  float driftAngDrag = 0.035f;
  float relativeTorque = 0;
  float driftRelativeTorque = 0.035f;
  float driftAddForce = 5;
  // Nothing here enforces that a Min stays at or below its Max. Equal defaults, such as 0.3 and
  // 0.3 for the steering sensitivity, give a range of zero width.
  float speedSteerAngMin = 0;
  float speedSteerAngMax = 0;
  float speedSteerAngAtSpeedMin = 0;
  float speedSteerAngAtSpeedMax = 0;
  float counterSteeringMin = 0;
  float counterSteeringMax = 0;
  float steeringSensMin = 0.3f;
  float steeringSensMax = 0.3f;
  float steerAngVelStrMin = 0.9f;
  float steerAngVelStrMax = 0.9f;
  float steerLinearVelStrMin = 0;
  float steerLinearVelStrMax = 0;
  float tractionStrMin = 0;
  float tractionStrMax = 0;
  float antiRollFrontMin = 0;
  float antiRollRearMin = 0;
  float gearShiftDelayMax = 0;
  float forwExtrSlip = 0.3f;
  float forwExtrValue = 0.8f;
  float forwAsymSlip = 0.3f;
  float forwAsymValue = 0.8f;
  float sideExtrSlip = 0.3f;
  float sideExtrValue = 0.8f;
  float sideAsymSlip = 0.3f;
  float sideAsymValue = 0.8f;
  // The drift friction values repeat the eight above under their own names, with defaults that
  // have a higher slip (0.4 against 0.3) and a lower value (0.7 against 0.8).
  float driftForwExtrSlip = 0.4f;
  float driftForwExtrValue = 0.7f;
  float driftForwAsymSlip = 0.4f;
  float driftForwAsymValue = 0.7f;
  float driftSideExtrSlip = 0.4f;
  float driftSideExtrValue = 0.7f;
  float driftSidesAsymSlip = 0.4f;
  float driftSideAsymValue = 0.7f;

  // Speed (km/h) to steering angle (degrees).
  static Engine::AnimationCurve DefaultSteeringCurve() {
    Engine::AnimationCurve curve;
    // Only the first entry spells out std::pair; it fixes the element type that the other braces
    // convert to. The angle falls steeply at first and then levels off: 40 degrees at rest, 20 at
    // 50 km/h, 11 at 100, 6 at 150 and 5 at 200.
    for (auto [t, value] : {std::pair{0.0f, 40.0f}, {50.0f, 20.0f}, {100.0f, 11.0f}, {150.0f, 6.0f}, {200.0f, 5.0f}})
      curve.AddKey(t, value);
    return curve;
  }

  template <class V>
  void Fields(V& v) {
    v("physicsDataName", physicsDataName);
    // The name is kept out of the shared list because the run-time form has no such member.
    VehiclePhysicsFields(v, *this);
  }
};

}  // namespace GameAssets::Scripts::Data
