// Configured cars on the headless flat track, the clock stepped by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CarTestKit.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/vehicle/GroundMaterials.h"
#include "engine/vehicle/VehicleDamage.h"
#include "progress/events_api/RaceEventBase.h"
#include "progress/map/LocationsManager.h"
#include "support/FakeGround.h"
#include "systems/vehicles/CarMaterialProperties.h"

namespace GameAssets::Scripts::Vehicles::test {
namespace {

// Drives configured cars over a headless flat track and checks their speed, gears, engine cut-out,
// damage, stable poses and water resets. A test builds its own CarTestKit and fills in the record,
// fuel, condition or ground before asking the kit for a car. It then steps the track by hand and
// reads the results from the controller, the handler and the kit's recording services. Player cars
// are driven through the controller's inputs, the others through the handler's AI inputs, which
// need the race set up by StartRace.
struct RunningRace : Racing::RaceEventBase {
  bool CanRace() const override { return true; }
};

// The race has started, so AI cars take the AI inputs.
void StartRace(CarTestKit& kit) {
  Engine::GameObject* go = Engine::GameObject::Create(kit.world, "Locations");
  auto* locations = go->AddComponent<Managers::LocationsManager>();
  kit.world.RegisterSingle(locations);
  locations->currentRacingEvent = go->AddComponent<RunningRace>();
}

// The player drives with these pedals.
void PlayerPedals(const TestSupport::ConfiguredCar& car, float throttle, float brake = 0) {
  car.controller->inputs.throttle = throttle;
  car.controller->inputs.brake = brake;
}

TEST(CarOnTrack, AConfiguredCarUnderFullThrottleSettlesNearItsTopSpeed) {
  CarTestKit kit;
  StartRace(kit);
  // Power enough for its top speed against the preset's drag.
  kit.record.defaultTorque = 330;
  kit.record.mass = 1400;
  kit.record.defaultMaxSpeed = 200;
  kit.record.defaultGears = 6;
  kit.record.driveType = Data::VehicleDriveType::Rwd;
  const TestSupport::ConfiguredCar car = kit.Car(false, {0, 0.6f, -300});
  car.handler->EnableVehicleControl(true, true, false);
  car.handler->aiInputs.throttle = 1;
  const float top = static_cast<float>(car.customization->maxSpeed);
  ASSERT_EQ(top, 200);
  float peak = 0;
  // The peak also takes in the last step's speed, so both limits below bind the final speed: with
  // a top of 200 it must end between 188 and 208.
  for (int i = 0; i < 50 * 50; ++i) {
    kit.track.Step(1);
    peak = std::max(peak, car.controller->Speed());
  }
  EXPECT_NEAR(car.controller->Speed(), top, top * 0.06f);
  EXPECT_LT(peak, top * 1.04f);  // the governor holds it
  // Gears count from zero, so 5 is the last of the six set in the record.
  EXPECT_EQ(car.controller->CurrentGear(), 5);
}

TEST(CarOnTrack, LowFuelOrConditionKeepsTheLowestGearAndCutsOutAboveFortyFive) {
  struct Case {
    float fuel;
    int32_t condition;
    Managers::NotificationLabelType warning;
  };
  // Each case lowers only one of the two values, so the warning shown can be traced to its cause.
  const Case cases[] = {{2, 100, Managers::NotificationLabelType::NoFuel},
                        {30, 3, Managers::NotificationLabelType::HighDamage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuel);
    CarTestKit kit;
    kit.services.players.currentFuel = c.fuel;
    kit.services.players.currentDamage = c.condition;
    const TestSupport::ConfiguredCar car = kit.Car(true, {0, 0.6f, -300});
    car.handler->EnableVehicleControl(true, true, false);
    PlayerPedals(car, 1);
    int cutOuts = 0, restarts = 0, stepsAboveFirst = 0;
    // Starts as true so that the first step compares against a running engine. An engine that
    // never started would count as a cut-out and fail the speed check.
    bool running = true, exceeded45 = false;
    float peak = 0;
    for (int i = 0; i < 60 * 50; ++i) {
      kit.track.Step(1);
      car.handler->EngineFailure();  // the upkeep runs it every frame while fuel or condition is low
      // No step lies between EngineFailure and this reading, so it is the speed at which the
      // engine was stopped or restarted.
      const float speed = car.controller->Speed();
      peak = std::max(peak, speed);
      exceeded45 = exceeded45 || speed > 45;
      const bool now = car.controller->EngineRunning();
      if (running && !now) {
        ++cutOuts;
        EXPECT_GT(speed, 45) << "cut out before 45 km/h";
      }
      if (!running && now) {
        ++restarts;
        EXPECT_LE(speed, 35.5f) << "restarted above 35 km/h";
      }
      running = now;
      // Steps in the middle of a gear change are left out, so only time really spent above the
      // lowest gear counts.
      if (car.controller->CurrentGear() > 0 && !car.controller->ChangingGear()) ++stepsAboveFirst;
    }
    EXPECT_TRUE(exceeded45);
    // Two of each show that the engine keeps cycling between cut-out and restart instead of
    // stopping once for good.
    EXPECT_GE(cutOuts, 2);
    EXPECT_GE(restarts, 2);
    EXPECT_LT(peak, 60);                 // never far past what the first gear gives
    EXPECT_LE(stepsAboveFirst, 2 * 60);  // at most one step in a higher gear per upshift attempt
    ASSERT_FALSE(kit.services.notices.shown.empty());
    EXPECT_EQ(kit.services.notices.shown.front(), c.warning);
  }
}

TEST(CarOnTrack, EngineFailureBySpeed) {
  // The speeds one car passes through in turn, and whether its engine runs after each.
  struct Case {
    float kmh;
    bool running;
  };
  // The order matters, because the engine remembers its state between the two limits. At 40 it
  // runs at first, but after the cut-out at 50 it stays off at 40 and at 36, and comes back only
  // at 34.
  const Case cases[] = {{40, true}, {50, false}, {40, false}, {36, false}, {34, true}, {44, true}, {46, false}};
  CarTestKit kit;
  kit.services.players.currentFuel = 2;
  const TestSupport::ConfiguredCar car = kit.Car(true, {0, 0.6f, -300});
  car.handler->EnableVehicleControl(true, true, false);
  kit.track.Seconds(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kmh);
    // The cases are in km/h and the body takes metres per second: 50 becomes about 13.9.
    car.controller->Body()->SetVelocity({0, 0, c.kmh / 3.6f});
    kit.track.Step(1);
    car.handler->EngineFailure();
    EXPECT_EQ(car.controller->EngineRunning(), c.running);
    EXPECT_EQ(car.handler->EngineFailed(), !c.running);
  }
  // Nothing happens to a car without control.
  car.controller->canControl = false;
  car.controller->Body()->SetVelocity({0, 0, 20});
  kit.track.Step(1);
  car.handler->EngineFailure();
  EXPECT_FALSE(car.controller->EngineRunning());
}

TEST(CarOnTrack, AWallHitLowersTheConditionAndTheLooksBand) {
  CarTestKit kit;
  kit.services.players.currentDamage = 92;
  Engine::GameObject* wall = Engine::GameObject::Create(kit.world, "Wall");
  wall->GetTransform().SetPosition({0, 1, 0});
  // Two high and centred at height 1, the wall stands on the ground across the car's path, with a
  // run-up of about 150 before it.
  wall->AddComponent<Engine::BoxCollider>()->SetSize({30, 2, 1});
  const TestSupport::ConfiguredCar car = kit.Car(true, {0, 0.6f, -150});
  // The looks start from the same condition as the player's, so a later match has to come from the
  // hit.
  car.customization->SetUpVehicleHealthState(92);
  car.handler->EnableVehicleControl(true, true, false);
  PlayerPedals(car, 1);
  float atImpact = 0;
  for (int i = 0; i < 30 * 50 && kit.services.players.received.empty(); ++i) {
    // Read before the step, because the step that reports the hit has already slowed the car.
    atImpact = car.controller->Speed();
    kit.track.Step(1);
  }
  ASSERT_FALSE(kit.services.players.received.empty());
  EXPECT_GT(atImpact, 60);
  EXPECT_LT(kit.services.players.currentDamage, 90);
  EXPECT_EQ(car.customization->localVehicleHealth, kit.services.players.currentDamage);
  EXPECT_EQ(car.customization->BodyMaterial().GetTexture(CarMaterialProperties::DetailAlbedo), "damage_1");
}

TEST(CarOnTrack, StablePosesOnAsphaltAndGravelOnTheSecondTick) {
  struct Case {
    int32_t material;
    bool groundStable;
    bool recorded;
  };
  // With a stable ground, materials 0 and 3 give a pose while 1 and 5 do not. The last case
  // repeats material 0 on a ground whose config refuses it, so both conditions are needed.
  const Case cases[] = {{0, true, true}, {3, true, true}, {1, true, false}, {5, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.material << " " << c.groundStable);
    CarTestKit kit;
    Data::GroundConfigData config;
    config.isStablePosition = c.groundStable;
    // The fake ground holds a pointer to the local config, which therefore has to stay alive while
    // the track is stepped.
    kit.track.ground->AddComponent<TestSupport::FakeGround>()->config = &config;
    auto& materials = kit.world.Service<Engine::GroundMaterials>();
    materials.SetMaterial(*kit.track.ground->GetComponent<Engine::Collider>(), c.material);
    const TestSupport::ConfiguredCar car = kit.Car(true);
    kit.track.Step(45);  // settled, but the first tick is still to come
    // A zero position stands for no pose recorded yet.
    EXPECT_EQ(car.handler->stablePosition.position, Engine::Vector3::zero);
    kit.track.Step(10);
    const bool recorded = car.handler->stablePosition.position != Engine::Vector3::zero;
    EXPECT_EQ(recorded, c.recorded);
    if (recorded) {
      EXPECT_NEAR(car.handler->stablePosition.position.y, car.object->GetTransform().Position().y, 0.05f);
    }
  }
}

TEST(CarOnTrack, NoStablePoseInTheAir) {
  CarTestKit kit;
  Data::GroundConfigData config;
  config.isStablePosition = true;
  kit.track.ground->AddComponent<TestSupport::FakeGround>()->config = &config;
  const TestSupport::ConfiguredCar car = kit.Car(true, {0, 40, 0});  // still falling at the tick
  // The same 55 steps after which the test above finds its pose.
  kit.track.Step(55);
  EXPECT_EQ(car.handler->stablePosition.position, Engine::Vector3::zero);
}

TEST(CarOnTrack, WaterResetsOnlyThePlayersCar) {
  struct Case {
    bool player;
    int32_t layer;
    int resets;
  };
  // Only the player's car in a volume on layer 4 is reset: the second case changes the driver, the
  // third the layer.
  const Case cases[] = {{true, 4, 1}, {false, 4, 0}, {true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << " " << c.layer);
    CarTestKit kit;
    StartRace(kit);
    Engine::GameObject* water = Engine::GameObject::Create(kit.world, "Water");
    water->SetLayer(c.layer);
    water->GetTransform().SetPosition({0, 0.5f, 30});
    auto* box = water->AddComponent<Engine::BoxCollider>();
    box->SetSize({30, 3, 5});
    // As a trigger the volume reports the car without stopping it. It covers z from 27.5 to 32.5,
    // so a car beyond 40 has left it again.
    box->SetIsTrigger(true);
    const TestSupport::ConfiguredCar car = kit.Car(c.player);
    car.handler->EnableVehicleControl(true, true, false);
    // Both sets of inputs are filled, so the same lines drive the player's car and the AI car.
    PlayerPedals(car, 1);
    car.handler->aiInputs.throttle = 1;
    kit.track.Seconds(8);
    EXPECT_GT(car.object->GetTransform().Position().z, 40);  // it drove through
    // One pass through the water counts once, however many steps the car spends inside.
    EXPECT_EQ(kit.services.players.resets, c.resets);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Vehicles::test
