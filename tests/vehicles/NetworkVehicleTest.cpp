#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleLights.h"
#include "engine/vehicle/VehicleWheel.h"
#include "support/CarNetPeers.h"
#include "support/VehicleTestWorld.h"
#include "systems/vehicles/NetworkVehicle.h"

namespace GameAssets::Scripts::Vehicles {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

struct MirrorWorld : ::testing::Test {
  Engine::test::VehicleTestWorld track;
  Engine::GameObject* car = TestSupport::MakeMirroredCar(track.world);
  NetworkVehicle* mirror = car->GetComponent<NetworkVehicle>();
  Engine::VehicleController* controller = car->GetComponent<Engine::VehicleController>();
  Engine::Rigidbody* body = car->GetComponent<Engine::Rigidbody>();

  // The synced pose and velocities equal the car's own.
  void SyncToSelf() {
    mirror->TrPosition.Set(car->GetTransform().Position());
    mirror->TrRotation.Set(car->GetTransform().Rotation());
    mirror->TrVelocity.Set(body->Velocity());
    mirror->TrAngularVelocity.Set(body->AngularVelocity());
  }
};

TEST_F(MirrorWorld, EveryFieldIsOwnerWrittenReliableAndOneCamberPerWheel) {
  EXPECT_EQ(mirror->SyncElements().size(), 49u);
  for (const Engine::SyncElement* e : mirror->SyncElements()) {
    EXPECT_EQ(e->delivery, Engine::Delivery::ReliableOrdered);
    EXPECT_EQ(e->mode, Engine::SyncMode::OwnerToServerRelay);
  }
  EXPECT_EQ(mirror->Cambers.Value().size(), 4u);
}

TEST_F(MirrorWorld, MatchingPoseOnlyCopiesTheControllerValues) {
  track.Seconds(1);
  SyncToSelf();
  mirror->MaxEngineRPM.Set(9100);
  mirror->ABS.Set(false);
  mirror->Cambers.Set({1, 2, 3, 4, 5});  // a longer array than wheels: the extra entry is left
  const Vector3 before = car->GetTransform().Position();
  const Vector3 velocity = body->Velocity();
  mirror->GetValues();
  EXPECT_EQ(car->GetTransform().Position(), before);
  EXPECT_EQ(body->Velocity(), velocity);
  EXPECT_FLOAT_EQ(controller->drivetrain.maxEngineRpm, 9100);
  EXPECT_FALSE(controller->BehaviourPreset().abs);
  EXPECT_FLOAT_EQ(controller->Wheels()[3]->camber, 4);
}

TEST_F(MirrorWorld, VelocitiesAreCorrectedByTheLengthOfTheirDifference) {
  track.Seconds(1);
  SyncToSelf();
  // Same speed, other direction: the lengths agree but the velocity is wrong.
  const Vector3 v{0, 0, 10};
  body->SetVelocity(v);
  mirror->TrVelocity.Set({10, 0, 0});
  mirror->GetValues();
  EXPECT_NEAR(mirror->VelocityDifference(), std::sqrt(200.0f), 1e-3f);
  EXPECT_EQ(body->Velocity(), (Vector3{10, 0, 0}));
}

TEST_F(MirrorWorld, PositionsEaseLinearlyAndYawTheShortWayRound) {
  track.Seconds(1);
  SyncToSelf();
  const Vector3 at = car->GetTransform().Position();
  mirror->TrPosition.Set(at + Vector3{10, 0, 0});
  track.world.GetTime().deltaTime = 0.1f;
  mirror->GetValues();
  const Vector3 wanted = mirror->WantedPosition();
  EXPECT_NEAR(wanted.x, at.x + 1, 1e-4f);
  EXPECT_NEAR(wanted.y, at.y, 1e-4f);
  EXPECT_NEAR(wanted.z, at.z, 1e-4f);

  struct Case {
    float current, target, t, eased;
  };
  const Case cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 180, 1, 180}, {90, 90, 1, 90}, {0, 90, 2, 90}};
  for (const Case& c : cases) EXPECT_NEAR(NetworkVehicle::EaseAngle(c.current, c.target, c.t), c.eased, 1e-4f);

  // Signs flipped: the same rotation, left alone.
  SyncToSelf();
  const Quaternion q = car->GetTransform().Rotation();
  mirror->TrRotation.Set(Quaternion(-q.x, -q.y, -q.z, -q.w));
  mirror->GetValues();
  EXPECT_GE(std::fabs(mirror->Dot()), 0.9999f);
  EXPECT_EQ(car->GetTransform().Rotation(), q);
}

TEST_F(MirrorWorld, BrokenOrAbsurdNumbersFromAPeerNeverReachTheBody) {
  track.Seconds(1);
  const float nan = std::nanf("");
  struct Case {
    const char* what;
    std::function<void(NetworkVehicle&)> send;
  };
  const Case cases[] = {
      {"nan pose",
       [&](NetworkVehicle& m) {
         m.TrPosition.Set({nan, 0, 0});
         m.TrVelocity.Set({0, nan, 0});
         m.TrRotation.Set(Quaternion(nan, 0, 0, 1));
       }},
      {"huge velocity",
       [](NetworkVehicle& m) {
         m.TrVelocity.Set({1.8e28f, 0, 6});
       }},
      {"huge spin",
       [](NetworkVehicle& m) {
         m.TrAngularVelocity.Set({0, 3e30f, 0});
       }},
      {"far position",
       [](NetworkVehicle& m) {
         m.TrPosition.Set({0, 0, 1e30f});
       }},
      {"rotation of no length", [](NetworkVehicle& m) { m.TrRotation.Set(Quaternion(0, 0, 0, 0)); }},
      {"gear past the table",
       [](NetworkVehicle& m) {
         m.CurrentGear.Set(1912602624);
         m.Direction.Set(-7);
       }},
      {"nan values",
       [&](NetworkVehicle& m) {
         m.BrakeTorque.Set(nan);
         m.Maxspeed.Set(nan);
         m.Cambers.Set({nan, nan, nan, nan});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SyncToSelf();
    mirror->CurrentGear.Set(0);
    mirror->Direction.Set(1);
    mirror->MaxEngineRPM.Set(7000);
    mirror->Maxspeed.Set(200);
    mirror->BrakeTorque.Set(2500);
    c.send(*mirror);
    const Vector3 before = car->GetTransform().Position();
    mirror->GetValues();
    track.Step(5);
    const Vector3 p = car->GetTransform().Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_LT(Vector3::Distance(p, before), 1.0f);
    EXPECT_LT(controller->CurrentGear(), static_cast<int32_t>(controller->drivetrain.gears.size()));
    EXPECT_EQ(std::abs(controller->Direction()), 1);
    EXPECT_TRUE(std::isfinite(controller->brakeTorque));
    EXPECT_TRUE(std::isfinite(controller->Wheels()[0]->camber));
  }
}

// A peer's inputs become the receiving car's own, which its step clamps like any driver's.
TEST_F(MirrorWorld, APeersInputsAreClampedLikeAnyDriversBeforeTheStepTakesThem) {
  track.Seconds(1);
  SyncToSelf();
  mirror->Throttle.Set(50);
  mirror->Steer.Set(-40);
  mirror->Handbrake.Set(std::nanf(""));
  mirror->Nitro.Set(-3);
  mirror->GetValues();
  EXPECT_FLOAT_EQ(controller->inputs.throttle, 50) << "as the peer sent it";
  EXPECT_FLOAT_EQ(controller->inputs.handbrake, 0) << "a broken number keeps the local value";
  track.Step(1);
  EXPECT_FLOAT_EQ(controller->applied.throttle, 1);
  EXPECT_FLOAT_EQ(controller->applied.steer, -1);
  EXPECT_FLOAT_EQ(controller->applied.nitro, 0);
  EXPECT_LE(std::fabs(controller->SteerAngle()), controller->BehaviourPreset().MaxSteerAngle(0) + 1e-3f);
}

TEST(NetworkVehicle, AMirroredPairOverLoopback) {
  TestSupport::CarPeer server("Server"), client("Client");
  ASSERT_TRUE(server.manager->StartServer());
  ASSERT_TRUE(client.manager->StartClient("127.0.0.1", server.manager->ServerPort()));
  ASSERT_TRUE(TestSupport::StepPeersUntil({&server, &client}, [&] {
    return client.manager->IsClientConnected() && !server.manager->ConnectionIds().empty();
  }));
  Engine::GameObject* serverCar = nullptr;
  {
    Engine::World::Scope scope(server.world);
    serverCar = TestSupport::MakeMirroredCar(server.world);
    ASSERT_TRUE(server.manager->Spawn(*serverCar, server.manager->ConnectionIds().front()));
  }
  const uint32_t id = serverCar->GetComponent<NetworkVehicle>()->ObjectId();
  NetworkVehicle* owned = nullptr;
  ASSERT_TRUE(TestSupport::StepPeersUntil({&server, &client}, [&] {
    owned = client.manager->FindSpawned<NetworkVehicle>(id);
    return owned != nullptr && owned->IsOwnerClient();
  }));
  auto* ownedCar = owned->GetComponent<Engine::VehicleController>();
  ownedCar->externalController = true;
  ownedCar->StartEngine(true);
  ownedCar->inputs.throttle = 1;
  ownedCar->drivetrain.maxEngineRpm = 8800;
  owned->GetGameObject().GetComponentsInChildren<Engine::VehicleWheel>()[1]->camber = -2.5f;
  if (auto* lights = owned->GetComponent<Engine::VehicleLights>()) lights->lowBeamHeadLightsOn = true;
  auto* mirror = serverCar->GetComponent<NetworkVehicle>();
  auto* mirroredCar = serverCar->GetComponent<Engine::VehicleController>();
  for (int i = 0; i < 5 * 50; ++i) {
    owned->SetValues();
    {
      Engine::World::Scope scope(server.world);
      mirror->GetValues();
    }
    client.Step();
    server.Step();
  }
  const Vector3 there = owned->GetTransform().Position();
  const Vector3 here = serverCar->GetTransform().Position();
  EXPECT_GT(there.z, 30);  // the owner's car drove off
  EXPECT_LT(Vector3::Distance(there, here), 4.0f);
  EXPECT_FLOAT_EQ(mirroredCar->drivetrain.maxEngineRpm, 8800);
  EXPECT_FLOAT_EQ(serverCar->GetComponentsInChildren<Engine::VehicleWheel>()[1]->camber, -2.5f);
  EXPECT_FLOAT_EQ(mirror->Throttle.Value(), 1);
  if (auto* lights = serverCar->GetComponent<Engine::VehicleLights>()) {
    EXPECT_TRUE(lights->lowBeamHeadLightsOn);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Vehicles
