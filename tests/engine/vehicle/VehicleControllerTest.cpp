/*
 * Drives whole cars in a physics world and checks the outcome: settling, acceleration, braking,
 * steering, engine stop and start, nitro, input handling and wheel models. Controls are set
 * through Drive or by writing inputs; the controller takes a clamped copy into applied in the step
 * and moves the car from that. Inputs hold until changed, so one call covers the steps that
 * follow. The world runs 50 steps a second, and speeds are in km/h, negative when backing up. Most
 * results are checked against bands, since they come out of a simulation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/vehicle/VehicleLights.h"
#include "engine/vehicle/VehicleWheel.h"
#include "support/VehicleTestWorld.h"

namespace Engine::test {
namespace {

VehicleSetup SportCar() {
  VehicleSetup s;
  s.maxSpeed = 160;
  s.maxEngineTorque = 380;
  s.totalGears = 5;
  return s;
}

TEST(VehicleController, SettlesOnTheTrackOnItsWheels) {
  VehicleTestWorld t;
  VehicleController* car = t.AddCar();
  Drive(*car, 0);
  t.Seconds(2);
  EXPECT_TRUE(car->IsSimulated());
  EXPECT_TRUE(car->AllWheelsGrounded());
  EXPECT_NEAR(car->Speed(), 0, 0.5f);
  const float y = car->GetTransform().Position().y;
  EXPECT_GT(y, 0.2f);
  EXPECT_LT(y, 0.6f);
  for (const auto& w : car->Wheels()) {
    EXPECT_GT(w->Compression(), 0.05f);
    EXPECT_LT(w->Compression(), 0.95f);
    // The wheel must rest on the track's own box; finding a collider of the car itself would fail
    // here.
    EXPECT_EQ(w->GroundCollider(), t.ground->GetComponent<BoxCollider>());
  }
}

TEST(VehicleController, FullThrottleClimbsThroughTheGearsToTopSpeed) {
  VehicleTestWorld t;
  VehicleController* car = t.AddCar(SportCar());
  Drive(*car, 1);
  int32_t highest = 0;
  int32_t lastGear = 0;
  bool neverSkipped = true;
  // Negative means not sampled yet.
  float at40 = -1;
  for (int i = 0; i < 60 * 50; ++i) {
    t.Step(1);
    const int32_t g = car->CurrentGear();
    // Shifting down is allowed; what fails is going up by more than one gear between two steps.
    if (g > lastGear + 1) neverSkipped = false;
    lastGear = g;
    highest = std::max(highest, g);
    // Taken 40 s into the 60 s run, for the comparison after the loop.
    if (at40 < 0 && i == 40 * 50) at40 = car->Speed();
  }
  EXPECT_TRUE(neverSkipped);
  EXPECT_EQ(highest, car->drivetrain.totalGears - 1);
  EXPECT_EQ(car->CurrentGear(), car->drivetrain.totalGears - 1);
  const float top = car->drivetrain.maxSpeed;
  // With a top speed of 160 the band is 148.8 to 161.6 km/h: air drag may hold the car a little
  // below, the governor keeps it from running far above.
  EXPECT_GT(car->Speed(), top * 0.93f);
  EXPECT_LT(car->Speed(), top * 1.01f);
  // Settled: the last 20 s changed the speed by little.
  EXPECT_NEAR(car->Speed(), at40, 3.0f);
  EXPECT_GT(car->Rpm(), car->drivetrain.shiftDownRpm);
  EXPECT_LE(car->Rpm(), car->drivetrain.maxEngineRpm);
  EXPECT_EQ(car->Direction(), 1);
  // It went straight.
  EXPECT_LT(std::fabs(car->GetTransform().Position().x), 3.0f);
}

// Gears rebuilt as soon as the car is made, before its first step, take its own wheels' radius:
// the top gear reaches the top speed at the shift-up rpm on those wheels, and the car reaches it.
TEST(VehicleController, GearsRebuiltBeforeTheFirstStepUseTheCarsOwnWheels) {
  for (const float radius : {0.28f, 0.31f, 0.4f}) {
    SCOPED_TRACE(radius);
    VehicleTestWorld t;
    VehicleSetup setup = SportCar();
    setup.wheelRadius = radius;
    VehicleController* car = t.AddCar(setup);
    car->drivetrain.maxSpeed = 150;
    // Needed after the change to maxSpeed, as the ratios are derived from it. No step has run yet,
    // so the wheel radius must already be known here.
    car->RebuildGears();
    const Drivetrain& d = car->drivetrain;
    // Worked out apart from the car's code: 150 km/h on a 0.31 m wheel is about 1,280 rpm.
    const float wheelRpm = (d.maxSpeed / 3.6f) / (2 * 3.14159265f * radius) * 60;
    EXPECT_NEAR(d.gears.back().ratio * d.finalDrive * wheelRpm, d.shiftUpRpm, d.shiftUpRpm * 0.001f);
    Drive(*car, 1);
    t.Seconds(50);
    EXPECT_GT(car->Speed(), 150 * 0.95f);
    EXPECT_EQ(car->CurrentGear(), d.totalGears - 1);
  }
}

TEST(VehicleController, BrakingStopsTheCar) {
  for (bool autoReverse : {false, true}) {
    SCOPED_TRACE(autoReverse ? "auto reverse" : "no auto reverse");
    VehicleTestWorld t;
    VehicleController* car = t.AddCar(SportCar());
    car->autoReverse = autoReverse;
    Drive(*car, 1);
    // Capped at 30 s, so a car that cannot reach 100 fails the assertion below and does not hang
    // the test.
    for (int i = 0; i < 1500 && car->Speed() < 100; ++i) t.Step(1);
    ASSERT_GE(car->Speed(), 100);
    const float start = car->GetTransform().Position().z;
    Drive(*car, 0, 1);
    int steps = 0;
    while (car->Speed() > 0.5f && steps < 500) {
      t.Step(1);
      ++steps;
    }
    const float distance = car->GetTransform().Position().z - start;
    EXPECT_LT(steps, 350);       // under 7 s from 100 km/h
    // From 100 km/h, stopping in 25 m takes about 15 m/s² and in 110 m about 3.5 m/s².
    EXPECT_GT(distance, 25.0f);  // a tyre's grip, not a wall
    EXPECT_LT(distance, 110.0f);
    EXPECT_TRUE(car->GetComponent<VehicleLights>() != nullptr);
    t.Step(1);
    EXPECT_TRUE(car->GetComponent<VehicleLights>()->BrakeLightsOn());
    // The brake input is still held during these 2 s; that is what asks for reverse when
    // autoReverse is on.
    t.Seconds(2);
    if (autoReverse) {
      // Held on the brake once stopped, the automatic box engages reverse and backs up.
      EXPECT_EQ(car->Direction(), -1);
      EXPECT_LT(car->Speed(), -1.0f);
      EXPECT_TRUE(car->GetComponent<VehicleLights>()->ReverseLightsOn());
    } else {
      EXPECT_EQ(car->Direction(), 1);
      EXPECT_NEAR(car->Speed(), 0, 0.5f);
    }
  }
}

TEST(VehicleController, SteeringTurnsWithinTheSpeedCurve) {
  struct Case {
    float speed;
    float steer;
  };
  for (const Case c : {Case{30, 1}, Case{30, -1}, Case{90, 1}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " steer " << c.steer);
    VehicleTestWorld t;
    VehicleController* car = t.AddCar(SportCar());
    Drive(*car, 1);
    for (int i = 0; i < 1500 && car->Speed() < c.speed; ++i) t.Step(1);
    // Baseline for summing the turn step by step, as the Euler angle itself wraps at a full
    // circle.
    float yaw = car->GetTransform().EulerAngles().y;
    float turned = 0;
    // Hold the speed roughly and steer.
    float maxSeenRatio = 0;
    for (int i = 0; i < 100; ++i) {
      // A simple on-off throttle keeps the speed near the target, because the steering limit
      // depends on it.
      Drive(*car, car->Speed() < c.speed ? 0.6f : 0.0f, 0, c.steer);
      t.Step(1);
      float step = car->GetTransform().EulerAngles().y - yaw;
      // Adds the raw difference before it is wrapped, so yaw stays equal to the angle just read.
      // Going from 350 to 5 gives -345: yaw becomes 5, and the loops below turn the step into +15.
      yaw += step;
      while (step > 180) step -= 360;
      while (step < -180) step += 360;
      turned += step;
      // Read again after each step, since the speed and with it the limit keep changing.
      const float limit = car->BehaviourPreset().MaxSteerAngle(car->Speed());
      maxSeenRatio = std::max(maxSeenRatio, std::fabs(car->SteerAngle()) / limit);
      for (const auto& w : car->Wheels()) {
        if (w->front) {
          // Front wheels get 5% plus half a degree of slack over the limit for the car's steering
          // angle.
          EXPECT_LE(std::fabs(w->SteerAngle()), limit * 1.05f + 0.5f);
        }
      }
    }
    EXPECT_LE(maxSeenRatio, 1.05f);
    EXPECT_GT(maxSeenRatio, 0.8f);       // it does reach the curve's angle
    // Multiplying by the steer sign lets one check cover left and right turns.
    EXPECT_GT(turned * c.steer, 15.0f);  // positive steer turns right (clockwise from above)
    // No tighter than the curve's angle allows: yaw rate <= v / wheelbase x tan(angle).
    const float limitAtSpeed = car->BehaviourPreset().MaxSteerAngle(c.speed * 0.8f);
    // An upper bound in degrees for the 100 steps, or 2 s, with a 2.6 m wheelbase. It is loose on
    // purpose: the angle is taken at 80% of the speed, where it is wider, and the speed at 105%,
    // so 90 counts as 94.5 km/h or 26.25 m/s.
    const float maxTurn = (c.speed * 1.05f / 3.6f) / 2.6f * std::tan(limitAtSpeed * 0.0174533f) * 2.0f * 57.2958f;
    EXPECT_LT(std::fabs(turned), maxTurn);
    EXPECT_TRUE(car->AnyWheelGrounded());
  }
}

TEST(VehicleController, SteeringAngleShrinksWithSpeed) {
  VehicleBehaviour b;
  EXPECT_FLOAT_EQ(b.MaxSteerAngle(0), 40);
  EXPECT_FLOAT_EQ(b.MaxSteerAngle(50), 20);
  EXPECT_FLOAT_EQ(b.MaxSteerAngle(200), 5);
  // Reversing uses the size of the speed, so -100 gets the angle for 100.
  EXPECT_FLOAT_EQ(b.MaxSteerAngle(-100), 11);
  EXPECT_GT(b.MaxSteerAngle(25), 20);
  EXPECT_LT(b.MaxSteerAngle(25), 40);
  b.limitSteering = false;
  // With limitSteering off, the full angle of 40 applies at any speed tried here, so it is
  // switched back on before the other types are tested.
  EXPECT_FLOAT_EQ(b.MaxSteerAngle(150), 40);
  b.limitSteering = true;
  b.steeringType = SteeringType::Simple;
  b.lowSpeedSteerAngle = 30;
  b.highSpeedSteerAngle = 10;
  b.highSpeedSteerAngleAtSpeed = 100;
  // Simple runs straight from 30 degrees at rest to 10 at 100 km/h: halfway, at 50, it is 20. Past
  // 100 it stays at 10.
  EXPECT_FLOAT_EQ(b.MaxSteerAngle(50), 20);
  EXPECT_FLOAT_EQ(b.MaxSteerAngle(300), 10);
  b.steeringType = SteeringType::Constant;
  // Constant uses the low-speed angle whatever the speed.
  EXPECT_FLOAT_EQ(b.MaxSteerAngle(300), 30);
}

TEST(VehicleController, KillingTheEngineCoastsDown) {
  VehicleTestWorld t;
  VehicleController* car = t.AddCar(SportCar());
  Drive(*car, 1);
  for (int i = 0; i < 1500 && car->Speed() < 90; ++i) t.Step(1);
  ASSERT_GE(car->Speed(), 90);
  // Takes effect at once, before another step. The throttle stays pressed, so the slowing below
  // shows that input alone gives no drive.
  car->KillEngine();
  EXPECT_FALSE(car->EngineRunning());
  const float before = car->Speed();
  t.Seconds(3);
  const float after3 = car->Speed();
  // Throttle still held, but no drive: the car slows, gently (air and rolling only).
  EXPECT_LT(after3, before - 3.0f);
  EXPECT_GT(after3, before - 40.0f);
  t.Seconds(3);
  EXPECT_LT(car->Speed(), after3);
  EXPECT_LT(car->Rpm(), 50.0f);
  // Starting again (a normal start takes its time) drives it once more.
  car->StartEngine(false);
  EXPECT_FALSE(car->EngineRunning());
  // The extra 0.1 s, five steps, keeps the check clear of the exact moment the start completes.
  t.Seconds(car->drivetrain.engineStartTime + 0.1f);
  EXPECT_TRUE(car->EngineRunning());
  const float restarted = car->Speed();
  t.Seconds(2);
  EXPECT_GT(car->Speed(), restarted);
}

TEST(VehicleController, WithoutControlTheThrottleIsIgnored) {
  VehicleTestWorld t;
  VehicleController* car = t.AddCar(SportCar());
  Drive(*car, 1);
  // Comes after Drive, so full throttle is already waiting in the inputs when control is taken
  // away.
  car->canControl = false;
  car->applied.handbrake = 1;
  t.Seconds(3);
  EXPECT_NEAR(car->Speed(), 0, 0.5f);
  // The lock works on the applied copy.
  EXPECT_FLOAT_EQ(car->applied.throttle, 0);
  car->canControl = true;
  // No new Drive call is needed: the throttle written at the start is still there and takes hold
  // again.
  t.Seconds(2);
  EXPECT_GT(car->Speed(), 10);
}

// A driver that writes its car's inputs in its own FixedUpdate, as the game's drivers do.
struct StepWriter : Behaviour {
  Ref<VehicleController> car;
  VehicleInputs next;
  int writes = 0;
  void FixedUpdate() override {
    // Clearing car is how the test stops the writer; from then on neither the inputs nor the count
    // changes.
    if (!car) return;
    car->inputs = next;
    ++writes;
  }
};

// The step reads the value the game wrote during this step's FixedUpdates, wherever the writer
// runs in the update order, clamped to the inputs' ranges; the car asks nobody for it.
TEST(VehicleController, StepsFromTheInputsWrittenBeforeTheStepAlone) {
  struct Case {
    const char* what;
    bool writerFirst;
  };
  const float nan = std::nanf("");
  for (const Case c : {Case{"writer before the car", true}, Case{"writer after the car", false}}) {
    SCOPED_TRACE(c.what);
    VehicleTestWorld t;
    // Creating the driver's object before or after the car is what puts its FixedUpdate on either
    // side of the car's.
    StepWriter* early = c.writerFirst ? GameObject::Create(t.world, "Driver")->AddComponent<StepWriter>() : nullptr;
    VehicleController* car = t.AddCar(SportCar());
    StepWriter* writer = early ? early : GameObject::Create(t.world, "Driver")->AddComponent<StepWriter>();
    writer->car = car;
    t.Step(1);  // settles the start of both
    // Values outside the ranges on purpose: 5 must arrive as 1, -1 as 0, NaN as 0 and 2 as 1,
    // while the valid 0.25 passes unchanged.
    writer->next.throttle = 5;
    writer->next.brake = -1;
    writer->next.steer = nan;
    writer->next.nitro = 2;
    writer->next.clutch = 0.25f;
    t.Step(1);
    EXPECT_FLOAT_EQ(car->applied.throttle, 1) << "taken in the step it was written for";
    EXPECT_FLOAT_EQ(car->applied.brake, 0);
    EXPECT_FLOAT_EQ(car->applied.steer, 0);
    EXPECT_FLOAT_EQ(car->applied.nitro, 1);
    EXPECT_FLOAT_EQ(car->applied.clutch, 0.25f);
    EXPECT_FLOAT_EQ(car->inputs.throttle, 5) << "the written value is the game's: the step leaves it";
    writer->next = VehicleInputs{};
    writer->next.throttle = 1;
    writer->next.steer = 0.5f;
    t.Seconds(2);
    EXPECT_GT(car->Speed(), 10);
    EXPECT_GT(car->SteerAngle(), 0);
    writer->car = nullptr;  // the driver stops writing: the car keeps to the value last written
    t.Seconds(1);
    EXPECT_FLOAT_EQ(car->applied.throttle, 1);
    EXPECT_FLOAT_EQ(car->applied.steer, 0.5f);
    // The writer had a car for 1 + 1 + 100 steps, so missing more than one write fails.
    EXPECT_GT(writer->writes, 100);
  }
}

TEST(VehicleController, NitroPushesHarderUntilTheTankIsEmpty) {
  VehicleTestWorld t;
  // The cars start 20 m apart sideways and run in the same world, so they differ in nitro alone.
  VehicleController* plain = t.AddCar(SportCar(), {-10, 0.6f, 0});
  VehicleController* boosted = t.AddCar(SportCar(), {10, 0.6f, 0});
  Drive(*plain, 1);
  boosted->nitroDuration = 3;
  boosted->inputs.throttle = 1;
  boosted->inputs.nitro = 1;
  // Just longer than the 3 s tank, so it must be empty while the nitro input is still held.
  t.Seconds(3.1f);
  EXPECT_GT(boosted->Speed(), plain->Speed() + 3);
  EXPECT_FLOAT_EQ(boosted->NitroAmount(), 0);
  EXPECT_FALSE(boosted->NitroActive());
  boosted->ResetNitro();
  // The tank reads full straight after the reset, with no step in between.
  EXPECT_FLOAT_EQ(boosted->NitroAmount(), 1);
}

TEST(VehicleController, SurvivesItsBodyTurningKinematicAndBack) {
  VehicleTestWorld t;
  VehicleController* car = t.AddCar(SportCar());
  Drive(*car, 1);
  t.Seconds(1);
  car->Body()->SetIsKinematic(true);
  t.Seconds(1);
  EXPECT_FALSE(car->IsSimulated());
  car->Body()->SetIsKinematic(false);
  // Clears any speed kept from before the switch, so the speed checked below has to come from the
  // engine.
  car->Body()->SetVelocity(Vector3::zero);
  t.Seconds(2);
  EXPECT_TRUE(car->IsSimulated());
  EXPECT_GT(car->Speed(), 10);
}

TEST(VehicleController, WheelModelsFollowTheWheels) {
  VehicleTestWorld t;
  VehicleController* car = t.AddCar(SportCar());
  // Throttle and full steer together make the wheels roll, turn and move on their springs, so a
  // model left at its starting place would show.
  Drive(*car, 1, 0, 1);
  t.Seconds(1);
  for (const auto& w : car->Wheels()) {
    Transform* model = w->model.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_LT(Vector3::Distance(model->Position(), w->WheelPosition()), 1e-3f);
    // The centre sits a radius above the contact.
    EXPECT_NEAR(Vector3::Distance(w->WheelPosition(), w->ContactPoint()), w->radius, 0.02f);
  }
}

}  // namespace
}  // namespace Engine::test
