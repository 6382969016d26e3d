// The shipped cars driven flat out in the open world as the running game wires them: the player's
// car preset, the profile's parts, the world's ground. Each car reaches its record's top speed and
// a 0-100 time near its record; held on the brake it stops and then backs up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/HeadlessDrive.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleController.h"
#include "support/HeadlessGameWorld.h"
#include "support/ScriptedInput.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/input/ScriptedCarInput.h"

namespace GameAssets::Scripts::Vehicles::test {
namespace {

using Engine::Vector3;

constexpr float kStep = 1.0f / 50;
// The open world's longest flat straight: along x = 0 across the level middle of the terrain,
// clear of the buildings, about 1.36 km.
constexpr Vector3 kStart{0, 0.6f, -680};
constexpr float kEndZ = 680;

struct FlatOutRun {
  float top = 0;     // km/h
  float to100 = -1;  // s, -1 when never reached
  float maxRpm = 0;
};

// A copy of the record's car at the straight's start, set up as the player's car is (the player's
// character drives its own car meanwhile, so the copy takes control too).
Engine::VehicleController& PlayersCar(Engine::World& world, const Data::VehicleData& record) {
  const auto* original = Engine::Resources::Load<Engine::GameObject>(world, record.entityPrefabName);
  Engine::GameObject* go = Engine::Instantiate(*original, kStart, Engine::Quaternion::identity);
  auto* handler = go->GetComponent<VehicleHandler>();
  handler->isPlayerVehicle = true;  // the player's preset and the profile's parts
  handler->Initialize();
  handler->EnableVehiclePhysics(true);
  handler->EnableVehicleControl(true, true, false);
  for (int i = 0; i < 25; ++i) world.Step(kStep);  // settles on its wheels
  return *go->GetComponent<Engine::VehicleController>();
}

void Hold(Engine::VehicleController& car, float throttle, float brake) {
  Input::ScriptedCarInput::Of(car).script = [throttle, brake](const Engine::VehicleController& c) {
    Engine::VehicleInputs in;
    const Vector3 local = c.GetTransform().InverseTransformPoint({kStart.x, 0, 5000});
    in.steer = std::clamp(std::atan2(local.x, local.z) / 0.6f, -1.0f, 1.0f);
    in.throttle = throttle;
    in.brake = brake;
    return in;
  };
}

// Full throttle down the straight until its end or the speed has settled.
FlatOutRun FlatOut(Engine::World& world, Engine::VehicleController& car) {
  Hold(car, 1, 0);
  FlatOutRun run;
  float settledAt = 0, settledSpeed = 0;  // the speed has not risen by 0.5 km/h for 4 s
  for (int frame = 1; frame <= 90 * 50 && car.GetTransform().Position().z < kEndZ; ++frame) {
    world.Step(kStep);
    const float t = static_cast<float>(frame) * kStep;
    if (run.to100 < 0 && car.Speed() >= 100) run.to100 = t;
    run.maxRpm = std::max(run.maxRpm, car.Rpm());
    if (car.Speed() > settledSpeed + 0.5f) {
      settledSpeed = car.Speed();
      settledAt = t;
    }
    run.top = std::max(run.top, car.Speed());
    if (t - settledAt > 4) break;
  }
  return run;
}

struct BrakeRun {
  bool slowing = true;  // never faster forward than the step before
  float stopSeconds = -1;
  float reverseSpeed = 0;  // km/h, 8 s after the stop
};

// Held on the brake (whoever presses it) from speed until stopped, then 8 s more.
BrakeRun BrakeToReverse(Engine::World& world, Engine::VehicleController& car) {
  BrakeRun run;
  float previous = car.Speed();
  for (int frame = 1; frame <= 15 * 50 && run.stopSeconds < 0; ++frame) {
    world.Step(kStep);
    run.slowing = run.slowing && car.Speed() <= previous + 0.05f;
    previous = car.Speed();
    if (car.Speed() < 0.5f) run.stopSeconds = static_cast<float>(frame) * kStep;
  }
  for (int frame = 0; frame < 8 * 50; ++frame) world.Step(kStep);
  run.reverseSpeed = car.Direction() < 0 ? car.Speed() : 0.0f;
  return run;
}

// `reverseShare`: of the reverse speed reached 8 s after the stop, at least (the slowest cars stop
// past the straight's end, on the slope beyond it).
void ExpectStopsThenBacksUp(const BrakeRun& run, const Engine::VehicleController& car, float reverseShare) {
  EXPECT_TRUE(run.slowing) << "the car gained speed forward on the brake";
  EXPECT_GT(run.stopSeconds, 0);
  EXPECT_LT(run.stopSeconds, 8) << "stopped from top speed within 8 s";
  EXPECT_LT(run.reverseSpeed, -reverseShare * car.drivetrain.maxReverseSpeed) << "backs up once stopped";
  EXPECT_GT(run.reverseSpeed, -1.05f * car.drivetrain.maxReverseSpeed);
}

// The 0-100 bounds. No car is much quicker than its record (at least 0.7 of the record's time).
// How much slower one may be is set by its driven wheels' grip: on the preset's tyre grip (0.8)
// the front-driven hatchback is held back by little; the four-wheel-driven sedan and the
// rear-driven roadster lose a share to wheel spin (within 1.5 times the record); the rear-driven
// electric coupe can pull no more than about 0.45 g on its rear axle, about 6.5 s to 100 km/h,
// against its record's 3.9 s (within 2.3 times the record).
struct Case {
  const char* car;
  float slowest0To100;  // times the record's
};

TEST(ShippedCarSpeed, EachCarReachesItsRecordsTopSpeedAndNearlyItsZeroToHundred) {
  const std::vector<Case> cases{{"Hatchback", 1.25f}, {"Roadster", 1.5f}, {"VoltSedan", 1.5f}, {"VoltCoupe", 2.3f}};
  TestSupport::HeadlessGameWorld g;
  ASSERT_TRUE(g.Play([&] {
    const std::string boarded = Data::HeadlessDrive::Board(g.world);  // the player drives
    EXPECT_TRUE(boarded.empty()) << boarded;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.car);
      const auto* record = Engine::Resources::Load<Data::VehicleData>(g.world, c.car);
      EXPECT_NE(record, nullptr);
      if (!record) continue;
      Engine::VehicleController& car = PlayersCar(g.world, *record);
      const FlatOutRun run = FlatOut(g.world, car);
      const auto recordTop = static_cast<float>(record->defaultMaxSpeed);
      EXPECT_GE(run.top, recordTop * 0.95f);
      EXPECT_LE(run.top, recordTop * 1.02f);  // the governor holds it
      EXPECT_GT(run.to100, record->from0To100 * 0.7f);
      EXPECT_LT(run.to100, record->from0To100 * c.slowest0To100);
      EXPECT_LE(run.maxRpm, car.drivetrain.maxEngineRpm);
      Hold(car, 0, 1);
      ExpectStopsThenBacksUp(BrakeToReverse(g.world, car), car, 0.25f);
      g.world.Destroy(&car.GetGameObject());
      g.world.Step(kStep);
    }
    return true;
  })) << g.Printed();
}

// The player's own car on the player's keys: held on the brake from 100 km/h it slows to a stop,
// never gaining speed forward, and held on at a stop the automatic box engages reverse.
TEST(ShippedCarSpeed, HeldOnTheBrakeKeyThePlayersCarStopsThenBacksUp) {
  TestSupport::HeadlessGameWorld g;
  TestSupport::ScriptedInput keys(g.world, {}, {"Throttle", "Brake"});
  ASSERT_TRUE(g.Play([&] {
    const std::string boarded = Data::HeadlessDrive::Board(g.world);
    EXPECT_TRUE(boarded.empty()) << boarded;
    Managers::PlayerManager* player = Managers::PlayerManager::Instance();
    VehicleHandler* handler = player ? player->CurrentVehicleHandler() : nullptr;
    EXPECT_NE(handler, nullptr);
    if (!handler) return false;
    Engine::VehicleController& car = *handler->carController;
    // On the flat straight, clear of the locations that take the car's control at a stop.
    handler->ResetVehicleMotion();
    car.GetTransform().SetPositionAndRotation(kStart, Engine::Quaternion::identity);
    for (int i = 0; i < 25; ++i) g.world.Step(kStep);
    for (int i = 0; i < 30 * 50 && car.Speed() < 100; ++i) {
      keys.Hold({{"Throttle", 1}});  // a frame of the script each frame
      g.world.Step(kStep);
    }
    EXPECT_GE(car.Speed(), 100);
    keys.Hold({{"Brake", 1}});
    keys.Source().SetHoldLast(true);
    ExpectStopsThenBacksUp(BrakeToReverse(g.world, car), car, 0.9f);
    return true;
  })) << g.Printed();
}

}  // namespace
}  // namespace GameAssets::Scripts::Vehicles::test
