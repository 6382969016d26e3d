/*
 * Steps the drivetrain on its own, without a car or physics, by feeding it throttle, wheel rpm and
 * speed, and samples the tyre friction curve at chosen slips. Gears and the torque curve are
 * tables derived from the fields, so a test sets the fields first, then rebuilds. Step returns the
 * drive torque, signed by direction, and carries the engine, rpm and shift state on to the next
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/vehicle/Drivetrain.h"
#include "engine/vehicle/WheelFrictionCurve.h"

namespace Engine {
namespace {

constexpr float kRadius = 0.34f;
// Speed to wheel turns per minute: 72 km/h is 20 m/s, the circumference is about 2.136 m, so the
// wheel turns at about 562 rpm.
float WheelRpm(float kmh) { return (kmh / 3.6f) / (6.2831853f * kRadius) * 60.0f; }

TEST(Drivetrain, GearTableReachesTopSpeedAtTheShiftUpRpm) {
  for (int32_t gears : {1, 4, 6, 8}) {
    SCOPED_TRACE(gears);
    Drivetrain d;
    d.totalGears = gears;
    d.maxSpeed = 180;
    // Must follow the assignments above, because the gear count and top speeds are worked out from
    // them here.
    d.RebuildGears(kRadius);
    ASSERT_EQ(d.gears.size(), static_cast<size_t>(gears));
    EXPECT_NEAR(d.gears.back().maxSpeed, 180, 1e-3f);
    for (size_t i = 0; i < d.gears.size(); ++i) {
      const Drivetrain::Gear& g = d.gears[i];
      // Engine rpm is wheel rpm times gear ratio times final drive; at a gear's own top speed it
      // must equal the shift-up rpm.
      EXPECT_NEAR(WheelRpm(g.maxSpeed) * g.ratio * d.finalDrive, d.shiftUpRpm, 1.0f);
      if (i == 0) continue;
      EXPECT_LT(g.ratio, d.gears[i - 1].ratio);
      // A shift up at the shift-up rpm lands above the shift-down rpm: no hunting.
      EXPECT_GT(d.shiftUpRpm * g.ratio / d.gears[i - 1].ratio, d.shiftDownRpm);
    }
  }
}

TEST(Drivetrain, TorqueCurvePeaksAtTheMaxTorqueRpm) {
  Drivetrain d;
  d.maxEngineTorque = 300;
  d.minEngineRpm = 1000;
  d.maxTorqueRpm = 6500;
  d.maxEngineRpm = 8125;
  d.RebuildTorqueCurve();
  EXPECT_FLOAT_EQ(d.EngineTorqueAt(6500), 300);
  // Includes rpm below the minimum and above the maximum, where the curve must still give a
  // positive torque.
  for (float rpm : {0.0f, 1000.0f, 3000.0f, 6000.0f, 7000.0f, 8125.0f, 9000.0f}) {
    EXPECT_LE(d.EngineTorqueAt(rpm), 300.0f) << rpm;
    EXPECT_GT(d.EngineTorqueAt(rpm), 0.0f) << rpm;
  }
  EXPECT_LT(d.EngineTorqueAt(3000), d.EngineTorqueAt(5000));
  EXPECT_GT(d.EngineTorqueAt(7000), d.EngineTorqueAt(8125));
}

TEST(Drivetrain, ShiftsUpAndDownWithTheShaftRpm) {
  Drivetrain d;
  d.gearShiftingDelay = 0.2f;
  d.RebuildGears(kRadius);
  d.StartEngine(true);
  // One step of 0.02 s at a given road speed, with the wheels rolling without slip.
  auto step = [&](float kmh, float throttle = 1) {
    return d.Step(0.02f, {throttle, 0, WheelRpm(kmh), kmh}, d.maxSpeed);
  };
  EXPECT_GT(step(5), 0);
  EXPECT_EQ(d.currentGear, 0);
  // One km/h past first gear's top speed puts the shaft over the shift-up rpm, which starts a
  // shift.
  step(d.gears[0].maxSpeed + 1);
  EXPECT_TRUE(d.changingGear);
  EXPECT_FLOAT_EQ(step(d.gears[0].maxSpeed + 1), 0);  // no drive while the clutch is open
  // 20 steps are 0.4 s, well past the 0.2 s shift delay.
  for (int i = 0; i < 20; ++i) step(d.gears[0].maxSpeed + 1);
  EXPECT_FALSE(d.changingGear);
  EXPECT_EQ(d.currentGear, 1);
  // Slowing right down comes back to first.
  for (int i = 0; i < 200; ++i) step(10, 0);
  EXPECT_EQ(d.currentGear, 0);
  // A gear beyond the last is clamped to it, and the change is complete on return.
  d.ShiftTo(99, true);
  EXPECT_EQ(d.currentGear, d.totalGears - 1);
}

TEST(Drivetrain, GovernorAndEngineStates) {
  Drivetrain d;
  d.RebuildGears(kRadius);
  // Engine off: no torque, rpm falls to zero.
  EXPECT_FLOAT_EQ(d.Step(0.02f, {1, 0, WheelRpm(20), 20}, d.maxSpeed), 0);
  d.StartEngine(false);
  EXPECT_TRUE(d.engineStarting);
  // 40 steps are 0.8 s, too short for a normal start; the 15 below bring it to 1.1 s, by when the
  // engine must run.
  for (int i = 0; i < 40; ++i) d.Step(0.02f, {0, 0, 0, 0}, d.maxSpeed);
  EXPECT_FALSE(d.engineRunning);
  for (int i = 0; i < 15; ++i) d.Step(0.02f, {0, 0, 0, 0}, d.maxSpeed);
  EXPECT_TRUE(d.engineRunning);
  EXPECT_GE(d.rpm, d.minEngineRpm * 0.9f);
  d.ShiftTo(d.totalGears - 1, true);
  const float top = d.maxSpeed;
  EXPECT_GT(d.Step(0.02f, {1, 0, WheelRpm(top * 0.9f), top * 0.9f}, top), 0);
  // At the limit the governor may cut or brake, but it must not push any further.
  EXPECT_LE(d.Step(0.02f, {1, 0, WheelRpm(top), top}, top), 0);
  // Reverse: negative torque, its own limit.
  d.SetDirection(-1);
  // Backwards, wheel rpm and speed are negative while throttle stays positive.
  EXPECT_LT(d.Step(0.02f, {1, 0, -WheelRpm(5), -5}, d.maxReverseSpeed), 0);
  EXPECT_GE(d.Step(0.02f, {1, 0, -WheelRpm(d.maxReverseSpeed), -d.maxReverseSpeed}, d.maxReverseSpeed), 0);
  // Nonsense input does not poison the state.
  d.Step(0.02f, {std::nanf(""), 0, std::nanf(""), 0}, d.maxSpeed);
  EXPECT_TRUE(std::isfinite(d.rpm));
  d.KillEngine();
  // 2 s at full throttle: a killed engine must spin down regardless.
  for (int i = 0; i < 100; ++i) d.Step(0.02f, {1, 0, 0, 0}, d.maxSpeed);
  EXPECT_LT(d.rpm, 1);
}

TEST(WheelFrictionCurve, RisesToTheExtremumAndSettlesOnTheAsymptote) {
  WheelFrictionCurve c{0.2f, 1.0f, 0.6f, 0.6f, 1.0f};
  struct Case {
    float slip, value, limit;
  };
  // Halfway between the peak at slip 0.2 and the tail at 0.6, slip 0.4 gives 0.8. Limit stays at
  // the peak until slip passes it, and the sign of the slip does not matter.
  for (const Case k : {Case{0, 0, 1}, Case{0.1f, 0.5f, 1}, Case{0.2f, 1, 1}, Case{0.4f, 0.8f, 0.8f},
                       Case{0.6f, 0.6f, 0.6f}, Case{2, 0.6f, 0.6f}, Case{-0.1f, 0.5f, 1}}) {
    EXPECT_NEAR(c.Evaluate(k.slip), k.value, 1e-5f) << k.slip;
    EXPECT_NEAR(c.Limit(k.slip), k.limit, 1e-5f) << k.slip;
  }
  c.stiffness = 0.5f;
  EXPECT_NEAR(c.Limit(0), 0.5f, 1e-6f);
  const WheelFrictionCurve mid = WheelFrictionCurve::Lerp(WheelFrictionCurve{}, c, 0.5f);
  // Halfway to 0.2 gives 0.25, so the default curve peaks at slip 0.3.
  EXPECT_NEAR(mid.extremumSlip, 0.25f, 1e-6f);
}

}  // namespace
}  // namespace Engine
