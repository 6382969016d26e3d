/*
 * Holds the handling values of one car as plain public data, together with a visitor template that
 * hands out each value with its name. Fields passes non-const references, so one listing serves
 * visitors that read the values and visitors that overwrite them. The class checks and derives
 * nothing: ranges, and the order of Min and Max, are up to whoever fills it.
 */
#pragma once

#include "data/game/VehicleSteeringType.h"
#include "engine/assets/AnimationCurve.h"

namespace GameAssets::Scripts::Data {

// A physics preset as applied to a car (made from a preset, tuned remotely).
class VehiclePhysicsRuntime {
 public:
  // The switches start off and the numbers start at 0, so a value that nobody sets stays neutral
  // instead of undefined.
  bool steeringHelper = false;
  bool tractionHelper = false;
  bool angularDragHelper = false;
  bool counterSteering = false;
  bool limitSteering = false;
  bool steeringSensitivity = false;
  // Curve is also enumerator 0, so the default agrees with a zero-filled value. The curve itself
  // is the separate steeringCurve member.
  VehicleSteeringType steeringType = VehicleSteeringType::Curve;
  Engine::AnimationCurve steeringCurve;
  bool abs = false;
  bool esp = false;
  bool tcs = false;
  bool applyExternalFrictions = false;
  bool applyRelativeTorque = false;
  float driftTimer = 0;
  float drag = 0;
  float driftDrag = 0;
  float angDrag = 0;
  float driftAngDrag = 0;
  float relativeTorque = 0;
  float driftRelativeTorque = 0;
  float driftAddForce = 0;
  float speedSteerAngMin = 0;
  float speedSteerAngMax = 0;
  float speedSteerAngAtSpeedMin = 0;
  float speedSteerAngAtSpeedMax = 0;
  float counterSteeringMin = 0;
  float counterSteeringMax = 0;
  float steeringSensMin = 0;
  float steeringSensMax = 0;
  float steerAngVelStrMin = 0;
  float steerAngVelStrMax = 0;
  float steerLinearVelStrMin = 0;
  float steerLinearVelStrMax = 0;
  float tractionStrMin = 0;
  float tractionStrMax = 0;
  // These three have no partner: the two anti-roll values come as Min only and the gear shift
  // delay as Max only.
  float antiRollFrontMin = 0;
  float antiRollRearMin = 0;
  float gearShiftDelayMax = 0;
  // The eight slip and value numbers from here to sideAsymValue are repeated below with a drift
  // prefix. A change to the shape of one set usually needs the same change in the other.
  float forwExtrSlip = 0;
  float forwExtrValue = 0;
  float forwAsymSlip = 0;
  float forwAsymValue = 0;
  float sideExtrSlip = 0;
  float sideExtrValue = 0;
  float sideAsymSlip = 0;
  float sideAsymValue = 0;
  float driftForwExtrSlip = 0;
  float driftForwExtrValue = 0;
  float driftForwAsymSlip = 0;
  float driftForwAsymValue = 0;
  float driftSideExtrSlip = 0;
  float driftSideExtrValue = 0;
  float driftSidesAsymSlip = 0;
  float driftSideAsymValue = 0;

  // Calls v once per member, in declaration order. A new member must also be listed here, or
  // visitors never see it and it keeps its default.
  template <class V>
  void Fields(V& v) {
    v("steeringHelper", steeringHelper);
    v("tractionHelper", tractionHelper);
    v("angularDragHelper", angularDragHelper);
    v("counterSteering", counterSteering);
    v("limitSteering", limitSteering);
    v("steeringSensitivity", steeringSensitivity);
    // Passed as the enum itself, so the visitor must accept VehicleSteeringType as well as bool,
    // float and AnimationCurve.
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
    // The key has Sides where its neighbours have Side, just as the member does, so a lookup by
    // name needs this spelling.
    v("driftSidesAsymSlip", driftSidesAsymSlip);
    v("driftSideAsymValue", driftSideAsymValue);
  }
};

}  // namespace GameAssets::Scripts::Data
