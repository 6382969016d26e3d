// The shipped car and wheel templates, configured and driven as the game does.
#include <gtest/gtest.h>

#include "CarTestKit.h"
#include "app/HeadlessGameStart.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleDamage.h"
#include "engine/vehicle/VehicleWheel.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/vehicles/CarMaterialProperties.h"
#include "systems/vehicles/ImpactSparks.h"

namespace GameAssets::Scripts::Vehicles::test {
namespace {

TEST(ShippedCars, EveryCarTemplateConfiguresItsRecordAndDrives) {
  CarTestKit kit;
  const Engine::ContentReport report = Data::HeadlessGameStart::LoadContent(kit.world, Engine::BuildContentDir());
  ASSERT_TRUE(report.Clean()) << report.ToString();
  const auto cars = Engine::Resources::LoadAll<Data::VehicleData>(kit.world);
  ASSERT_FALSE(cars.empty());
  kit.services.players.wheelsData = Engine::Resources::LoadAll<Data::WheelCustomizationData>(kit.world);
  float x = -100;
  for (Data::VehicleData* record : cars) {
    SCOPED_TRACE(record->Id());
    const Engine::GameObject* original =
        Engine::Resources::Load<Engine::GameObject>(kit.world, record->entityPrefabName);
    ASSERT_NE(original, nullptr);
    Engine::GameObject* car = Engine::Instantiate(*original, {x, 0.6f, -300}, Engine::Quaternion::identity);
    x += 20;
    auto* handler = car->GetComponent<VehicleHandler>();
    auto* custom = car->GetComponent<VehicleCustomization>();
    auto* controller = car->GetComponent<Engine::VehicleController>();
    ASSERT_TRUE(handler && custom && controller);
    EXPECT_EQ(custom->vehicleData, record);
    handler->isPlayerVehicle = true;
    handler->Initialize();
    // The anchors are the wheels' models, inside this copy; the wheel models sit on them.
    ASSERT_TRUE(custom->fL_wheel && custom->fL);
    EXPECT_EQ(custom->fL_wheel->model.Get(), custom->fL.Get());
    EXPECT_EQ(&custom->fL->GetGameObject().GetTransform().Root(), &car->GetTransform());
    EXPECT_TRUE(custom->fL_wheel->front);
    EXPECT_FALSE(custom->rR_wheel->front);
    ASSERT_TRUE(custom->frontWheelRight.Get());
    EXPECT_LT(custom->frontWheelRight->GetTransform().LocalScale().x, 0);
    EXPECT_TRUE(custom->frontBrakeRight.Get());
    EXPECT_EQ(custom->bodyMeshes.size(), 1u);
    EXPECT_EQ(custom->BodyMaterial().GetTexture(CarMaterialProperties::DetailAlbedo), "damage_0");
    EXPECT_FLOAT_EQ(car->GetComponent<Engine::Rigidbody>()->Mass(), record->mass);
    EXPECT_FLOAT_EQ(controller->drivetrain.maxSpeed, static_cast<float>(custom->maxSpeed));
    // Every car can race: its race controller waits disabled until a race registers it; its
    // obstacle box sits on a child, so the box's own frame stays fixed to the car.
    const auto* ai = car->GetComponent<AutoPilot::AiCarController>();
    ASSERT_NE(ai, nullptr);
    EXPECT_FALSE(ai->Enabled());
    ASSERT_TRUE(ai->parameters && ai->obstacleSensor && ai->steeringDirectionTransform);
    EXPECT_NE(&ai->parameters->GetGameObject(), car);
    EXPECT_EQ(&ai->parameters->GetTransform().Root(), &car->GetTransform());
    EXPECT_EQ(ai->obstacleSensor->properties.Get(), ai->parameters.Get());
    ASSERT_TRUE(ai->parameters->colliderReference);
    EXPECT_TRUE(ai->parameters->colliderReference->IsTrigger());
    handler->EnableVehicleControl(true, true, false);
    controller->inputs.throttle = 1;
  }
  kit.track.Seconds(6);
  for (auto* handler : kit.world.FindObjectsOfType<VehicleHandler>())
    EXPECT_GT(handler->carController->Speed(), 40) << handler->GetGameObject().Name();
}

// The shipped car's wheel models roll as it drives and the front ones steer: the axle of a front
// anchor turns off the car's across axis with the steering, a rear one's stays on it, and each
// anchor's up axis turns about the axle from one step to the next.
TEST(ShippedCars, WheelModelsRollWithSpeedAndTheFrontOnesSteer) {
  CarTestKit kit;
  const Engine::ContentReport report = Data::HeadlessGameStart::LoadContent(kit.world, Engine::BuildContentDir());
  ASSERT_TRUE(report.Clean()) << report.ToString();
  kit.services.players.wheelsData = Engine::Resources::LoadAll<Data::WheelCustomizationData>(kit.world);
  const Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(kit.world, "CarHatchback");
  ASSERT_NE(original, nullptr);
  Engine::GameObject* car = Engine::Instantiate(*original, {0, 0.6f, -300}, Engine::Quaternion::identity);
  auto* handler = car->GetComponent<VehicleHandler>();
  auto* custom = car->GetComponent<VehicleCustomization>();
  auto* controller = car->GetComponent<Engine::VehicleController>();
  ASSERT_TRUE(handler && custom && controller);
  handler->isPlayerVehicle = true;
  handler->Initialize();
  handler->EnableVehicleControl(true, true, false);
  controller->inputs.throttle = 0.6f;
  controller->inputs.steer = 1;
  kit.track.Seconds(2);
  ASSERT_GT(controller->Speed(), 5);
  const Engine::Vector3 across = car->GetTransform().Right();
  auto axleOff = [&](const Engine::Transform& anchor) { return Engine::Vector3::Angle(anchor.Right(), across); };
  EXPECT_GT(axleOff(*custom->fL), 5) << "the front wheels steer";
  EXPECT_GT(axleOff(*custom->fR), 5);
  EXPECT_LT(axleOff(*custom->rL), 2) << "the rear wheels do not";
  EXPECT_LT(axleOff(*custom->rR), 2);
  const Engine::Vector3 before = custom->rL->Up();
  kit.track.Seconds(0.05f);
  EXPECT_GT(Engine::Vector3::Angle(before, custom->rL->Up()), 3) << "the wheels roll";
}

// Every shipped car throws sparks where its damage part counts a hit: the sparks stand at the
// contact, fly out of the car and play once more for each hit.
TEST(ShippedCars, AHitThrowsSparksAtItsContact) {
  CarTestKit kit;
  const Engine::ContentReport report = Data::HeadlessGameStart::LoadContent(kit.world, Engine::BuildContentDir());
  ASSERT_TRUE(report.Clean()) << report.ToString();
  for (const char* name : {"CarHatchback", "CarRoadster", "CarVoltCoupe", "CarVoltSedan"}) {
    SCOPED_TRACE(name);
    const Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(kit.world, name);
    ASSERT_NE(original, nullptr);
    Engine::GameObject* car = Engine::Instantiate(*original, {0, 0.6f, -300}, Engine::Quaternion::identity);
    kit.track.Seconds(0.1f);
    auto* sparks = car->GetComponent<ImpactSparks>();
    auto* damage = car->GetComponent<Engine::VehicleDamage>();
    ASSERT_TRUE(sparks && damage && sparks->sparks);
    const Engine::ParticleSystem& system = *sparks->sparks;
    EXPECT_FALSE(system.IsPlaying()) << "no sparks before a hit";
    Engine::VehicleCollisionInfo hit;
    hit.impulse = 20000;
    hit.point = {1, 0.5f, -298};
    hit.normal = {0, 0, -1};  // into the car from its front
    for (int i = 1; i <= 2; ++i) {
      damage->onCollision.Invoke(hit);
      EXPECT_EQ(system.PlayCount(), i);
    }
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_LT(Engine::Vector3::Distance(system.GetTransform().Position(), hit.point), 1e-3f);
    EXPECT_GT(Engine::Vector3::Dot(system.GetTransform().Forward(), Engine::Vector3::forward), 0.99f);
    kit.world.Destroy(car);
    kit.track.Seconds(0.02f);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Vehicles::test
