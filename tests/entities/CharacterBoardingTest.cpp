/*
 * Seats characters in a test car inside a host world and a client world that share one stepped
 * clock, then checks the boarding step number, the car's owner and the calls the car records. A
 * ride starts either from the client's copy, as a request sent inside that world's scope, or
 * directly on the host with EnterVehicle. The host's copy then moves through numbered steps as
 * frames run, from 0 on foot to 5 seated and back through 10 to 0. Nothing advances unless a test
 * steps the clock, so each check follows a wait for a step or a few frames in which the client can
 * catch up.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/CharacterTestKit.h"
#include "entities/EntityTestTypes.h"
#include "kinds/entity/IDrivingEventState.h"
#include "support/HostClientWorlds.h"

namespace {

using TestSupport::TestCarEntity;
using Varkendel::CharacterEntity;

// Answers the driving event query with a flag that the test flips between cases.
class FakeDrivingEvents : public Varkendel::IDrivingEventState {
 public:
  bool running = false;
  bool IsDrivingEventRunning() const override { return running; }
};

class CharacterBoardingTest : public ::testing::Test {
 protected:
  // The car is spawned without an owning connection, so a later owner can only come from the test
  // or from boarding. A failed assertion here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(worlds.Start());
    hostCar = worlds.Spawn<TestCarEntity>(carTemplate, Engine::kNoConnection, &carId);
    ASSERT_NE(hostCar, nullptr);
  }
  // Returns the host's copy; the client's copy has to be looked up by the id written to `id`.
  // Position and hit points are set after the spawn, so two frames run before the test goes on.
  CharacterEntity* SpawnCharacter(Engine::ConnectionId owner, Engine::Vector3 at, uint32_t* id) {
    CharacterEntity* c = worlds.Spawn<CharacterEntity>(characterTemplate, owner, id);
    c->GetTransform().SetPosition(at);
    c->SetCurrentHp(100);
    worlds.clock.StepFrames(2);
    return c;
  }
  // Steps until the host's step is `step`; the game time at that moment.
  double StepUntilStatus(CharacterEntity* c, int32_t step) {
    // EXPECT is used because ASSERT cannot return from a function with a result. If the bound of
    // 200 runs out, the test continues, and the printed step tells which wait failed.
    EXPECT_TRUE(worlds.clock.StepUntil([&] { return c->PlayerMountingStatus() == step; }, 200)) << step;
    return worlds.host.world.GetTime().time;
  }
  // Calls the owning client makes run in its world.
  template <class Fn>
  void OnClient(Fn&& fn) {
    // The scope lasts until fn returns. Step the clock outside such a call, so that frames do not
    // run with the client's world selected.
    Engine::World::Scope scope(worlds.client.world);
    fn();
  }
  // Reads the position from the host's car at the time of the call. Only "exit" selects the exit
  // spot; any other word gives the door handle.
  Engine::Vector3 SeatPoint(size_t seat, const char* which) {
    Varkendel::VehicleSeat& s = hostCar->Seat(seat);
    Engine::Transform* t = std::string(which) == "exit" ? s.exitTransform.Get() : s.handleTrigger.Get();
    return t->Position();
  }

  // Both templates stand before `worlds` because members are initialised in the order of
  // declaration and its initialiser reads them.
  TestSupport::EntityTemplate characterTemplate = CharacterTest::CharacterTemplate();
  TestSupport::EntityTemplate carTemplate = CharacterTest::TwoSeatCarTemplate();
  TestSupport::HostClientWorlds worlds{{characterTemplate, carTemplate}};
  TestCarEntity* hostCar = nullptr;
  uint32_t carId = 0;
};

TEST_F(CharacterBoardingTest, TheDriverBoardsStepByStepInGameTimeTakesTheCarAndLeavesBesideIt) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnCharacter(worlds.ClientConnection(), {-1.5f, 0, 0}, &id);
  CharacterEntity* client = worlds.client.Find<CharacterEntity>(id);
  ASSERT_TRUE(host && client);
  // The list is compared as a whole further down, so calls recorded before the ride must not be in
  // it.
  hostCar->calls.clear();

  OnClient([&] { ASSERT_TRUE(client->CallServerEnterVehicle(carId)); });
  std::map<int32_t, double> startOf;
  startOf[1] = StepUntilStatus(host, 1);
  // Ownership is checked while step 1 is current: the car changes hands at the start of boarding,
  // not when the driver is seated.
  EXPECT_EQ(hostCar->OwnerConnectionId(), worlds.ClientConnection());
  for (int32_t step = 2; step <= 5; ++step) startOf[step] = StepUntilStatus(host, step);
  // Each of steps 1 to 4 lasts just over 0.1 s of game time. A step that follows at once counts
  // its first frame before the frame ends, so the observed length may be one frame short.
  const double frame = worlds.clock.frameSeconds;
  for (int32_t step = 1; step <= 4; ++step) {
    // With a frame of 0.02 s, for example, a length passes when it lies above 0.08 s and below
    // 0.14 s.
    const double length = startOf[step + 1] - startOf[step];
    EXPECT_GT(length + frame, 0.1) << step;
    EXPECT_LT(length, 0.1 + 2 * frame) << step;
  }
  worlds.clock.StepFrames(5);
  for (CharacterEntity* c : {host, client}) {
    EXPECT_TRUE(CharacterTest::DriveOf(c)->isDriving);
    EXPECT_EQ(CharacterTest::DriveOf(c)->driveState, 4);  // the driver's seated state
  }
  // Comparing whole vectors checks order and number as well, so a door call made twice would fail.
  // Control is enabled last, after the door has closed.
  EXPECT_EQ(hostCar->calls,
            (std::vector<std::string>{"SetPassenger0", "PlayDoorOpen", "PlayDoorClose", "EnableVehicleControl(true)"}));
  // Seated: the character keeps the seat's pose.
  EXPECT_LT(
      Engine::Vector3::Distance(host->GetTransform().Position(), hostCar->Seat(0).passengingTransform->Position()),
      1e-4f);

  // The owner asks to leave.
  hostCar->calls.clear();
  OnClient([&] { client->CallServerChangePlayerCarStatus(6); });
  // Waiting for 10 before 0 shows that the way out really ran; a direct jump to 0 would fail here.
  StepUntilStatus(host, 10);
  StepUntilStatus(host, 0);
  worlds.clock.StepFrames(5);
  EXPECT_EQ(hostCar->OwnerConnectionId(), Engine::kNoConnection);
  EXPECT_EQ(client->PlayerMountingStatus(), 0);
  EXPECT_EQ(client->GetPassengingVehicle().objectId, 0u);
  // Beside the car, at the seat's exit spot, and the car itself did not move.
  EXPECT_LT(Engine::Vector3::Distance(host->GetTransform().Position(), SeatPoint(0, "exit")), 1e-4f);
  EXPECT_LT(Engine::Vector3::Distance(hostCar->GetTransform().Position(), Engine::Vector3{}), 1e-4f);
  auto* movement = host->GetGameObject().GetComponent<TestSupport::RecordingMovement>();
  EXPECT_TRUE(movement->ComponentEnabled());
  for (CharacterEntity* c : {host, client}) EXPECT_FALSE(CharacterTest::DriveOf(c)->isDriving);
  // Only the first call is fixed, which leaves the rest of the exit sequence open to change.
  EXPECT_EQ(hostCar->calls.front(), "PlayDoorOpen");
}

// Unlike the driver, this passenger causes no EnableVehicleControl call and no change of owner,
// and the seated drive state is 5 instead of 4.
TEST_F(CharacterBoardingTest, ASecondSeatPassengerKeepsTheCarWithTheServer) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnCharacter(worlds.ClientConnection(), {1.5f, 0, 0}, &id);
  hostCar->calls.clear();
  ASSERT_TRUE(host->EnterVehicle(hostCar, 1));
  StepUntilStatus(host, 5);
  worlds.clock.StepFrames(5);
  EXPECT_EQ(hostCar->OwnerConnectionId(), Engine::kNoConnection);
  EXPECT_EQ(hostCar->calls, (std::vector<std::string>{"SetPassenger1", "PlayDoorOpen", "PlayDoorClose"}));
  for (CharacterEntity* c : {host, worlds.client.Find<CharacterEntity>(id)})
    EXPECT_EQ(CharacterTest::DriveOf(c)->driveState, 5);
  // Seat 1 opens its door the other way.
  EXPECT_EQ(CharacterTest::DriveOf(host)->driveStates, (std::vector<int32_t>{0, 1, 2, 3, 5}));
}

TEST_F(CharacterBoardingTest, DeathWhileSeatedLeavesTheCarAtOnceWithoutTheWayOut) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnCharacter(worlds.ClientConnection(), {-1.5f, 0, 0}, &id);
  ASSERT_TRUE(host->EnterVehicle(hostCar, 0));
  StepUntilStatus(host, 5);
  hostCar->calls.clear();
  host->SetCurrentHp(0);
  // A single step has to be enough to free the seat and the car. The recorded calls contain no
  // door call, which is how a skipped way out shows.
  worlds.clock.Step();
  EXPECT_EQ(host->GetPassengingVehicle().objectId, 0u);
  EXPECT_EQ(hostCar->OwnerConnectionId(), Engine::kNoConnection);
  EXPECT_EQ(hostCar->calls, (std::vector<std::string>{"EnableVehicleControl(false)", "RemovePassenger0"}));
  // The step number may return to 0 later than the car is released, so it is awaited separately.
  StepUntilStatus(host, 0);
}

TEST_F(CharacterBoardingTest, TimeStandsStillWhileTheTimeScaleIsNearZero) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnCharacter(worlds.ClientConnection(), {-1.5f, 0, 0}, &id);
  // A screen that stops time stops it in every world of the process.
  worlds.host.world.GetTime().timeScale = 1e-6f;
  worlds.client.world.GetTime().timeScale = 1e-6f;
  ASSERT_TRUE(host->EnterVehicle(hostCar, 0));
  // Sixty frames of 0.02 s, for example, add up to about 0.0000012 s of game time at this scale,
  // far below the 0.1 s that step 1 needs.
  worlds.clock.StepFrames(60);
  EXPECT_EQ(host->PlayerMountingStatus(), 1);
}

TEST_F(CharacterBoardingTest, IllegalStepRequestsChangeNothing) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnCharacter(worlds.ClientConnection(), {-1.5f, 0, 0}, &id);
  CharacterEntity* client = worlds.client.Find<CharacterEntity>(id);
  ASSERT_TRUE(host->EnterVehicle(hostCar, 0));
  StepUntilStatus(host, 5);
  FakeDrivingEvents events;
  // The world is given a pointer to a local object, so it has to be unregistered before the test
  // returns.
  worlds.host.world.RegisterSingle<Varkendel::IDrivingEventState>(&events);
  struct Case {
    bool eventRunning;
    int32_t request;
  };
  // A late request for an earlier step, a skip, the end without leaving, and leaving during an event.
  for (const Case& c : {Case{false, 3}, Case{false, 7}, Case{false, 0}, Case{false, 10}, Case{true, 6}}) {
    events.running = c.eventRunning;
    // The cases share one seated character without a reset, since each refusal must leave it on
    // step 5 for the next. Request 6 is the one that works in the first test; here only the
    // running event stops it.
    OnClient([&] { client->CallServerChangePlayerCarStatus(c.request); });
    worlds.clock.StepFrames(5);
    EXPECT_EQ(host->PlayerMountingStatus(), 5) << c.request;
  }
  worlds.host.world.UnregisterSingle<Varkendel::IDrivingEventState>(&events);
}

TEST_F(CharacterBoardingTest, BoardingRequestsFromAfarFromTheDeadOrWhileRidingAreIgnored) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnCharacter(worlds.ClientConnection(), {-8, 0, 0}, &id);
  CharacterEntity* client = worlds.client.Find<CharacterEntity>(id);
  // The call returns true although the character is never seated, so its result does not tell
  // whether the host accepted the request.
  OnClient([&] { ASSERT_TRUE(client->CallServerEnterVehicle(carId)); });
  worlds.clock.StepFrames(5);
  EXPECT_EQ(host->GetPassengingVehicle().objectId, 0u);  // too far from the handle
  OnClient([&] { client->CallServerEnterVehicleToSeat(carId, 1); });
  worlds.clock.StepFrames(5);
  EXPECT_EQ(host->GetPassengingVehicle().objectId, 0u);

  // Standing at the handle removes distance as a reason for refusal, which leaves death as the one
  // being tested.
  host->GetTransform().SetPosition(SeatPoint(0, "handle"));
  host->SetCurrentHp(0);
  worlds.clock.StepFrames(3);
  OnClient([&] { client->CallServerEnterVehicleToSeat(carId, 0); });
  worlds.clock.StepFrames(5);
  EXPECT_EQ(host->GetPassengingVehicle().objectId, 0u);  // the dead do not board

  host->SetCurrentHp(100);
  worlds.clock.StepFrames(3);
  // The same request now succeeds, which proves that the missing hit points caused the refusal
  // before.
  OnClient([&] { client->CallServerEnterVehicleToSeat(carId, 0); });
  // Step 2 is still in the middle of boarding, so a character counts as riding before it is
  // seated.
  StepUntilStatus(host, 2);
  OnClient([&] { client->CallServerEnterVehicleToSeat(carId, 1); });  // already riding
  worlds.clock.StepFrames(5);
  EXPECT_EQ(host->GetPassengingVehicle().seatIndex, 0);
  EXPECT_EQ(hostCar->GetPassenger(1), nullptr);
}

TEST_F(CharacterBoardingTest, ANewRideResolvesOnTheClientEvenAfterTheExitNotice) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnCharacter(worlds.ClientConnection(), {-1.5f, 0, 0}, &id);
  CharacterEntity* client = worlds.client.Find<CharacterEntity>(id);
  ASSERT_TRUE(host->EnterVehicle(hostCar, 0));
  StepUntilStatus(host, 5);
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return client->PassengingVehicleEntity() != nullptr; }));
  // Out and straight into the other seat: the client gets the exit notice, then a record that
  // never passed through "nothing".
  host->ExitVehicle();
  // No frame runs between the exit and this call, so a character must be able to board again in
  // the frame it left.
  ASSERT_TRUE(host->EnterVehicle(hostCar, 1));
  // The seat number alone is not enough: the record may name seat 1 before the client has found
  // the car entity for it.
  ASSERT_TRUE(worlds.clock.StepUntil(
      [&] { return client->GetPassengingVehicle().seatIndex == 1 && client->PassengingVehicleEntity() != nullptr; }));
  StepUntilStatus(host, 5);
  host->ExitVehicle();
  StepUntilStatus(host, 0);
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return client->PassengingVehicleEntity() == nullptr; }));
}

TEST_F(CharacterBoardingTest, ASeatWithoutAttackStopsAttacksButNotSkillsItAllowsOrItems) {
  uint32_t id = 0;
  CharacterEntity* host = SpawnCharacter(worlds.ClientConnection(), {1.5f, 0, 0}, &id);
  hostCar->Seat(1).canAttack = false;
  hostCar->Seat(1).canUseSkill = true;
  // Attacking is possible on foot, so the later refusal can only come from the seat.
  EXPECT_TRUE(host->CanAttack());
  ASSERT_TRUE(host->EnterVehicle(hostCar, 1));
  StepUntilStatus(host, 5);
  EXPECT_FALSE(host->CanAttack());
  EXPECT_TRUE(host->CanUseSkill());
  EXPECT_TRUE(host->CanUseItem());
}

// Only the car's owner, or the driver seated in it, drives a car: a car that belongs to another
// connection gives nobody else its driver's seat, while its other seats stay free to take.
TEST_F(CharacterBoardingTest, TheDriversSeatOfACarOwnedByAnotherConnectionIsRefused) {
  Engine::NetworkIdentity* carIdentity = hostCar->Identity();
  // The host's own connection is a real owner, different from both the client's connection and no
  // connection.
  ASSERT_TRUE(worlds.host.manager->SetOwner(*carIdentity, worlds.HostOwnConnection()));
  uint32_t id = 0;
  CharacterEntity* host = SpawnCharacter(worlds.ClientConnection(), SeatPoint(0, "handle"), &id);
  CharacterEntity* client = worlds.client.Find<CharacterEntity>(id);
  ASSERT_TRUE(host && client);
  hostCar->calls.clear();

  OnClient([&] { client->CallServerEnterVehicleToSeat(carId, 0); });
  worlds.clock.StepFrames(5);
  EXPECT_EQ(host->GetPassengingVehicle().objectId, 0u);
  EXPECT_EQ(host->PlayerMountingStatus(), 0);
  EXPECT_EQ(hostCar->OwnerConnectionId(), worlds.HostOwnConnection());
  EXPECT_FALSE(host->EnterVehicle(hostCar, 0)) << "the server's own seating asks the same";
  // Neither the client's request nor the direct call may touch the car before it is refused.
  EXPECT_TRUE(hostCar->calls.empty());

  host->GetTransform().SetPosition(SeatPoint(1, "handle"));
  OnClient([&] { client->CallServerEnterVehicleToSeat(carId, 1); });
  StepUntilStatus(host, 5);
  EXPECT_EQ(host->GetPassengingVehicle().seatIndex, 1);
  EXPECT_EQ(hostCar->OwnerConnectionId(), worlds.HostOwnConnection()) << "a passenger takes no car";

  // Back with the server, the car's driver's seat is anyone's who may board.
  ASSERT_TRUE(worlds.host.manager->SetOwner(*carIdentity, Engine::kNoConnection));
  uint32_t otherId = 0;
  // The first character still sits in seat 1, so the driver's seat is taken with a passenger on
  // board.
  CharacterEntity* other = SpawnCharacter(worlds.ClientConnection(), SeatPoint(0, "handle"), &otherId);
  ASSERT_TRUE(other->EnterVehicle(hostCar, 0));
  EXPECT_EQ(hostCar->OwnerConnectionId(), worlds.ClientConnection());
}

}  // namespace
