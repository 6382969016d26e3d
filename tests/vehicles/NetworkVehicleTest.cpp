/*
 * Checks how a car driven by another peer is mirrored: synced fields are written, GetValues moves
 * them into the local controller and body, and stepping shows whether the car stays sound. The
 * MirrorWorld tests need no network; they set the fields by hand, mostly from a matching baseline,
 * and change only what is under test. The hostile-state test fills the fields from raw bytes
 * instead. The last two tests run a server and a client in one process, where fields set on the
 * owner's copy must travel to the server's copy and pass its limits first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleLights.h"
#include "engine/vehicle/VehicleWheel.h"
#include "support/CarNetPeers.h"
#include "support/VehicleTestWorld.h"
#include "systems/vehicles/CarStateLimits.h"
#include "systems/vehicles/NetworkVehicle.h"

namespace GameAssets::Scripts::Vehicles {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// The members depend on their order: the car is made inside the world of track, and the three
// component pointers are looked up on the car, so each must stay below what it uses.
struct MirrorWorld : ::testing::Test {
  Engine::test::VehicleTestWorld track;
  Engine::GameObject* car = TestSupport::MakeMirroredCar(track.world);
  NetworkVehicle* mirror = car->GetComponent<NetworkVehicle>();
  Engine::VehicleController* controller = car->GetComponent<Engine::VehicleController>();
  Engine::Rigidbody* body = car->GetComponent<Engine::Rigidbody>();

  // Steps the car; the first step (from 0) after which its pose or speed is no number, or -1.
  int FirstBrokenStep(int steps) {
    // The check follows the step, so a return of 0 means the very first step already broke the
    // car. The magnitude folds all three velocity components into one number, so a NaN in any of
    // them shows.
    for (int step = 0; step < steps; ++step) {
      track.Step(1);
      const Vector3 p = car->GetTransform().Position();
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) ||
          !std::isfinite(body->Velocity().magnitude()))
        return step;
    }
    return -1;
  }
  // The synced pose and velocities equal the car's own.
  void SyncToSelf() {
    // Gives GetValues nothing to correct, so whatever it does next comes from the field a test
    // changes afterwards. Call it after the last step: a later step may move the car away from the
    // copy.
    mirror->TrPosition.Set(car->GetTransform().Position());
    mirror->TrRotation.Set(car->GetTransform().Rotation());
    mirror->TrVelocity.Set(body->Velocity());
    mirror->TrAngularVelocity.Set(body->AngularVelocity());
  }
};

TEST_F(MirrorWorld, EveryFieldIsOwnerWrittenReliableAndOneCamberPerWheel) {
  // A synced field added or removed changes this count, and may also change the byte layout
  // Hostile141 writes out by hand.
  EXPECT_EQ(mirror->SyncElements().size(), 49u);
  for (const Engine::SyncElement* e : mirror->SyncElements()) {
    EXPECT_EQ(e->delivery, Engine::Delivery::ReliableOrdered);
    EXPECT_EQ(e->mode, Engine::SyncMode::OwnerToServerRelay);
  }
  // Read before any Set, so the array has its four entries from the start.
  EXPECT_EQ(mirror->Cambers.Value().size(), 4u);
}

TEST_F(MirrorWorld, MatchingPoseOnlyCopiesTheControllerValues) {
  track.Seconds(1);
  SyncToSelf();
  mirror->MaxEngineRPM.Set(9100);
  mirror->ABS.Set(false);
  mirror->Cambers.Set({1, 2, 3, 4, 5});  // a longer array than wheels: the extra entry is left
  // No step runs between this snapshot and GetValues, so the comparison below can be exact: a
  // correction of any size would show.
  const Vector3 before = car->GetTransform().Position();
  const Vector3 velocity = body->Velocity();
  mirror->GetValues();
  EXPECT_EQ(car->GetTransform().Position(), before);
  EXPECT_EQ(body->Velocity(), velocity);
  EXPECT_FLOAT_EQ(controller->drivetrain.maxEngineRpm, 9100);
  EXPECT_FALSE(controller->BehaviourPreset().abs);
  // The wheel at index 3 takes the fourth entry, 4; the 5 has no wheel to go to.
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
  // The difference is (10, 0, -10), whose length is the root of 200, about 14.14. Subtracting the
  // two speeds would give 0 and leave the car heading the wrong way.
  EXPECT_NEAR(mirror->VelocityDifference(), std::sqrt(200.0f), 1e-3f);
  EXPECT_EQ(body->Velocity(), (Vector3{10, 0, 0}));
}

TEST_F(MirrorWorld, PositionsEaseLinearlyAndYawTheShortWayRound) {
  track.Seconds(1);
  SyncToSelf();
  const Vector3 at = car->GetTransform().Position();
  mirror->TrPosition.Set(at + Vector3{10, 0, 0});
  // GetValues is called without a step here, so the frame time is set by hand. A tenth of a second
  // covers a tenth of the 10 m gap, which puts the wanted x 1 m on.
  track.world.GetTime().deltaTime = 0.1f;
  mirror->GetValues();
  const Vector3 wanted = mirror->WantedPosition();
  EXPECT_NEAR(wanted.x, at.x + 1, 1e-4f);
  EXPECT_NEAR(wanted.y, at.y, 1e-4f);
  EXPECT_NEAR(wanted.z, at.z, 1e-4f);

  struct Case {
    float current, target, t, eased;
  };
  // From 350 to 10 the short way is +20, so half of it gives 360, not wrapped back to 0. From 10
  // to 350 it is -20, and half gives 0. The last case shows that t is held at 1: with t = 2 the
  // result stops at 90 instead of running on to 180.
  const Case cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 180, 1, 180}, {90, 90, 1, 90}, {0, 90, 2, 90}};
  for (const Case& c : cases) EXPECT_NEAR(NetworkVehicle::EaseAngle(c.current, c.target, c.t), c.eased, 1e-4f);

  // Signs flipped: the same rotation, left alone.
  SyncToSelf();
  const Quaternion q = car->GetTransform().Rotation();
  mirror->TrRotation.Set(Quaternion(-q.x, -q.y, -q.z, -q.w));
  mirror->GetValues();
  // The dot product of a unit quaternion and its negative is -1, so closeness is judged on the
  // absolute value; the sign alone says nothing about the rotation.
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
         // A finite number, so a test for NaN or infinity lets it through, yet its square is far
         // past the float range. It has to be caught by size.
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
         // One value is far past the end of the gear table, the other is neither of the two
         // directions, 1 and -1, that the checks below accept.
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
    // Every case starts from a sound state, so one case's bad values do not leak into the next.
    // Cambers is not put back here; only the last case sets it.
    SyncToSelf();
    mirror->CurrentGear.Set(0);
    mirror->Direction.Set(1);
    mirror->MaxEngineRPM.Set(7000);
    mirror->Maxspeed.Set(200);
    mirror->BrakeTorque.Set(2500);
    c.send(*mirror);
    // Taken before GetValues, so a jump made by the correction itself counts against the 1 m
    // below, not just what the five steps add.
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
  // The clamping belongs to the step: inputs still holds the raw 50, and applied is filled only
  // now, with 50 cut to 1, -40 to -1 and -3 to 0.
  track.Step(1);
  EXPECT_FLOAT_EQ(controller->applied.throttle, 1);
  EXPECT_FLOAT_EQ(controller->applied.steer, -1);
  EXPECT_FLOAT_EQ(controller->applied.nitro, 0);
  EXPECT_LE(std::fabs(controller->SteerAngle()), controller->BehaviourPreset().MaxSteerAngle(0) + 1e-3f);
}

// The hostile state a peer once sent: 141 bytes of the fields in order, with figures (torques,
// anti-roll, top speed, steering angle) far past anything a car holds and an engine inertia of
// next to nothing. The same bytes lie among the fuzz target's regressions, which ctest replays.
std::vector<uint8_t> Hostile141() {
  // The order and width of the writes are the format: 28 floats and 4 integers at 4 bytes each,
  // and 13 flags at 1 byte, make 128 + 13 = 141.
  Engine::NetWriter w;
  for (float input : {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}) w.WriteFloat(input);
  w.WriteInt32(1);  // gear
  w.WriteInt32(1);  // direction
  for (bool flag : {false, false}) w.WriteBool(flag);
  w.WriteFloat(1);  // fuel
  for (bool flag : {true, false, false}) w.WriteBool(flag);
  // The array's length goes first, then that many floats.
  w.WriteInt32(4);  // cambers
  for (int i = 0; i < 4; ++i) w.WriteFloat(0);
  w.WriteBool(false);
  // 3e38 lies just under the float maximum of about 3.4e38, so it is still finite. Dividing such a
  // torque by an inertia of 1e-38 overflows to infinity.
  for (float figure : {3e38f, 3e38f, 800.0f, 7500.0f, 1e-38f}) w.WriteFloat(figure);  // torques, rpm, inertia
  for (bool flag : {true, false}) w.WriteBool(flag);
  for (float figure : {3e38f, 200.0f, 3e38f, 3e38f, 0.0f, 3e38f, 0.0f, 1.0f}) w.WriteFloat(figure);
  w.WriteInt32(6);  // gears
  for (float figure : {0.25f, 0.0f, 0.25f}) w.WriteFloat(figure);
  w.WriteBool(false);
  w.WriteFloat(0);
  for (int i = 0; i < 4; ++i) w.WriteBool(true);
  // Copies the bytes out, since the writer and its buffer end with this function.
  return {w.Data(), w.Data() + w.Length()};
}

TEST_F(MirrorWorld, TheHostile141ByteStateLeavesTheCarWholeAndItsFiguresItsOwn) {
  const std::vector<uint8_t> bytes = Hostile141();
  ASSERT_EQ(bytes.size(), 141u);
  track.Seconds(1);
  // The car's own figures, noted before the bytes are read, so the checks at the end can tell a
  // refused figure from one that was taken.
  const float brakeTorque = controller->brakeTorque;
  const float antiRoll = controller->BehaviourPreset().antiRollFront;
  const float topSpeed = controller->drivetrain.maxSpeed;
  Engine::NetReader reader(bytes);
  // The bytes hold 41 values, counting the cambers as one, for 49 fields, so the reader can run
  // out. The error is swallowed because the fields read up to then are what the test is about.
  try {
    for (Engine::SyncElement* e : mirror->SyncElements()) e->ReadState(reader, false);
  } catch (const Engine::DecodeError&) {
  }
  // Without this check the test would also pass if decoding had stopped before the brake torque.
  EXPECT_GT(mirror->BrakeTorque.Value(), 1e37f) << "the bytes carry the hostile figures";
  mirror->GetValues();
  EXPECT_EQ(FirstBrokenStep(3 * 50), -1);
  EXPECT_FLOAT_EQ(controller->brakeTorque, brakeTorque);
  EXPECT_FLOAT_EQ(controller->BehaviourPreset().antiRollFront, antiRoll);
  EXPECT_FLOAT_EQ(controller->drivetrain.maxSpeed, topSpeed);
  EXPECT_FLOAT_EQ(controller->inputs.throttle, 1) << "what lies within its range is taken";
}

// Every figure at either end of what a peer may send: the car stays whole and where it was.
TEST_F(MirrorWorld, FiguresAtTheEndsOfTheirRangesKeepTheCarWhole) {
  using L = CarStateLimits;
  for (const bool high : {false, true}) {
    SCOPED_TRACE(high ? "upper ends" : "lower ends");
    track.Seconds(1);
    SyncToSelf();
    auto end = [high](L::Range r) { return high ? r.high : r.low; };
    mirror->MaxEngineTorque.Set(end(L::kTorque));
    mirror->BrakeTorque.Set(end(L::kBrakeTorque));
    // Minimum and maximum rpm get the same end of one range, so the engine is left with a band of
    // no width.
    mirror->MinEngineRPM.Set(end(L::kEngineRpm));
    mirror->MaxEngineRPM.Set(end(L::kEngineRpm));
    mirror->EngineInertia.Set(end(L::kInertia));
    mirror->ClutchInertia.Set(end(L::kInertia));
    mirror->GearShiftingDelay.Set(end(L::kShiftDelay));
    mirror->Maxspeed.Set(end(L::kMaxSpeedKmh));
    mirror->HighspeedsteerAngle.Set(end(L::kSteerAngle));
    mirror->HighspeedsteerAngleAtspeed.Set(end(L::kSteerAtSpeedKmh));
    mirror->AntiRollFrontHorizontal.Set(end(L::kAntiRoll));
    mirror->AntiRollRearHorizontal.Set(end(L::kAntiRoll));
    mirror->Cambers.Set(std::vector<float>(4, end(L::kCamber)));
    // Full throttle makes the engine figures act on the car during the steps.
    mirror->Throttle.Set(1);
    mirror->GetValues();
    EXPECT_FLOAT_EQ(controller->brakeTorque, end(L::kBrakeTorque)) << "taken as sent";
    EXPECT_EQ(FirstBrokenStep(3 * 50), -1);
    EXPECT_LT(body->Velocity().magnitude(), L::TopSpeed(*controller));
  }
}

// The server takes a car's state from its owner only within the car's limits: the rest is
// dropped, counted against the sender and never relayed.
TEST(NetworkVehicle, TheServerDropsAndCountsAnOwnersStateOutsideTheCarsLimits) {
  TestSupport::CarPeer server("Server"), client("Client");
  ASSERT_TRUE(server.manager->StartServer());
  ASSERT_TRUE(client.manager->StartClient("127.0.0.1", server.manager->ServerPort()));
  // An owner can be named only once the connection exists and is ready. The empty check must come
  // before front().
  ASSERT_TRUE(TestSupport::StepPeersUntil({&server, &client}, [&] {
    return client.manager->IsClientConnected() && !server.manager->ConnectionIds().empty() &&
           server.manager->IsReady(server.manager->ConnectionIds().front());
  }));
  const Engine::ConnectionId sender = server.manager->ConnectionIds().front();
  Engine::GameObject* serverCar = nullptr;
  {
    // Two worlds live in this process; the server's is in scope while its car is made and spawned.
    Engine::World::Scope scope(server.world);
    serverCar = TestSupport::MakeMirroredCar(server.world);
    ASSERT_TRUE(server.manager->Spawn(*serverCar, sender));
  }
  auto* serverMirror = serverCar->GetComponent<NetworkVehicle>();
  NetworkVehicle* owned = nullptr;
  ASSERT_TRUE(TestSupport::StepPeersUntil({&server, &client}, [&] {
    owned = client.manager->FindSpawned<NetworkVehicle>(serverMirror->ObjectId());
    return owned != nullptr && owned->IsOwnerClient();
  }));
  const float brakeTorque = serverMirror->BrakeTorque.Value();
  const Vector3 start = serverCar->GetTransform().Position();
  const Vector3 far = start + Vector3{0, 0, 5000};
  const Vector3 near = start + Vector3{0, 0, 40};

  // Four fields, each wrong in its own way, so four separate refusals are expected.
  owned->BrakeTorque.Set(3e38f);       // past any brake
  owned->EngineInertia.Set(1e-38f);    // no engine has none
  owned->TrVelocity.Set({0, 0, 900});  // past the car's top speed
  owned->TrPosition.Set(far);          // beyond its reach
  ASSERT_TRUE(
      TestSupport::StepPeersUntil({&server, &client}, [&] { return server.manager->MalformedCount(sender) >= 4; }));
  // The wait ends at four or more; this pins it to exactly four, one for each bad field.
  EXPECT_EQ(server.manager->MalformedCount(sender), 4);
  EXPECT_TRUE(server.manager->IsConnected(sender)) << "under the limit of malformed messages";
  EXPECT_FLOAT_EQ(serverMirror->BrakeTorque.Value(), brakeTorque);
  // Still the default, as no velocity from the owner has been accepted.
  EXPECT_EQ(serverMirror->TrVelocity.Value(), Vector3{});
  EXPECT_NE(serverMirror->TrPosition.Value(), far);

  // What a car can do is taken: a position within reach after a second at its top speed.
  server.Step(1.0f);
  owned->BrakeTorque.Set(3200);
  owned->TrPosition.Set(near);
  ASSERT_TRUE(TestSupport::StepPeersUntil({&server, &client}, [&] {
    return serverMirror->BrakeTorque.Value() == 3200 && serverMirror->TrPosition.Value() == near;
  }));
  // The two accepted values added nothing to the count.
  EXPECT_EQ(server.manager->MalformedCount(sender), 4);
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
  // The object id is the same on both peers, which is how the client's copy of this car is found.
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
  // One wheel gets an odd value, so the check at the end also shows that it reached the same
  // wheel.
  owned->GetGameObject().GetComponentsInChildren<Engine::VehicleWheel>()[1]->camber = -2.5f;
  if (auto* lights = owned->GetComponent<Engine::VehicleLights>()) lights->lowBeamHeadLightsOn = true;
  auto* mirror = serverCar->GetComponent<NetworkVehicle>();
  auto* mirroredCar = serverCar->GetComponent<Engine::VehicleController>();
  // Each round the owner's car is written to its fields, the server applies what has arrived so
  // far, then both peers step. The mirror therefore trails the owner, which the 4 m allowance
  // below leaves room for.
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
  // Two cars that never moved would also be close together, so the distance check means something
  // only after this one.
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
