#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/AnimationCurve.h"

namespace Engine {

// The engine, clutch and automatic gearbox of one car, free of the physics: each step it takes
// the pedals and the driven wheels' speed and gives the torque at the driven wheels. Parameters
// are public; after changing the speed, gear or rpm figures call RebuildGears and
// RebuildTorqueCurve (the game's part tuning does exactly that).
class Drivetrain {
 public:
  struct Gear {
    float ratio = 1;     // gearbox ratio (the final drive multiplies it)
    float maxSpeed = 0;  // km/h reached at the shift-up rpm in this gear
  };
  struct StepInput {
    float throttle = 0;  // 0..1, already in the driving direction
    float clutch = 0;    // 0 engaged .. 1 pressed
    float wheelRpm = 0;  // driven wheels, signed (forward positive)
    float speedKmh = 0;  // signed forward speed of the car
  };

  // Parameters.
  float maxSpeed = 220;         // km/h: top gear reaches it at the shift-up rpm; a governor holds it
  float maxReverseSpeed = 40;   // km/h
  float maxEngineTorque = 400;  // N m
  float minEngineRpm = 800;     // idle
  float maxEngineRpm = 7500;    // red line (rev limiter)
  float maxTorqueRpm = 5000;    // rpm of maximum torque
  float shiftUpRpm = 6000;
  float shiftDownRpm = 4000;
  int32_t totalGears = 6;
  float finalDrive = 3.42f;
  float driveEfficiency = 0.9f;
  float engineInertia = 0.15f;      // seconds in which the rpm closes most of the gap to its target
  float clutchInertia = 0.25f;      // seconds the automatic clutch takes to engage
  float gearShiftingDelay = 0.25f;  // seconds without drive during a shift
  float engineStartTime = 1.0f;     // seconds a normal (not instant) start takes
  float engineBrakeShare = 0.08f;   // of the maximum torque, resisting while off the throttle
  bool useRevLimiter = true;
  bool automaticGear = true;
  std::vector<Gear> gears;
  AnimationCurve torqueCurve;  // rpm to N m

  // State.
  float rpm = 0;            // engine rpm (eased)
  float rawRpm = 0;         // the rpm the engine is heading for this step
  int32_t currentGear = 0;  // index into gears; the reverse gear uses gears[0] with direction -1
  int32_t direction = 1;    // 1 forward, -1 reverse
  bool engineRunning = false;
  bool engineStarting = false;
  bool changingGear = false;
  bool neutral = false;   // NGear: no gear engaged
  float clutch = 0;       // the clutch as applied (0 engaged .. 1 open)
  float driveTorque = 0;  // at the driven wheels, signed, last step

  Drivetrain();
  // Gear ratios from maxSpeed, totalGears and the driven wheels' radius (metres): the gear
  // speeds grow by a steady factor, so each shift up lands well above the shift-down point.
  void RebuildGears(float wheelRadius);
  // The torque curve from maxEngineTorque, minEngineRpm, maxTorqueRpm and maxEngineRpm.
  void RebuildTorqueCurve();
  float EngineTorqueAt(float engineRpm) const;
  // Gearbox ratio times final drive of the engaged gear.
  float OverallRatio() const;

  void StartEngine(bool instant);
  void KillEngine();
  // Shifts to gear `index` (clamped), through the shift delay unless `instant`.
  void ShiftTo(int32_t index, bool instant = false);
  void SetDirection(int32_t dir);
  // Advances the engine by dt and returns the torque at the driven wheels (N m, signed along
  // the car's forward axis). `speedLimitKmh` is where the governor cuts the drive.
  float Step(float dt, const StepInput& in, float speedLimitKmh);

 private:
  float shiftTimer_ = 0;
  float startTimer_ = 0;
  int32_t pendingGear_ = 0;
};

}  // namespace Engine
