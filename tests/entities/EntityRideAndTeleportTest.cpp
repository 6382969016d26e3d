/*
 * Seats a rider in a car and teleports entities, then checks which movement component receives the
 * calls and what state is left behind. RecordingMovement and TestCarEntity keep ordered lists of
 * the calls made on them, and the tests compare those lists whole, so an extra or reordered call
 * fails. The teleport tests build an entity before it is spawned on the network, because a
 * teleport made in that stage waits until set-up. The last test covers an entity with no movement
 * component at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/EntityTestTypes.h"
#include "support/HostClientWorlds.h"
#include "support/TestCarEntity.h"

namespace {

using EntityTest::TestEntity;
using TestSupport::RecordingMovement;
using TestSupport::TestCarEntity;

class EntityRideAndTeleportTest : public ::testing::Test {
 protected:
  // Called by each test rather than from SetUp, because the 2D test has to change the host's game
  // instance before the worlds start.
  void Start() { ASSERT_TRUE(worlds.Start()); }

  TestSupport::EntityTemplate mover = EntityTest::MoverTemplate();
  TestSupport::EntityTemplate car{"Car",
                                  [](Engine::GameObject& go) { go.AddComponent<TestCarEntity>()->SetSeatCount(2); }};
  TestSupport::EntityTemplate bare{"Bare", [](Engine::GameObject& go) { go.AddComponent<TestEntity>(); }};
  // Members are initialized in declaration order, so the three templates must stay above this
  // line, which reads them.
  TestSupport::HostClientWorlds worlds{{mover, car, bare}};
};

TEST_F(EntityRideAndTeleportTest, ARidersMovementIsSwitchedOffForTheRideAndBackOnAfterIt) {
  Start();
  uint32_t carId = 0, id = 0;
  auto* hostCar = worlds.Spawn<TestCarEntity>(car, Engine::kNoConnection, &carId);
  auto* rider = worlds.Spawn<TestEntity>(mover, worlds.ClientConnection(), &id);
  ASSERT_TRUE(hostCar && rider);
  auto* clientRider = worlds.client.Find<TestEntity>(id);
  auto* hostMovement = rider->GetGameObject().GetComponent<RecordingMovement>();
  auto* clientMovement = clientRider->GetGameObject().GetComponent<RecordingMovement>();
  // Drops whatever spawning recorded, so the lists below hold calls from the ride alone.
  hostMovement->calls.clear();
  clientMovement->calls.clear();

  ASSERT_TRUE(rider->EnterVehicle(hostCar, 0));
  EXPECT_FALSE(rider->EnterVehicle(hostCar, 1));  // a second ride is refused
  worlds.clock.StepFrames(10);
  // The driver's seat hands the car to the rider's connection.
  EXPECT_EQ(hostCar->OwnerConnectionId(), worlds.ClientConnection());
  for (RecordingMovement* m : {hostMovement, clientMovement}) {
    EXPECT_EQ(m->calls, (std::vector<std::string>{"StopMove", "Disable"}));
    EXPECT_FALSE(m->ComponentEnabled());
  }
  // Commands go to the car now, whose own movement is none.
  EXPECT_EQ(clientRider->ActiveMovement(), worlds.client.Find<TestCarEntity>(carId));
  clientRider->KeyMovement({1, 0, 0}, Varkendel::MovementState::Forward);
  // Still the two calls from boarding: the key movement went to the car and did not reach the
  // rider's own component.
  EXPECT_EQ(clientMovement->calls.size(), 2u);
  EXPECT_FLOAT_EQ(clientRider->StoppingDistance(), Varkendel::BaseGameEntity::kDefaultStoppingDistance);

  rider->ExitVehicle();
  // The first entry dates from boarding and the other two from leaving, in that order. They are
  // checked before the clock steps, so the server's part of leaving has to be done when
  // ExitVehicle returns.
  EXPECT_EQ(hostCar->calls,
            (std::vector<std::string>{"SetPassenger0", "EnableVehicleControl(false)", "RemovePassenger0"}));
  EXPECT_EQ(hostCar->OwnerConnectionId(), Engine::kNoConnection);
  EXPECT_EQ(rider->PlayerMountingStatus(), 10);
  worlds.clock.StepFrames(10);
  for (RecordingMovement* m : {hostMovement, clientMovement}) {
    EXPECT_EQ(m->calls, (std::vector<std::string>{"StopMove", "Disable", "Enable"}));
    EXPECT_TRUE(m->ComponentEnabled());
  }
  EXPECT_EQ(clientRider->ActiveMovement(), clientMovement);
}

TEST_F(EntityRideAndTeleportTest, ATeleportBeforeAnyMovementWaitsAndOnlyTheLastIsApplied) {
  Start();
  // Built but not yet spawned, and without a movement component, so both teleports below have to
  // wait. The second replaces the first instead of queueing behind it.
  Engine::GameObject* go = bare.Build(worlds.host.world);
  auto* e = go->GetComponent<TestEntity>();
  e->Teleport({1, 0, 0});
  e->Teleport({2, 0, 0});
  ASSERT_TRUE(e->PendingTeleport().has_value());
  // The movement arrives before the entity is set up on the network.
  auto* movement = go->AddComponent<RecordingMovement>();
  // The component was added after the entity was built, so it is handed over explicitly before
  // Spawn applies the waiting teleport.
  e->SetMovementComponent(movement);
  {
    Engine::World::Scope scope(worlds.host.world);
    ASSERT_TRUE(worlds.host.manager->Spawn(*go));
  }
  EXPECT_EQ(movement->calls, std::vector<std::string>{"Teleport"});
  EXPECT_EQ(go->GetTransform().Position(), (Engine::Vector3{2, 0, 0}));
  EXPECT_FALSE(e->PendingTeleport().has_value());
  // On the server in 3D the teleport counts as standing on the ground there.
  EXPECT_TRUE(e->LastGrounded());
  EXPECT_EQ(e->LastGroundedPosition(), (Engine::Vector3{2, 0, 0}));
}

TEST_F(EntityRideAndTeleportTest, APendingTeleportWithStillNoMovementAtSetUpIsDropped) {
  Start();
  Engine::GameObject* go = bare.Build(worlds.host.world);
  auto* e = go->GetComponent<TestEntity>();
  e->Teleport({5, 0, 0});
  {
    // Same steps as the test above but with no component added, so set-up finds nothing to carry
    // out the teleport and the entity stays at the origin.
    Engine::World::Scope scope(worlds.host.world);
    ASSERT_TRUE(worlds.host.manager->Spawn(*go));
  }
  EXPECT_FALSE(e->PendingTeleport().has_value());
  EXPECT_EQ(go->GetTransform().Position(), (Engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(e->LastGrounded());
}

TEST_F(EntityRideAndTeleportTest, ATeleportOnAClientOrIn2DLeavesTheGroundBookkeepingAlone) {
  worlds.host.gameInstance->dimensionType = ::DimensionType::Dimension2D;
  Start();
  uint32_t id = 0;
  auto* hostEntity = worlds.Spawn<TestEntity>(mover, worlds.ClientConnection(), &id);
  ASSERT_NE(hostEntity, nullptr);
  auto* clientEntity = worlds.client.Find<TestEntity>(id);
  // The host's call covers a server in 2D and the call after it covers a client; neither may touch
  // the grounded state. Each peer moves its own copy, so the client's position is right without
  // stepping frames.
  hostEntity->Teleport({3, 0, 0});
  clientEntity->Teleport({4, 0, 0});
  for (TestEntity* e : {hostEntity, clientEntity}) {
    EXPECT_FALSE(e->LastGrounded());
    EXPECT_EQ(e->LastGroundedPosition(), (Engine::Vector3{0, 0, 0}));
  }
  EXPECT_EQ(clientEntity->GetTransform().Position(), (Engine::Vector3{4, 0, 0}));
}

TEST_F(EntityRideAndTeleportTest, WithoutMovementTheCommandsAnswerTheirDefaults) {
  Start();
  auto* e = worlds.Spawn<TestEntity>(bare, Engine::kNoConnection);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->ActiveMovement(), nullptr);
  EXPECT_FLOAT_EQ(e->StoppingDistance(), 0.1f);
  EXPECT_EQ(e->GetLookRotation(), Engine::Quaternion::identity);
  // Placed away from the point asked for below, so the result shows that the entity's own position
  // is returned and not the query.
  e->GetTransform().SetPosition({7, 8, 9});
  Engine::Vector3 result{};
  EXPECT_TRUE(e->FindGroundedPosition({0, 0, 0}, 10, result));
  EXPECT_EQ(result, (Engine::Vector3{7, 8, 9}));
  e->StopMove();  // nothing to forward to; nothing happens
  e->KeyMovement({1, 0, 0}, Varkendel::MovementState::Forward);
}

}  // namespace
