/*
 * Runs a host world and a client world side by side and checks where a call made on one copy of an
 * entity takes effect: on the server, on the owner or on every client. SpawnMover creates the
 * entity on the host and finds the client's copy, OnClient makes calls from the client's side, and
 * frames are stepped so that they arrive before recorded calls or state are read. Calls that are
 * refused, dropped or limited are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/EntityTestTypes.h"
#include "support/HostClientWorlds.h"
#include "support/TestCarEntity.h"

namespace {

using EntityTest::TestEntity;
using TestSupport::RecordingModel;

class EntityCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    worlds.Register(mover);
    ASSERT_TRUE(worlds.Start());
  }

  // The two copies of one networked entity. The model accessors dereference without a check, so a
  // test has to assert first that client is set.
  struct Pair {
    TestEntity* host = nullptr;
    TestEntity* client = nullptr;
    RecordingModel& HostModel() const { return *host->GetGameObject().GetComponent<RecordingModel>(); }
    RecordingModel& ClientModel() const { return *client->GetGameObject().GetComponent<RecordingModel>(); }
  };
  Pair SpawnMover(Engine::ConnectionId owner) {
    uint32_t id = 0;
    Pair p;
    p.host = worlds.Spawn<TestEntity>(mover, owner, &id);
    // Looked up right after Spawn with no frames stepped here. It is null if the spawn failed or
    // the client has no copy.
    p.client = p.host ? worlds.client.Find<TestEntity>(id) : nullptr;
    return p;
  }
  // Both worlds live in one process, so the client's world is made the current one for as long as
  // the call runs.
  template <class Fn>
  void OnClient(Fn&& fn) {
    Engine::World::Scope scope(worlds.client.world);
    fn();
  }
  void Settle() { worlds.clock.StepFrames(10); }

  // Declared before the worlds, so the template is destroyed after them.
  TestSupport::EntityTemplate mover = EntityTest::MoverTemplate();
  TestSupport::HostClientWorlds worlds;
};

TEST_F(EntityCallsTest, AToServerCallRunsOnlyWhenItsOwnerMakesIt) {
  Pair hostOwned = SpawnMover(worlds.HostOwnConnection());
  Pair clientOwned = SpawnMover(worlds.ClientConnection());
  ASSERT_TRUE(hostOwned.client && clientOwned.client);
  // Both stand at a boarding step whose next step may be asked for.
  hostOwned.host->SetPlayerMountingStatus(3);
  clientOwned.host->SetPlayerMountingStatus(3);
  // The client's copies must have status 3 before they ask for 4.
  Settle();
  OnClient([&] {
    hostOwned.client->CallServerChangePlayerCarStatus(4);
    clientOwned.client->CallServerChangePlayerCarStatus(4);
  });
  Settle();
  // The client does not own this entity, so its request left the status at 3.
  EXPECT_EQ(hostOwned.host->PlayerMountingStatus(), 3);
  EXPECT_EQ(clientOwned.host->PlayerMountingStatus(), 4);
  EXPECT_EQ(clientOwned.client->PlayerMountingStatus(), 4);
  // The host's own client shares its process with the server: its call runs there.
  hostOwned.host->CallServerChangePlayerCarStatus(4);
  EXPECT_EQ(hostOwned.host->PlayerMountingStatus(), 4);
}

TEST_F(EntityCallsTest, AToAllCallRunsOnceOnEveryClientTheHostsOwnIncluded) {
  Pair p = SpawnMover(worlds.ClientConnection());
  ASSERT_TRUE(p.client);
  OnClient([&] { p.client->CallAllPlayJumpAnimation(); });  // the owner's, relayed by the server
  p.host->CallAllPlayBuildAnimation();                      // the server's own
  Settle();
  // Compared in sorted order, so the test does not depend on which of the two calls arrives first.
  // The exact match also rules out a second run on the caller, whose call comes back through the
  // server.
  const std::vector<std::string> both = {"Build", "Jump"};
  auto sorted = [](std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(sorted(p.HostModel().calls), both);
  EXPECT_EQ(sorted(p.ClientModel().calls), both);
}

TEST_F(EntityCallsTest, AToOwnerCallRunsOnlyOnTheOwningClient) {
  Pair p = SpawnMover(worlds.ClientConnection());
  ASSERT_TRUE(p.client);
  p.host->CallOwnerHello("hi");
  Settle();
  EXPECT_TRUE(p.host->ownerHellos.empty());
  EXPECT_EQ(p.client->ownerHellos, std::vector<std::string>{"hi"});
}

TEST_F(EntityCallsTest, EveryOneShotCallPlaysOnAModelThatHasItAndDoesNothingOnOneThatLacksIt) {
  TestSupport::EntityTemplate bare{"BareModelEntity", [](Engine::GameObject& go) {
                                     go.AddComponent<TestSupport::BareModel>();
                                     go.AddComponent<TestEntity>();
                                   }};
  TestSupport::EntityTemplate none{"NoModelEntity", [](Engine::GameObject& go) { go.AddComponent<TestEntity>(); }};
  worlds.Register(bare);
  worlds.Register(none);
  Pair p = SpawnMover(Engine::kNoConnection);
  auto* bareEntity = worlds.Spawn<TestEntity>(bare, Engine::kNoConnection);
  auto* noModel = worlds.Spawn<TestEntity>(none, Engine::kNoConnection);
  ASSERT_TRUE(p.client && bareEntity && noModel);
  // Only the mover's model is checked below; for the other two it is enough that the calls return.
  // The order here is the order of the expected list.
  for (TestEntity* e : {p.host, bareEntity, noModel}) {
    e->CallAllPlayCharacterSound(1);
    e->CallAllPlayEquipAnimation();
    e->CallAllPlayBuildAnimation();
    e->CallAllPlayJumpAnimation();
    e->CallAllPlayJumpRunAnimation();
    e->CallAllPlayPickupAnimation();
  }
  Settle();
  const std::vector<std::string> all = {"Sound1", "Equip", "Build", "Jump", "JumpRun", "Pickup"};
  EXPECT_EQ(p.HostModel().calls, all);
  EXPECT_EQ(p.ClientModel().calls, all);
}

TEST_F(EntityCallsTest, EnterVehicleIsNotSentWhileBoardingLeavingOrRiding) {
  TestSupport::EntityTemplate car{
      "Car", [](Engine::GameObject& go) { go.AddComponent<TestSupport::TestCarEntity>()->SetSeatCount(2); }};
  worlds.Register(car);
  uint32_t carId = 0;
  auto* hostCar = worlds.Spawn<TestSupport::TestCarEntity>(car, Engine::kNoConnection, &carId);
  Pair p = SpawnMover(worlds.ClientConnection());
  ASSERT_TRUE(hostCar && p.client);
  p.host->SetPlayerMountingStatus(6);  // leaving
  Settle();
  // Refused on the client itself: false comes back at once, and the car on the host records
  // nothing.
  OnClient([&] { EXPECT_FALSE(p.client->CallServerEnterVehicle(carId)); });
  Settle();
  EXPECT_TRUE(hostCar->calls.empty());
  p.host->SetPlayerMountingStatus(0);
  Settle();
  OnClient([&] { EXPECT_TRUE(p.client->CallServerEnterVehicle(carId)); });
  Settle();
  ASSERT_FALSE(hostCar->calls.empty());
  EXPECT_EQ(hostCar->calls.front(), "SetPassenger0");
  ASSERT_NE(p.client->PassengingVehicleEntity(), nullptr);
  // Riding (and boarding): nothing is sent.
  p.host->SetPlayerMountingStatus(0);
  Settle();
  // Status 0 is also what the accepted request was sent with. What differs now is that the client
  // already has a vehicle.
  OnClient([&] { EXPECT_FALSE(p.client->CallServerEnterVehicle(carId)); });
}

TEST_F(EntityCallsTest, TheServerRelaysAtMostFourOfOneCallPerSecondPerEntity) {
  Pair first = SpawnMover(worlds.ClientConnection());
  Pair second = SpawnMover(worlds.ClientConnection());
  ASSERT_TRUE(first.client && second.client);
  OnClient([&] {
    for (int i = 0; i < 10; ++i) first.client->CallAllPlayJumpAnimation();
    for (int i = 0; i < 3; ++i) first.client->CallAllPlayPickupAnimation();  // a budget of its own
    for (int i = 0; i < 5; ++i) second.client->CallAllPlayJumpAnimation();   // and per entity
  });
  worlds.clock.StepFrames(5);
  auto count = [](const RecordingModel& m, const std::string& what) {
    return std::count(m.calls.begin(), m.calls.end(), what);
  };
  EXPECT_EQ(count(first.HostModel(), "Jump"), 4);
  // The caller's own model counts 4 as well, not 10, so a caller plays what the server sends back
  // and nothing ahead of it.
  EXPECT_EQ(count(first.ClientModel(), "Jump"), 4);
  EXPECT_EQ(count(first.ClientModel(), "Pickup"), 3);
  EXPECT_EQ(count(second.ClientModel(), "Jump"), 4);
  // A second of real time later the budget is back.
  worlds.clock.StepSeconds(1.0f);
  OnClient([&] {
    for (int i = 0; i < 6; ++i) first.client->CallAllPlayJumpAnimation();
  });
  worlds.clock.StepFrames(5);
  // The 4 from before plus 4 of the 6 new ones make 8.
  EXPECT_EQ(count(first.ClientModel(), "Jump"), 8);
}

TEST_F(EntityCallsTest, AnOwnersCharacterSoundOutsideZeroToTwoIsDropped) {
  Pair p = SpawnMover(worlds.ClientConnection());
  ASSERT_TRUE(p.client);
  OnClient([&] {
    // Only 0 and 2 pass. The 2 is the fourth call, so it fits the limit of four a second whether
    // or not dropped calls use up the budget.
    for (int32_t id : {-1, 0, 3, 2, 1000}) p.client->CallAllPlayCharacterSound(id);
  });
  Settle();
  const std::vector<std::string> passed = {"Sound0", "Sound2"};
  EXPECT_EQ(p.HostModel().calls, passed);
  EXPECT_EQ(p.ClientModel().calls, passed);
}

}  // namespace
