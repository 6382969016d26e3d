/*
 * Checks how a car takes its drivetrain limits, paint, wheels and condition from a vehicle record
 * and the part lists of the players service. A test fills the record and lists in a CarTestKit
 * first and then calls kit.Car, since configuring the car reads them; true builds the player's
 * car, false an AI car. The player's car uses its active parts and stored condition, while an AI
 * car draws parts from the lists. The condition, kept in localVehicleHealth, selects the body's
 * damage look, and collisions lower it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CarTestKit.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/vehicle/VehicleDamage.h"
#include "engine/vehicle/VehicleWheel.h"
#include "systems/tools/VehicleVisualWheel.h"
#include "systems/vehicles/CarMaterialProperties.h"
#include "systems/vehicles/VehicleComponentKinds.h"
#include "systems/vehicles/VehicleCustomization.h"

namespace GameAssets::Scripts::Vehicles::test {
namespace {

using P = CarMaterialProperties;

TEST(VehicleCustomization, PartsSetSpeedTorqueAndRpmLimits) {
  struct Case {
    // The inputs; the two rows of floats below are the expected results, in the order in which the
    // table lists them.
    int32_t defaultRpm, turboRpm, turboSpeed, engineSpeed, engineTorque;
    float shiftUp, maxRpm, minRpm, shiftDown;
    float maxSpeed, torque;
  };
  // The shift-up speed is the default rpm plus the turbo's: 6000 + 500 = 6500. The others follow
  // from it: maximum 6500 * 1.25 = 8125, minimum 6500 / 6 = 1083.333, shift-down 6500 * 2 / 3 =
  // 4333.333. Top speed is 175 plus both parts' speed (175 + 10 + 20 = 205) and torque 200 plus
  // the engine's. The row with 1 rpm shows that the divisions are done in floating point: whole
  // numbers would give 0.
  const Case cases[] = {
      {6000, 500, 0, 0, 0, 6500, 8125, 1083.333f, 4333.333f, 175, 200},
      {6200, 0, 10, 20, 30, 6200, 7750, 1033.333f, 4133.333f, 205, 230},
      {1, 0, 0, 0, 0, 1, 1.25f, 0.16667f, 0.66667f, 175, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defaultRpm);
    CarTestKit kit;
    kit.record.defaultRpm = c.defaultRpm;
    auto* engine = kit.Part<Data::EngineCustomizationData>(0);
    engine->addSpeed = c.engineSpeed;
    engine->addTorque = c.engineTorque;
    auto* turbo = kit.Part<Data::TurboCustomizationData>(0);
    turbo->addRpm = c.turboRpm;
    turbo->addSpeed = c.turboSpeed;
    kit.record.engine = engine;
    kit.record.turbo = turbo;
    // The player's car finds its parts in these lists, so they hold the same objects as the
    // record.
    kit.services.players.engineData = {engine};
    kit.services.players.turboData = {turbo};
    const TestSupport::ConfiguredCar car = kit.Car(true);
    const Engine::Drivetrain& d = car.controller->drivetrain;
    EXPECT_FLOAT_EQ(d.shiftUpRpm, c.shiftUp);
    EXPECT_FLOAT_EQ(d.maxTorqueRpm, c.shiftUp);
    EXPECT_FLOAT_EQ(d.maxEngineRpm, c.maxRpm);
    // The expected thirds and sixths are rounded decimals, hence a tolerance instead of float
    // equality.
    EXPECT_NEAR(d.minEngineRpm, c.minRpm, 1e-3f);
    EXPECT_NEAR(d.shiftDownRpm, c.shiftDown, 1e-3f);
    EXPECT_FLOAT_EQ(d.maxSpeed, c.maxSpeed);
    EXPECT_FLOAT_EQ(d.maxEngineTorque, c.torque);
    // From here on the values come from the kit's record and do not depend on the case.
    EXPECT_EQ(d.totalGears, 5);
    EXPECT_EQ(d.gears.size(), 5u);
    EXPECT_EQ(car.controller->driveType, Engine::DriveType::Fwd);
    EXPECT_FLOAT_EQ(car.object->GetComponent<Engine::Rigidbody>()->Mass(), 1080);
    EXPECT_FLOAT_EQ(car.controller->Damage()->damageMultiplier, 0.25f);
    EXPECT_FLOAT_EQ(car.controller->BehaviourPreset().downForce, 50);
  }
}

TEST(VehicleCustomization, SetUpTagsLayersAndALayoutOutOfRangeLeavesTheController) {
  CarTestKit kit;
  // A value with no matching layout. The same kit gives Fwd in the test above, so finding Rwd
  // below proves that the controller's layout was not touched.
  kit.record.driveType = static_cast<Data::VehicleDriveType>(7);
  const TestSupport::ConfiguredCar player = kit.Car(true);
  EXPECT_EQ(player.object->Tag(), "PlayerVehicle");
  EXPECT_EQ(player.object->Layer(), 11);
  EXPECT_EQ(player.controller->driveType, Engine::DriveType::Rwd);  // the plain car's own layout
  const TestSupport::ConfiguredCar ai = kit.Car(false, {10, 0.6f, 0});
  EXPECT_EQ(ai.object->Tag(), "AiVehicle");
  // The record still holds the unknown layout here, and the AI car is configured with tag and
  // damage filter all the same.
  EXPECT_EQ(ai.controller->Damage()->damageFilter, kit.services.players.vehicleDamageFilter);
}

// A band starts at its lower bound: 90 and up is damage_0, 70 to 89 damage_1, 50 to 69 damage_2,
// 30 to 49 damage_3, and anything below damage_4. The table tests both sides of each bound.
TEST(VehicleCustomization, ConditionBandsSetTheDamageLook) {
  CarTestKit kit;
  kit.record.paint = kit.Paint(0, 0.5f);
  kit.services.players.paintData = {kit.record.paint};
  const TestSupport::ConfiguredCar car = kit.Car(true);
  Engine::GameObject* effect = Engine::GameObject::Create(kit.world, "Smoke");
  // The effect is attached after the car was configured, so the calls in the loop are what switch
  // it; it is on from damage_3 downwards.
  car.customization->damageEffect = effect;
  struct Case {
    int32_t health;
    const char* texture;
    float normalPower;
    bool effect;
    float smoothness;
  };
  // Each band takes 0.1 off the paint's smoothness of 0.5, so damage_3 gives 0.5 - 0.3 = 0.2. The
  // normal power rises by 0.05 per band and then jumps to 0.3 in the last. The closing 150 returns
  // to 0.5, which shows that the value is worked out from the paint and not from the previous
  // look.
  const Case cases[] = {
      {100, "damage_0", 0, false, 0.5f},    {90, "damage_0", 0, false, 0.5f},    {89, "damage_1", 0.05f, false, 0.4f},
      {70, "damage_1", 0.05f, false, 0.4f}, {69, "damage_2", 0.1f, false, 0.3f}, {50, "damage_2", 0.1f, false, 0.3f},
      {49, "damage_3", 0.15f, true, 0.2f},  {30, "damage_3", 0.15f, true, 0.2f}, {29, "damage_4", 0.3f, true, 0.1f},
      {0, "damage_4", 0.3f, true, 0.1f},    {-5, "damage_4", 0.3f, true, 0.1f},  {150, "damage_0", 0, false, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    car.customization->SetUpVehicleHealthState(c.health);
    const Engine::Material& m = car.customization->bodyMeshes.front()->materials.front();
    EXPECT_EQ(m.GetTexture(P::DetailAlbedo), c.texture);
    EXPECT_FLOAT_EQ(m.GetFloat(P::NormalPower), c.normalPower);
    EXPECT_NEAR(m.GetFloat(P::Smoothness), c.smoothness, 1e-6f);
    EXPECT_EQ(effect->ActiveSelf(), c.effect);
    // The stored condition is limited to 0 to 100 as well: 150 is kept as 100 and -5 as 0.
    EXPECT_EQ(car.customization->localVehicleHealth, std::clamp(c.health, 0, 100));
  }
  // The smoothness never drops below 0.1: a paint of 0.2 at condition 20.
  kit.record.paint->smoothness = 0.2f;
  // Condition 20 is in the last band, so 0.2 - 0.4 = -0.2 is raised to the floor of 0.1. The table
  // above cannot show the floor, because 0.5 - 0.4 already gives 0.1.
  car.customization->SetUpVehicleHealthState(20);
  EXPECT_FLOAT_EQ(car.customization->BodyMaterial().GetFloat(P::Smoothness), 0.1f);
}

TEST(VehicleCustomization, CollisionsLowerTheCondition) {
  struct Case {
    bool player;
    int32_t start;
    std::vector<float> fractions;
    int32_t after;
  };
  // A hit costs its fraction times 100, cut to a whole number. Two hits of 0.009 cost 0.9 each and
  // therefore nothing; added up before cutting they would have cost one point. With a start of 30,
  // two hits of 0.2 go to 10 and then to 0, not to -10.
  const Case cases[] = {
      {false, 100, {0.5f}, 50},                   // a fixed factor of 100 for AI cars
      {true, 100, {0.5f}, 50},                    // the default multiplier 100 for the player's car
      {false, 100, {0.009f, 0.009f}, 100},        // each hit truncated toward zero
      {false, 30, {0.2f, 0.2f}, 0},               // never below 0
      {true, 40, {1.0f}, 0},                      //
      {false, 100, {-1.0f, std::nanf("")}, 100},  // a negative fraction counts as none, a broken one is dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << " " << c.start);
    CarTestKit kit;
    // The player's condition is held in the service and on the car. Both start at the same value
    // so that they can be compared with the same result at the end.
    kit.services.players.currentDamage = c.start;
    const TestSupport::ConfiguredCar car = kit.Car(c.player);
    car.customization->SetUpVehicleHealthState(c.start);
    std::vector<float> raised;
    car.customization->onPlayerVehicleCollision.Add([&](float f) { raised.push_back(f); });
    for (float f : c.fractions) car.customization->GetDamageFromCollision(f);
    EXPECT_EQ(car.customization->localVehicleHealth, c.after);
    // The event is raised once per hit on the player's car and not at all for AI cars, even when
    // the hit lowers their condition.
    EXPECT_EQ(raised.size(), c.player ? c.fractions.size() : 0u);
    if (c.player) {
      EXPECT_EQ(kit.services.players.currentDamage, c.after);
    }
  }
}

TEST(VehicleCustomization, PaintAndVinylOnTheOneBodyMaterial) {
  CarTestKit kit;
  Data::PaintCustomizationData* paint = kit.Paint(1, 0.6f);
  paint->metallic = 0.3f;
  // Its smoothness of 0.9 differs from the paint's 0.6, so the checks below would notice if the
  // empty vinyl were applied.
  Data::PaintCustomizationData* emptyVinyl = kit.Paint(0, 0.9f, true, true);
  Data::PaintCustomizationData* vinyl = kit.Paint(2, 0.7f, true);
  vinyl->side.key = "vinyl/side";
  const TestSupport::ConfiguredCar car = kit.Car(true);
  // A second mesh added after configuring: SetBodyColor has to reach each entry of bodyMeshes, not
  // just the one the car was built with.
  auto* second = car.object->AddComponent<Engine::Renderer>();
  car.customization->bodyMeshes.push_back(second);
  car.customization->vehiclePaint = paint;
  car.customization->SetBodyColor(paint);
  car.customization->SetBodyColor(emptyVinyl);  // keeps the paint
  for (const Engine::Renderer* r : car.customization->bodyMeshes) {
    const Engine::Material& m = r->materials.front();
    EXPECT_EQ(m.GetColor(P::Color), paint->col);
    EXPECT_FLOAT_EQ(m.GetFloat(P::Metallic), 0.3f);
    EXPECT_FLOAT_EQ(m.GetFloat(P::Smoothness), 0.6f);
    EXPECT_EQ(m.GetTexture(P::DetailAlbedo), "damage_0");
  }
  // At 40 the body shows damage_3, so the damage_0 found afterwards can only come from applying
  // the vinyl. That changes the look alone; the condition stays 40.
  car.customization->SetUpVehicleHealthState(40);
  car.customization->SetBodyColor(vinyl);  // drawn over the paint, with a clean look
  const Engine::Material& m = second->materials.front();
  EXPECT_EQ(m.GetColor(P::Color), vinyl->col);
  EXPECT_EQ(m.GetTexture(P::VinylSide), "vinyl/side");
  EXPECT_EQ(m.GetTexture(P::DetailAlbedo), "damage_0");
  EXPECT_EQ(car.customization->localVehicleHealth, 40);
}

// A kit whose record has wheels with a loadable model. The base kit is built first, so its world,
// record and services are ready to be filled here.
struct WheelKit : CarTestKit {
  WheelKit() {
    RegisterVehicleComponentKinds();
    // This name must equal the entityPrefabName set below, through which the wheel part finds its
    // model.
    world.Service<Engine::ContentStore>().RegisterTemplate("WheelTest", [](Engine::GameObject& root) {
      Engine::GameObject* brake = Engine::GameObject::Create(root.GetWorld(), "Brake", root.GetScene());
      brake->GetTransform().SetParent(&root.GetTransform(), false);
      // An offset other than zero, so the wheel test can see that mounting the brake resets its
      // position.
      brake->GetTransform().SetLocalPosition({0.1f, 0, 0});
      root.AddComponent<Tools::VehicleVisualWheel>()->brakeObject = brake;
    });
    auto* wheels = Part<Data::WheelCustomizationData>(0);
    wheels->entityPrefabName = "WheelTest";
    record.wheels = wheels;
    services.players.wheelsData = {wheels};
  }
};

TEST(VehicleCustomization, WheelModelsOnTheAnchorsWithTheRightSideMirrored) {
  WheelKit kit;
  const TestSupport::ConfiguredCar car = kit.Car(true);
  VehicleCustomization& c = *car.customization;
  struct Case {
    Engine::Ref<Engine::GameObject>* wheel;
    Engine::Ref<Engine::GameObject>* brake;
    Engine::Transform* anchor;
    Engine::VehicleWheel* collider;
    float xScale;
  };
  // The right side is mirrored by a negative x scale, with the same size on both sides.
  const Case cases[] = {
      {&c.frontWheelLeft, &c.frontBrakeLeft, c.fL.Get(), c.fL_wheel.Get(), 0.2f},
      {&c.frontWheelRight, &c.frontBrakeRight, c.fR.Get(), c.fR_wheel.Get(), -0.2f},
      {&c.rearWheelLeft, &c.rearBrakeLeft, c.rL.Get(), c.rL_wheel.Get(), 0.2f},
      {&c.rearWheelRight, &c.rearBrakeRight, c.rR.Get(), c.rR_wheel.Get(), -0.2f},
  };
  for (const Case& w : cases) {
    ASSERT_TRUE(w.wheel->Get());
    ASSERT_TRUE(w.brake->Get());
    EXPECT_EQ(w.wheel->Get()->GetTransform().Parent(), w.anchor);
    EXPECT_EQ(w.wheel->Get()->GetTransform().LocalScale(), (Engine::Vector3{w.xScale, 0.31f, 0.2f}));
    // In the model the brake is a child of the wheel; once mounted it hangs on the anchor beside
    // the wheel. It no longer inherits the wheel's scale, so it must be given the same one itself.
    EXPECT_EQ(w.brake->Get()->GetTransform().Parent(), w.anchor);
    EXPECT_EQ(w.brake->Get()->GetTransform().LocalPosition(), Engine::Vector3::zero);
    EXPECT_EQ(w.brake->Get()->GetTransform().LocalScale(), w.wheel->Get()->GetTransform().LocalScale());
    EXPECT_EQ(w.collider->brakeModel.Get(), &w.brake->Get()->GetTransform());
  }
  // Kept only to compare addresses. The old model may be gone after SetWheels, so this pointer
  // must not be followed.
  Engine::GameObject* oldWheel = c.frontWheelLeft.Get();
  c.SetWheels(kit.record.wheels);  // rebuilding replaces the models
  // The step comes before the references are read, so that a removal put off to the end of a frame
  // would have happened too.
  kit.world.Step(0.02f);
  EXPECT_TRUE(oldWheel == nullptr || c.frontWheelLeft.Get() != oldWheel);
  c.ResetWheels();
  kit.world.Step(0.02f);
  EXPECT_EQ(c.frontWheelLeft.Get(), nullptr);
  EXPECT_EQ(c.rearBrakeRight.Get(), nullptr);
}

TEST(VehicleCustomization, AiCarsDrawPartsButKeepTheirOwnWhenTooFewToDraw) {
  struct Case {
    int engines, turbos, paints;
    bool drawn;
  };
  // Drawing needs at least three engines, three turbos and one paint. If a single list is too
  // short, all three parts stay at the record's, not just the one concerned.
  const Case cases[] = {{3, 3, 1, true}, {2, 3, 1, false}, {3, 2, 1, false}, {3, 3, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.engines << c.turbos << c.paints);
    CarTestKit kit;
    // Index 100 lies outside the lists filled below, so a default part cannot be mistaken for a
    // drawn one.
    kit.record.engine = kit.Part<Data::EngineCustomizationData>(100);
    kit.record.turbo = kit.Part<Data::TurboCustomizationData>(100);
    kit.record.paint = kit.Paint(100, 0.5f);
    for (int i = 0; i < c.engines; ++i)
      kit.services.players.engineData.push_back(kit.Part<Data::EngineCustomizationData>(i));
    for (int i = 0; i < c.turbos; ++i)
      kit.services.players.turboData.push_back(kit.Part<Data::TurboCustomizationData>(i));
    for (int i = 0; i < c.paints; ++i) kit.services.players.paintData.push_back(kit.Paint(i, 0.5f));
    // Must exist before the car is built, because the message is logged while it is configured.
    Engine::LogCapture log;
    const TestSupport::ConfiguredCar car = kit.Car(false);
    const VehicleCustomization& custom = *car.customization;
    if (c.drawn) {
      // Never one of the last two engines or turbos.
      ASSERT_NE(custom.vehicleEngine, nullptr);
      // With three engines the bound is 3 - 2 = 1, which leaves index 0 as the only choice; two
      // engines would leave none.
      EXPECT_LT(custom.vehicleEngine->entityIndex, c.engines - 2);
      EXPECT_LT(custom.vehicleTurbo->entityIndex, c.turbos - 2);
      EXPECT_LT(custom.vehiclePaint->entityIndex, c.paints);
    } else {
      EXPECT_EQ(custom.vehicleEngine, kit.record.engine);
      EXPECT_EQ(custom.vehicleTurbo, kit.record.turbo);
      EXPECT_EQ(custom.vehiclePaint, kit.record.paint);
      EXPECT_TRUE(log.Contains("keeps its default parts"));
    }
    EXPECT_EQ(custom.localVehicleHealth, 100);
  }
}

TEST(VehicleCustomization, PlayersCarLoadsItsActivePartsAndStoredCondition) {
  WheelKit kit;
  auto* stockEngine = kit.Part<Data::EngineCustomizationData>(0);
  // Index 2 but second in the list: the active part is found by its own index, not by its
  // position.
  auto* sportEngine = kit.Part<Data::EngineCustomizationData>(2);
  sportEngine->addSpeed = 25;
  kit.record.engine = stockEngine;
  kit.services.players.engineData = {stockEngine, sportEngine};
  kit.services.players.active["ENGINE"] = 2;
  // The stored condition is kept per vehicle, under the record's index.
  kit.services.progress.health[kit.record.entityIndex] = 45;
  const TestSupport::ConfiguredCar car = kit.Car(true);
  EXPECT_EQ(car.customization->vehicleEngine, sportEngine);
  EXPECT_EQ(car.customization->maxSpeed, 175 + 25);
  EXPECT_EQ(car.customization->localVehicleHealth, 45);
  EXPECT_TRUE(car.customization->frontWheelLeft.Get());
  EXPECT_EQ(car.customization->vehiclePaint, nullptr);  // the record has no paint: none applied
}

TEST(VehicleCustomization, RepairRestoresTheBodyAndLooksButNotTheCondition) {
  CarTestKit kit;
  const TestSupport::ConfiguredCar car = kit.Car(false);
  Engine::VehicleDamage* damage = car.controller->Damage();
  damage->ApplyImpact(50000, car.object->GetTransform().Position(), Engine::Vector3::forward);
  // Condition 20 puts damage_4 on the body, so the clean texture after the repair is a real
  // change.
  car.customization->SetUpVehicleHealthState(20);
  car.customization->RepairVehicle(95);
  EXPECT_FLOAT_EQ(damage->DeformationAmount(), 0);
  EXPECT_EQ(car.customization->BodyMaterial().GetTexture(P::DetailAlbedo), "damage_0");
  // The 95 handed to RepairVehicle is not stored as the condition. Code that wants a repaired car
  // to have a better condition has to set it separately.
  EXPECT_EQ(car.customization->localVehicleHealth, 20);
}

}  // namespace
}  // namespace GameAssets::Scripts::Vehicles::test
