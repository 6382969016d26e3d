/*
 * Simulates a car's engine, clutch and gearbox step by step. The two rebuild methods turn the
 * tuning figures into gears and a torque curve, which Step reads. Step first runs the start and
 * shift timers, then moves the clutch, eases the rpm, considers a gear change and works out the
 * wheel torque. StartEngine and ShiftTo only arm those timers, unless the change is instant or its
 * delay is zero.
 */
#include "engine/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Wheel rpm of a wheel of radius r (m) rolling at `kmh`.
float WheelRpmAt(float kmh, float r) { return r > 0 ? (kmh / 3.6f) / (kTwoPi * r) * 60.0f : 0.0f; }

}  // namespace

Drivetrain::Drivetrain() {
  RebuildGears(0.34f);
  RebuildTorqueCurve();
}

void Drivetrain::RebuildGears(float wheelRadius) {
  const int32_t n = std::max<int32_t>(1, totalGears);
  totalGears = n;
  gears.assign(static_cast<size_t>(n), Gear{});
  const float r = wheelRadius > 0.01f ? wheelRadius : 0.34f;
  const float hysteresis = shiftUpRpm > 0 ? std::clamp(shiftDownRpm / shiftUpRpm, 0.3f, 0.95f) : 0.66f;
  // Steady steps between gear speeds, first gear near 30 % of the top; never so close that a
  // shift up lands below the shift-down rpm.
  float step = n > 1 ? std::pow(0.3f, 1.0f / static_cast<float>(n - 1)) : 1.0f;
  // The smallest step allowed is a little above the shift-down to shift-up ratio. With the default
  // rpm figures and 4 gears, 0.3^(1/3) = 0.67 is raised to 0.747, so a shift up at 6000 rpm lands
  // at 4480, above 4000.
  step = std::max(step, std::min(0.92f, hysteresis + 0.08f));
  const float top = std::max(1.0f, maxSpeed);
  for (int32_t i = 0; i < n; ++i) {
    Gear& g = gears[static_cast<size_t>(i)];
    g.maxSpeed = top * std::pow(step, static_cast<float>(n - 1 - i));
    const float wheelRpm = WheelRpmAt(g.maxSpeed, r);
    // Chosen so that the engine side turns at shiftUpRpm when the wheels roll at this gear's
    // maxSpeed.
    g.ratio = wheelRpm > 0 && finalDrive > 0 ? std::max(shiftUpRpm, 1.0f) / wheelRpm / finalDrive : 1.0f;
  }
  // The gear count may have shrunk, so both indices are brought back into range.
  currentGear = std::clamp(currentGear, 0, n - 1);
  pendingGear_ = std::clamp(pendingGear_, 0, n - 1);
}

void Drivetrain::RebuildTorqueCurve() {
  const float top = std::max(1.0f, maxEngineRpm);
  const float idle = std::clamp(minEngineRpm, 0.0f, top * 0.9f);
  const float peak = std::clamp(maxTorqueRpm, idle + 1.0f, top);
  AnimationCurve c;
  c.AddKey(0, maxEngineTorque * 0.4f);
  // An idle of 0 would repeat the key at 0, just as a peak at the red line would repeat the last
  // key, so each is added only when distinct.
  if (idle > 0) c.AddKey(idle, maxEngineTorque * 0.55f);
  c.AddKey(peak, maxEngineTorque);
  if (top > peak) c.AddKey(top, maxEngineTorque * 0.75f);
  torqueCurve = std::move(c);
}

float Drivetrain::EngineTorqueAt(float engineRpm) const {
  return std::max(0.0f, torqueCurve.Evaluate(std::max(0.0f, engineRpm)));
}

float Drivetrain::OverallRatio() const {
  if (gears.empty()) return finalDrive;
  // Reverse uses the first gear's ratio, whatever currentGear says.
  const size_t i =
      direction < 0 ? 0
                    : static_cast<size_t>(std::clamp<int32_t>(currentGear, 0, static_cast<int32_t>(gears.size()) - 1));
  return gears[i].ratio * finalDrive;
}

void Drivetrain::StartEngine(bool instant) {
  if (engineRunning) return;
  if (instant || !(engineStartTime > 0)) {
    engineRunning = true;
    engineStarting = false;
    rpm = std::max(rpm, minEngineRpm);
    return;
  }
  // A repeated call during a start must not set the timer back.
  if (engineStarting) return;
  engineStarting = true;
  startTimer_ = engineStartTime;
}

// The rpm is left alone: with both flags off, Step's target is 0 and the rpm eases down.
void Drivetrain::KillEngine() {
  engineRunning = false;
  engineStarting = false;
}

void Drivetrain::ShiftTo(int32_t index, bool instant) {
  const int32_t n = static_cast<int32_t>(gears.size());
  if (n == 0) return;
  index = std::clamp(index, 0, n - 1);
  neutral = false;
  if (instant || !(gearShiftingDelay > 0)) {
    currentGear = index;
    changingGear = false;
    return;
  }
  // During a shift even the current gear is accepted, so a pending shift can be called back; that
  // restarts the delay.
  if (index == currentGear && !changingGear) return;
  pendingGear_ = index;
  changingGear = true;
  shiftTimer_ = gearShiftingDelay;
}

void Drivetrain::SetDirection(int32_t dir) {
  const int32_t d = dir < 0 ? -1 : 1;
  if (d == direction) return;
  direction = d;
  // A change of direction takes the first gear at once and drops any pending shift.
  currentGear = 0;
  pendingGear_ = 0;
  changingGear = false;
}

float Drivetrain::Step(float dt, const StepInput& in, float speedLimitKmh) {
  // A zero, negative or NaN dt leaves the state untouched and repeats the last torque.
  if (!(dt > 0)) return driveTorque;
  const float throttle = std::clamp(std::isfinite(in.throttle) ? in.throttle : 0.0f, 0.0f, 1.0f);
  if (engineStarting) {
    startTimer_ -= dt;
    if (startTimer_ <= 0) {
      engineStarting = false;
      engineRunning = true;
      rpm = std::max(rpm, minEngineRpm);
    }
  }
  if (changingGear) {
    shiftTimer_ -= dt;
    if (shiftTimer_ <= 0) {
      changingGear = false;
      currentGear = pendingGear_;
    }
  }

  // The clutch opens at once (driver, shift, neutral) and closes over clutchInertia.
  const float clutchTarget = neutral || changingGear ? 1.0f : std::clamp(in.clutch, 0.0f, 1.0f);
  // Closing is gradual: with clutchInertia 0.25, a step of 0.02 s lowers the clutch by 0.08.
  if (clutchTarget >= clutch || !(clutchInertia > 0)) clutch = clutchTarget;
  else clutch = std::max(clutchTarget, clutch - dt / clutchInertia);
  const float engaged = 1.0f - clutch;

  const float overall = OverallRatio();
  const float shaftRpm = std::fabs(in.wheelRpm) * overall;
  const float freeRpm = minEngineRpm + throttle * (maxEngineRpm - minEngineRpm);
  float target = 0;
  if (engineRunning) {
    // Below the launch rpm the clutch slips, so the car pulls away without stalling.
    const float launchRpm = minEngineRpm + throttle * std::max(0.0f, maxTorqueRpm * 0.6f - minEngineRpm);
    // With the defaults at full throttle the launch rpm is 800 + (5000 * 0.6 - 800) = 3000, which
    // holds until the wheels drive the shaft faster.
    const float coupled = std::max({shaftRpm, launchRpm, minEngineRpm});
    target = coupled * engaged + freeRpm * (1.0f - engaged);
  } else if (engineStarting) {
    target = minEngineRpm * 0.3f;
  }
  // The 2 % above the red line lets the eased rpm reach maxEngineRpm, where the limiter cuts in.
  target = std::min(target, maxEngineRpm * 1.02f);
  rawRpm = target;
  const float k = engineInertia > 0 ? std::min(1.0f, dt / engineInertia) : 1.0f;
  rpm += (target - rpm) * k;
  if (!std::isfinite(rpm)) rpm = 0;

  const int32_t n = static_cast<int32_t>(gears.size());
  if (automaticGear && engineRunning && !changingGear && !neutral && direction > 0 && n > 0) {
    // The shaft rpm decides, not the engine rpm, so revving against a slipping clutch causes no
    // shift.
    if (shaftRpm >= shiftUpRpm && currentGear < n - 1) {
      ShiftTo(currentGear + 1);
    } else if (currentGear > 0 && shaftRpm <= shiftDownRpm) {
      const float lower = std::fabs(in.wheelRpm) * gears[static_cast<size_t>(currentGear - 1)].ratio * finalDrive;
      // The lower gear must stay 10 % under the shift-up point (5400 with the defaults), or the
      // box would hunt between the two gears.
      if (lower < shiftUpRpm * 0.9f) ShiftTo(currentGear - 1);
    }
  }

  float torque = 0;
  if (engineRunning && !changingGear && !neutral && engaged > 0) {
    float t = EngineTorqueAt(rpm) * throttle;
    if (useRevLimiter && rpm >= maxEngineRpm) t = 0;
    const float along = in.speedKmh * static_cast<float>(direction);
    const float band = std::max(2.0f, 0.03f * speedLimitKmh);
    // The drive fades out over a band below the limit: at 220 km/h the band is 6.6, so 216.7 km/h
    // gets half the torque and 220 none.
    t *= std::clamp((speedLimitKmh - along) / band, 0.0f, 1.0f);
    if (throttle < 0.05f && std::fabs(in.wheelRpm) > 1.0f) {
      // `t` counts along the driving direction, so a car rolling backwards in a forward gear gets
      // a positive share. Engine braking thus opposes the wheels' motion either way, and the
      // governor's fade does not touch it.
      const float motion = in.wheelRpm * static_cast<float>(direction) > 0 ? 1.0f : -1.0f;
      t -= engineBrakeShare * maxEngineTorque * std::clamp(rpm / std::max(1.0f, maxEngineRpm), 0.0f, 1.0f) * motion;
    }
    torque = t * overall * driveEfficiency * engaged * static_cast<float>(direction);
  }
  driveTorque = std::isfinite(torque) ? torque : 0.0f;
  return driveTorque;
}

}  // namespace Engine
