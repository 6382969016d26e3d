/*
 * Holds one tunable set of car-handling values: switches for the driving aids, drag and torque
 * figures, ranges, and friction values for normal driving and for drifting. The in-class defaults
 * form a complete preset, including a steering curve built by a static method. Fields then offers
 * every member to a visitor by name, so a new member needs both a default here and a line there.
 */
#pragma once

#include <string>
#include <utility>

#include "data/game/VehicleSteeringType.h"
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
  // This is only a switch; the figures are in steeringSensMin and steeringSensMax.
  bool steeringSensitivity = true;
  VehicleSteeringType steeringType = VehicleSteeringType::Curve;
  // Each new preset builds its own curve, so editing one preset's keys starts from the same five
  // defaults without a shared table.
  Engine::AnimationCurve steeringCurve = DefaultSteeringCurve();
  // Inside this class the name hides the library function abs, so a call to that function here
  // would need qualifying.
  bool abs = true;
  bool esp = true;
  bool tcs = true;
  bool applyExternalFrictions = false;
  bool applyRelativeTorque = true;
  float driftTimer = 0.9f;
  float drag = 0.035f;
  // The drift drags default to the same 0.035 as the normal ones, so drag changes in a drift only
  // once a preset sets them apart.
  float driftDrag = 0.035f;
  float angDrag = 0.035f;
  float driftAngDrag = 0.035f;
  float relativeTorque = 0;
  float driftRelativeTorque = 0.035f;
  float driftAddForce = 5;
  float speedSteerAngMin = 0;
  float speedSteerAngMax = 0;
  float speedSteerAngAtSpeedMin = 0;
  float speedSteerAngAtSpeedMax = 0;
  float counterSteeringMin = 0;
  float counterSteeringMax = 0;
  // Minimum and maximum are equal by default, which leaves a range of zero width, as with the
  // steerAngVelStr pair below.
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
  // Slip and Value belong together in pairs. By default the Extr and Asym pairs are the same, 0.3
  // with 0.8, both forward and sideways.
  float forwExtrSlip = 0.3f;
  float forwExtrValue = 0.8f;
  float forwAsymSlip = 0.3f;
  float forwAsymValue = 0.8f;
  float sideExtrSlip = 0.3f;
  float sideExtrValue = 0.8f;
  float sideAsymSlip = 0.3f;
  float sideAsymValue = 0.8f;
  // The drift set mirrors the eight values above with more slip, 0.4 for 0.3, and a lower value,
  // 0.7 for 0.8.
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
    // The angle falls quickly at first and then levels off: 40 degrees at rest, 20 at 50 km/h, 11
    // at 100 and only 5 at 200.
    Engine::AnimationCurve curve;
    // The first pair is spelled out so that the element type of the list can be deduced; the bare
    // braces after it then become float pairs too. With bare braces alone the loop would not
    // compile.
    for (auto [t, value] : {std::pair{0.0f, 40.0f}, {50.0f, 20.0f}, {100.0f, 11.0f}, {150.0f, 6.0f}, {200.0f, 5.0f}})
      curve.AddKey(t, value);
    return curve;
  }

  template <class V>
  void Fields(V& v) {
    v("physicsDataName", physicsDataName);
    v("steeringHelper", steeringHelper);
    v("tractionHelper", tractionHelper);
    v("angularDragHelper", angularDragHelper);
    v("counterSteering", counterSteering);
    v("limitSteering", limitSteering);
    v("steeringSensitivity", steeringSensitivity);
    v("steeringType", steeringType);
    v("steeringCurve", steeringCurve);
    v("abs", abs);
    v("esp", esp);
    v("tcs", tcs);
    v("applyExternalFrictions", applyExternalFrictions);
    v("applyRelativeTorque", applyRelativeTorque);
    v("driftTimer", driftTimer);
    v("drag", drag);
    v("driftDrag", driftDrag);
    v("angDrag", angDrag);
    v("driftAngDrag", driftAngDrag);
    v("relativeTorque", relativeTorque);
    v("driftRelativeTorque", driftRelativeTorque);
    v("driftAddForce", driftAddForce);
    v("speedSteerAngMin", speedSteerAngMin);
    v("speedSteerAngMax", speedSteerAngMax);
    v("speedSteerAngAtSpeedMin", speedSteerAngAtSpeedMin);
    v("speedSteerAngAtSpeedMax", speedSteerAngAtSpeedMax);
    v("counterSteeringMin", counterSteeringMin);
    v("counterSteeringMax", counterSteeringMax);
    v("steeringSensMin", steeringSensMin);
    v("steeringSensMax", steeringSensMax);
    v("steerAngVelStrMin", steerAngVelStrMin);
    v("steerAngVelStrMax", steerAngVelStrMax);
    v("steerLinearVelStrMin", steerLinearVelStrMin);
    v("steerLinearVelStrMax", steerLinearVelStrMax);
    v("tractionStrMin", tractionStrMin);
    v("tractionStrMax", tractionStrMax);
    v("antiRollFrontMin", antiRollFrontMin);
    v("antiRollRearMin", antiRollRearMin);
    v("gearShiftDelayMax", gearShiftDelayMax);
    v("forwExtrSlip", forwExtrSlip);
    v("forwExtrValue", forwExtrValue);
    v("forwAsymSlip", forwAsymSlip);
    v("forwAsymValue", forwAsymValue);
    v("sideExtrSlip", sideExtrSlip);
    v("sideExtrValue", sideExtrValue);
    v("sideAsymSlip", sideAsymSlip);
    v("sideAsymValue", sideAsymValue);
    v("driftForwExtrSlip", driftForwExtrSlip);
    v("driftForwExtrValue", driftForwExtrValue);
    v("driftForwAsymSlip", driftForwAsymSlip);
    v("driftForwAsymValue", driftForwAsymValue);
    v("driftSideExtrSlip", driftSideExtrSlip);
    v("driftSideExtrValue", driftSideExtrValue);
    // The text follows the member's spelling, with Sides, unlike the driftSide names around it, so
    // a search for driftSideAsymSlip finds neither.
    v("driftSidesAsymSlip", driftSidesAsymSlip);
    v("driftSideAsymValue", driftSideAsymValue);
  }
};

}  // namespace GameAssets::Scripts::Data
