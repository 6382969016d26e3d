/*
 * Lists the car-handling values in one function template, so that a stored preset and the form
 * applied to a car present the same keys in the same order. Both classes call it from their
 * Fields(), passing themselves as the object to visit. The run-time class repeats the preset's
 * tuning members but starts them at false, zero or an empty curve, so it has to be filled before
 * it describes a usable car.
 */
#pragma once

#include "definitions/driving/VehicleSteeringType.h"
#include "engine/assets/AnimationCurve.h"

namespace GameAssets::Scripts::Data {

// The tuning fields a physics preset and its run-time form share, listed once for both.
template <class V, class P>
void VehiclePhysicsFields(V& v, P& p) {
  // Each line needs a member of that name in whatever type is passed as P. A value listed here but
  // absent from either class stops the build once that class's Fields() is instantiated, while a
  // member left out of this list compiles and is silently skipped by visitors.
  v("steeringHelper", p.steeringHelper);
  v("tractionHelper", p.tractionHelper);
  v("angularDragHelper", p.angularDragHelper);
  v("counterSteering", p.counterSteering);
  v("limitSteering", p.limitSteering);
  v("steeringSensitivity", p.steeringSensitivity);
  v("steeringType", p.steeringType);
  // The curve is passed whole, as one value, so a visitor must accept an AnimationCurve as well as
  // bools, floats and the steering type.
  v("steeringCurve", p.steeringCurve);
  v("abs", p.abs);
  v("esp", p.esp);
  v("tcs", p.tcs);
  v("applyExternalFrictions", p.applyExternalFrictions);
  v("applyRelativeTorque", p.applyRelativeTorque);
  v("driftTimer", p.driftTimer);
  v("drag", p.drag);
  v("driftDrag", p.driftDrag);
  v("angDrag", p.angDrag);
  v("driftAngDrag", p.driftAngDrag);
  v("relativeTorque", p.relativeTorque);
  v("driftRelativeTorque", p.driftRelativeTorque);
  v("driftAddForce", p.driftAddForce);
  v("speedSteerAngMin", p.speedSteerAngMin);
  v("speedSteerAngMax", p.speedSteerAngMax);
  v("speedSteerAngAtSpeedMin", p.speedSteerAngAtSpeedMin);
  v("speedSteerAngAtSpeedMax", p.speedSteerAngAtSpeedMax);
  v("counterSteeringMin", p.counterSteeringMin);
  v("counterSteeringMax", p.counterSteeringMax);
  v("steeringSensMin", p.steeringSensMin);
  v("steeringSensMax", p.steeringSensMax);
  v("steerAngVelStrMin", p.steerAngVelStrMin);
  v("steerAngVelStrMax", p.steerAngVelStrMax);
  v("steerLinearVelStrMin", p.steerLinearVelStrMin);
  v("steerLinearVelStrMax", p.steerLinearVelStrMax);
  v("tractionStrMin", p.tractionStrMin);
  v("tractionStrMax", p.tractionStrMax);
  v("antiRollFrontMin", p.antiRollFrontMin);
  v("antiRollRearMin", p.antiRollRearMin);
  v("gearShiftDelayMax", p.gearShiftDelayMax);
  v("forwExtrSlip", p.forwExtrSlip);
  v("forwExtrValue", p.forwExtrValue);
  v("forwAsymSlip", p.forwAsymSlip);
  v("forwAsymValue", p.forwAsymValue);
  v("sideExtrSlip", p.sideExtrSlip);
  v("sideExtrValue", p.sideExtrValue);
  v("sideAsymSlip", p.sideAsymSlip);
  v("sideAsymValue", p.sideAsymValue);
  v("driftForwExtrSlip", p.driftForwExtrSlip);
  v("driftForwExtrValue", p.driftForwExtrValue);
  v("driftForwAsymSlip", p.driftForwAsymSlip);
  v("driftForwAsymValue", p.driftForwAsymValue);
  v("driftSideExtrSlip", p.driftSideExtrSlip);
  v("driftSideExtrValue", p.driftSideExtrValue);
  // The key is spelled "driftSidesAsymSlip", unlike its neighbour "driftSideAsymValue". The
  // spelling is the same in both classes and must stay so, since stored data is matched by this
  // text.
  v("driftSidesAsymSlip", p.driftSidesAsymSlip);
  v("driftSideAsymValue", p.driftSideAsymValue);
}

// A physics preset as applied to a car (made from a preset, tuned remotely).
class VehiclePhysicsRuntime {
 public:
  // The switches start off, whereas most of the preset's start on. An object that was never filled
  // therefore runs without steering, traction and stability help.
  bool steeringHelper = false;
  bool tractionHelper = false;
  bool angularDragHelper = false;
  bool counterSteering = false;
  bool limitSteering = false;
  bool steeringSensitivity = false;
  VehicleSteeringType steeringType = VehicleSteeringType::Curve;
  // Starts as a default-constructed curve and not as the preset's DefaultSteeringCurve(). Since
  // steeringType already defaults to Curve, the keys have to be supplied before steering relies on
  // them.
  Engine::AnimationCurve steeringCurve;
  bool abs = false;
  bool esp = false;
  bool tcs = false;
  bool applyExternalFrictions = false;
  bool applyRelativeTorque = false;
  // Zero here means "not filled yet" as much as a chosen value: the preset's driftTimer defaults
  // to 0.9 and its drag to 0.035, and neither default is repeated here.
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
  float antiRollFrontMin = 0;
  float antiRollRearMin = 0;
  float gearShiftDelayMax = 0;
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

  template <class V>
  void Fields(V& v) {
    // Passes this object as P, so the visitor gets references to the run-time members and can
    // overwrite them in place, leaving the preset untouched.
    VehiclePhysicsFields(v, *this);
  }
};

}  // namespace GameAssets::Scripts::Data
