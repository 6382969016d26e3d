/*
 * Writes movement state, posture and direction on one peer of a host and client pair and checks
 * what the getters of both peers return afterwards. A test spawns its entity through the host,
 * finds the client's copy by object id, calls the setters on the writing side, and steps the clock
 * so the values can cross before it reads them. The Local getters give the writer's own copy,
 * while the plain getters give the value the peers share. Posture requests also pass a filter that
 * depends on the movement state and on permission members kept separately in each peer's copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "entities/EntityTestTypes.h"
#include "support/HostClientWorlds.h"
#include "support/TestCarEntity.h"

namespace {

using EntityTest::TestEntity;
using Varkendel::ExtraMovementState;
using Varkendel::MovementSecure;
using Varkendel::MovementState;

// Two flags together, so a peer that dropped either bit would fail the comparison.
constexpr MovementState kMoving = MovementState::Forward | MovementState::IsGrounded;

// The framework builds a new fixture for each test, so permissions and flags changed in one test
// do not carry into the next.
class EntityMovementSyncTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can assume both worlds are
  // up.
  void SetUp() override { ASSERT_TRUE(worlds.Start()); }

  // Registers the template before spawning from it, under a name that depends on the mode, so a
  // test that uses both modes keeps the two templates apart. Returns the host's entity, which
  // callers check for null, and fills id, which they need to find the client's copy.
  TestEntity* SpawnMover(MovementSecure mode, Engine::ConnectionId owner, uint32_t& id) {
    const auto t = EntityTest::MoverTemplate(mode == MovementSecure::NotSecure ? "MoverNS" : "MoverSA", mode);
    worlds.Register(t);
    return worlds.Spawn<TestEntity>(t, owner, &id);
  }
  // Twenty frames give a written value time to reach the other peer, and a client's request time
  // to come back as the server's answer. Reading replicated values without this would test stale
  // ones.
  void Settle() { worlds.clock.StepFrames(20); }

  TestSupport::HostClientWorlds worlds;
};

// Who writes and who reads, for both modes: the writer is the owning client (the remote client,
// or the host's own client), and every peer's getters are asked after the values travelled.
TEST_F(EntityMovementSyncTest, OwnerServerAndObserverSeeTheValuesTheModeGives) {
  struct Case {
    const char* name;
    MovementSecure mode;
    bool clientOwns;
    // Expected after the writes: the owner's getters, then the other peer's.
    bool ownerSeesDirection;
  };
  // The second row alone expects the direction to be lost, since there the writer is a client and
  // the mode gives the direction to the server. In the last row the writer is the host itself, so
  // the direction arrives although the mode is the same.
  const Case cases[] = {
      {"not secure, client owner", MovementSecure::NotSecure, true, true},
      {"server authoritative, client owner", MovementSecure::ServerAuthoritative, true, false},
      {"not secure, host owner", MovementSecure::NotSecure, false, true},
      {"server authoritative, host owner", MovementSecure::ServerAuthoritative, false, true},
  };
  // Both components are whole hundredths, 50 and -25, so sending them as bytes loses nothing and
  // the sent value can be compared directly.
  const Engine::Vector2 direction{0.5f, -0.25f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint32_t id = 0;
    TestEntity* hostEntity =
        SpawnMover(c.mode, c.clientOwns ? worlds.ClientConnection() : worlds.HostOwnConnection(), id);
    ASSERT_NE(hostEntity, nullptr);
    TestEntity* clientEntity = worlds.client.Find<TestEntity>(id);
    TestEntity* owner = c.clientOwns ? clientEntity : hostEntity;
    TestEntity* other = c.clientOwns ? hostEntity : clientEntity;
    {
      // The setters must run with the writer's own world as the current one, which is the client's
      // world in half of the rows. The scope ends before the clock steps both worlds.
      Engine::World::Scope scope(owner->GetWorld());
      owner->SetMovement(kMoving);
      owner->SetExtraMovement(ExtraMovementState::IsWalking);
      owner->SetDirection2D(direction);
    }
    // The owner's own local copies hold at once.
    EXPECT_EQ(owner->LocalMovementState(), kMoving);
    EXPECT_EQ(owner->LocalExtraMovementState(), ExtraMovementState::IsWalking);
    Settle();
    EXPECT_EQ(owner->GetMovementState(), kMoving);
    EXPECT_EQ(owner->GetExtraMovementState(), ExtraMovementState::IsWalking);
    EXPECT_EQ(other->GetMovementState(), kMoving);
    EXPECT_EQ(other->GetExtraMovementState(), ExtraMovementState::IsWalking);
    // A server-authoritative owning client sends no direction: the server's simulation sets it,
    // so not even the owner sees its own.
    const Engine::Vector2 expectedDirection = c.ownerSeesDirection ? direction : Engine::Vector2{};
    EXPECT_EQ(owner->GetDirection2D(), expectedDirection);
    EXPECT_EQ(other->GetDirection2D(), expectedDirection);
    // The local copy keeps the direction even in the row where the getter answers zero.
    EXPECT_EQ(owner->LocalDirection2D(), direction);
  }
}

TEST_F(EntityMovementSyncTest, EveryFlagAndPostureReachesTheOtherPeerUnchanged) {
  uint32_t id = 0;
  // No connection owns this entity, so the server is the writer and no client request is involved.
  TestEntity* hostEntity = SpawnMover(MovementSecure::ServerAuthoritative, Engine::kNoConnection, id);
  ASSERT_NE(hostEntity, nullptr);
  TestEntity* clientEntity = worlds.client.Find<TestEntity>(id);
  // Zero, each of the nine bits from 1 to 256 alone, and 511, which is all nine at once. The
  // values 256 and 511 would be cut if the state travelled in a single byte.
  for (int32_t flag : {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 511}) {
    SCOPED_TRACE(flag);
    hostEntity->SetMovement(static_cast<MovementState>(flag));
    Settle();
    EXPECT_EQ(static_cast<int32_t>(clientEntity->GetMovementState()), flag);
  }
  // The loop above ends with 511, all its bits set. Under water the filter turns postures into
  // None, so the state goes back to plain ground before postures are tried.
  hostEntity->SetMovement(MovementState::IsGrounded);
  for (int32_t posture : {0, 1, 2, 4, 8, 16, 512, 1024}) {
    SCOPED_TRACE(posture);
    hostEntity->SetExtraMovement(static_cast<ExtraMovementState>(posture));
    Settle();
    EXPECT_EQ(static_cast<int32_t>(clientEntity->GetExtraMovementState()), posture);
  }
}

TEST_F(EntityMovementSyncTest, TheDirectionTravelsAsTwoSignedBytesOfHundredths) {
  uint32_t id = 0;
  TestEntity* hostEntity = SpawnMover(MovementSecure::ServerAuthoritative, Engine::kNoConnection, id);
  ASSERT_NE(hostEntity, nullptr);
  TestEntity* clientEntity = worlds.client.Find<TestEntity>(id);
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    Engine::Vector2 sent, received;
  };
  // Each component is sent as value times 100 in a signed byte. For example, 0.999 gives 99.9, cut
  // to 99 and read back as 0.99; -0.005 gives -0.5, cut to 0; 3.0 gives 300, held at 127 and read
  // back as 1.27.
  const Case cases[] = {
      {{0.999f, -0.005f}, {0.99f, 0.0f}},  // truncated toward zero
      {{-1.0f, 1.0f}, {-1.0f, 1.0f}},
      {{inf, -0.5f}, {0.0f, -0.5f}},     // an infinite component becomes 0
      {{3.0f, -3.0f}, {1.27f, -1.28f}},  // held at the byte's ends
  };
  for (const Case& c : cases) {
    hostEntity->SetDirection2D(c.sent);
    Settle();
    // Values such as 0.99 have no exact float form, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(clientEntity->GetDirection2D().x, c.received.x);
    EXPECT_FLOAT_EQ(clientEntity->GetDirection2D().y, c.received.y);
  }
}

// The filter, as the peer that runs it sees the entity.
TEST_F(EntityMovementSyncTest, ExtraMovementFilter) {
  using E = ExtraMovementState;
  using M = MovementState;
  struct Case {
    const char* name;
    MovementState moving;
    E requested;
    E expected;
    // Positional initializers fill these in order, so a row lists values up to the permission it
    // refuses and leaves the rest true. The row ending in true, true, false therefore refuses
    // crawling.
    bool canSprint = true, canCrouch = true, canCrawl = true, canSideSprint = true, canBackwardSprint = true;
  };
  // Water overrides any posture, then the permission for the requested posture decides. Side flags
  // count even beside Forward, as the Forward and Right row shows. The combined value 3 passes
  // although sprinting is refused, so the filter compares the whole request with a single posture
  // instead of testing bits.
  const Case cases[] = {
      {"under water every posture is none", M::IsUnderWater, E::IsDriving, E::None},
      {"under water sprinting too", M::IsUnderWater | M::Forward, E::IsSprinting, E::None},
      {"crawl allowed", M::None, E::IsCrawling, E::IsCrawling},
      {"crawl refused", M::None, E::IsCrawling, E::None, true, true, false},
      {"crouch allowed", M::None, E::IsCrouching, E::IsCrouching},
      {"crouch refused", M::None, E::IsCrouching, E::None, true, false},
      {"sprint forward", M::Forward, E::IsSprinting, E::IsSprinting},
      {"sprint refused", M::Forward, E::IsSprinting, E::None, false},
      {"side sprint refused left", M::Left, E::IsSprinting, E::None, true, true, true, false},
      {"side sprint refused right", M::Forward | M::Right, E::IsSprinting, E::None, true, true, true, false},
      {"side sprint allowed", M::Left, E::IsSprinting, E::IsSprinting},
      {"backward sprint refused", M::Backward, E::IsSprinting, E::None, true, true, true, true, false},
      {"backward sprint allowed", M::Backward, E::IsSprinting, E::IsSprinting},
      {"a combination passes", M::Backward, static_cast<E>(3), static_cast<E>(3), false, true, true, true, false},
      {"walking passes", M::None, E::IsWalking, E::IsWalking, false, false, false},
      {"building passes", M::None, E::IsBuilding, E::IsBuilding, false, false, false},
      {"mounting passes", M::None, E::IsMounting, E::IsMounting, false, false, false},
  };
  uint32_t id = 0;
  TestEntity* e = SpawnMover(MovementSecure::ServerAuthoritative, Engine::kNoConnection, id);
  ASSERT_NE(e, nullptr);
  // One entity serves all rows, so each row rewrites the movement state and all five permissions;
  // a value left from the row before would change the verdict.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The filter reads this state, so it is set first. The host is the writer here and sees it at
    // once, with no frames stepped.
    e->SetMovement(c.moving);
    e->canSprint = c.canSprint;
    e->canCrouch = c.canCrouch;
    e->canCrawl = c.canCrawl;
    e->canSideSprint = c.canSideSprint;
    e->canBackwardSprint = c.canBackwardSprint;
    EXPECT_EQ(e->FilterExtraMovement(c.requested), c.expected);
  }
}

TEST_F(EntityMovementSyncTest, ARiderAsksItsVehicleAndAnEntityWithoutMovementAsksItself) {
  TestSupport::EntityTemplate car{
      "Car", [](Engine::GameObject& go) { go.AddComponent<TestSupport::TestCarEntity>()->SetSeatCount(2); }};
  TestSupport::EntityTemplate bare{"Bare", [](Engine::GameObject& go) { go.AddComponent<TestEntity>(); }};
  worlds.Register(car);
  worlds.Register(bare);
  uint32_t carId = 0, id = 0;
  auto* hostCar = worlds.Spawn<TestSupport::TestCarEntity>(car, Engine::kNoConnection, &carId);
  auto* rider = worlds.Spawn<TestEntity>(bare, Engine::kNoConnection, &id);
  ASSERT_TRUE(hostCar && rider);
  hostCar->movementSecure = MovementSecure::ServerAuthoritative;  // the server writes the car's state
  // No movement, riding nothing: its own permission answers.
  EXPECT_EQ(rider->FilterExtraMovement(ExtraMovementState::IsSprinting), ExtraMovementState::IsSprinting);
  rider->canSprint = false;
  EXPECT_EQ(rider->FilterExtraMovement(ExtraMovementState::IsSprinting), ExtraMovementState::None);
  rider->canSprint = true;
  // Writing the record directly links rider and car without EnterVehicle, so none of the seating
  // steps run.
  rider->WritePassengerRecord({carId, 1});
  // The car answers now (a car cannot sprint), and the rider reads the car's movement state.
  EXPECT_EQ(rider->FilterExtraMovement(ExtraMovementState::IsSprinting), ExtraMovementState::None);
  hostCar->SetMovement(MovementState::IsUnderWater);
  // The rider's own Forward must not show through. While it rides, its getter answers with the
  // car's state, and the filter works from that state too, so even walking, which passes on land,
  // becomes None.
  rider->SetMovement(MovementState::Forward);
  EXPECT_EQ(rider->GetMovementState(), MovementState::IsUnderWater);
  EXPECT_EQ(rider->FilterExtraMovement(ExtraMovementState::IsWalking), ExtraMovementState::None);
  // Its posture stays its own.
  hostCar->SetMovement(MovementState::Forward);
  hostCar->SetExtraMovement(ExtraMovementState::IsDriving);
  // Puts the rider in the mode where the server writes its posture, as was done for the car above.
  rider->movementSecure = MovementSecure::ServerAuthoritative;
  rider->SetExtraMovement(ExtraMovementState::IsMounting);
  EXPECT_EQ(rider->GetExtraMovementState(), ExtraMovementState::IsMounting);
}

TEST_F(EntityMovementSyncTest, AServerAuthoritativeRequestIsFilteredAgainByTheServer) {
  uint32_t id = 0;
  TestEntity* hostEntity = SpawnMover(MovementSecure::ServerAuthoritative, worlds.ClientConnection(), id);
  ASSERT_NE(hostEntity, nullptr);
  // The permission members are plain fields of each copy, so refusing sprint on the host below
  // leaves the client's copy still allowing it.
  TestEntity* clientEntity = worlds.client.Find<TestEntity>(id);
  hostEntity->canSprint = false;  // the server's verdict differs from the client's
  {
    Engine::World::Scope scope(worlds.client.world);
    clientEntity->SetExtraMovement(ExtraMovementState::IsSprinting);
  }
  // The client's own filter let the request through, so its local copy says sprinting until the
  // server's verdict is known. After settling, the shared value is None on both peers.
  EXPECT_EQ(clientEntity->LocalExtraMovementState(), ExtraMovementState::IsSprinting);
  Settle();
  EXPECT_EQ(hostEntity->GetExtraMovementState(), ExtraMovementState::None);
  EXPECT_EQ(clientEntity->GetExtraMovementState(), ExtraMovementState::None);
}

TEST_F(EntityMovementSyncTest, ANotSecureOwnerSprintingBackwardWithoutBackwardSprintSendsNone) {
  uint32_t id = 0;
  TestEntity* hostEntity = SpawnMover(MovementSecure::NotSecure, worlds.ClientConnection(), id);
  ASSERT_NE(hostEntity, nullptr);
  TestEntity* clientEntity = worlds.client.Find<TestEntity>(id);
  {
    Engine::World::Scope scope(worlds.client.world);
    // Walking is sent first so that the later None is a change that has to travel, not just the
    // starting value.
    clientEntity->SetExtraMovement(ExtraMovementState::IsWalking);
  }
  Settle();
  ASSERT_EQ(hostEntity->GetExtraMovementState(), ExtraMovementState::IsWalking);
  {
    Engine::World::Scope scope(worlds.client.world);
    clientEntity->canBackwardSprint = false;
    // The movement must be set before the posture, because the filter looks for Backward in the
    // current movement state when sprinting is requested.
    clientEntity->SetMovement(MovementState::Backward);
    clientEntity->SetExtraMovement(ExtraMovementState::IsSprinting);
  }
  // The refusal is already in the owner's local copy before any frame runs, so the owner filtered
  // the request before sending it.
  EXPECT_EQ(clientEntity->LocalExtraMovementState(), ExtraMovementState::None);
  Settle();
  EXPECT_EQ(hostEntity->GetExtraMovementState(), ExtraMovementState::None);
  EXPECT_EQ(hostEntity->GetMovementState(), MovementState::Backward);
}

}  // namespace
