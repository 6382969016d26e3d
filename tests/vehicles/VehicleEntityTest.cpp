// The vehicle entity: its synced seats on a host and a LAN client over loopback, the driver's
// move speed and movement security, and the jump-out rule when a passenger leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/skills/DefaultGameplayRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "kinds/types/VehicleEntity.h"
#include "support/HostClientWorlds.h"
#include "support/TestSpawnedCharacter.h"
#include "systems/player/PlayerManager.h"

namespace Varkendel {
namespace {

using TestSupport::TestSpawnedCharacter;

// The car's driving side as the entity reads it: a speed the test sets.
class TestCarHandler : public Engine::Behaviour, public IVehicleHandler {
 public:
  // Zero until a test sets it, which the entity reads as a standing car.
  Engine::Vector3 velocity{};
  void EnableVehicleControl(bool, bool, bool) override {}
  void PlayDoorOpen() override {}
  void PlayDoorClose() override {}
  Engine::Vector3 GetVehicleVelocity() const override { return velocity; }
  Engine::Vector3 GetVehicleDirection() const override { return GetTransform().Forward(); }
};

// A car of `seats` seats, each with an exit point 2 units to its side.
TestSupport::EntityTemplate CarTemplate(size_t seats) {
  // The seat count is part of the name, so templates of different sizes do not share one. It is
  // captured by value because the builder runs after this function has returned, once for every
  // car made.
  return TestSupport::EntityTemplate{"SeatCar" + std::to_string(seats), [seats](Engine::GameObject& go) {
                                       go.AddComponent<TestCarHandler>();
                                       auto* car = go.AddComponent<VehicleEntity>();
                                       for (size_t i = 0; i < seats; ++i) {
                                         Engine::GameObject* exit =
                                             Engine::GameObject::Create(go.GetWorld(), "Exit" + std::to_string(i));
                                         // The exit point is a child of the car and placed in
                                         // local space, so it moves along with the car.
                                         exit->GetTransform().SetParent(&go.GetTransform());
                                         // Even seats let out at x = -2, odd ones at x = +2. For a
                                         // car at x = 10, seat 1 therefore ends at 12, which the
                                         // jump-out test checks.
                                         exit->GetTransform().SetLocalPosition({i % 2 == 0 ? -2.0f : 2.0f, 0, 0});
                                         VehicleSeat seat;
                                         seat.exitTransform = &exit->GetTransform();
                                         car->seats.push_back(seat);
                                       }
                                     }};
}

TEST(VehicleEntity, SeatsAreSyncedToALanClientAndTheDriverMovesTheCar) {
  const TestSupport::EntityTemplate carTemplate = CarTemplate(4);
  const TestSupport::EntityTemplate characterTemplate = TestSpawnedCharacter::Template();
  // Both peers need the templates to build the objects the host spawns, so they are handed over
  // before the start.
  TestSupport::HostClientWorlds net({carTemplate, characterTemplate});
  ASSERT_TRUE(net.Start());
  uint32_t carId = 0;
  uint32_t characterId = 0;
  // The car belongs to no connection, the driver to the client's. The ids filled in here are the
  // same on both peers and are used to find the client's copies.
  auto* car = net.Spawn<VehicleEntity>(carTemplate, Engine::kNoConnection, &carId);
  auto* driver = net.Spawn<TestSpawnedCharacter>(characterTemplate, net.ClientConnection(), &characterId);
  ASSERT_TRUE(car && driver);
  auto* clientCar = net.client.Find<VehicleEntity>(carId);
  auto* clientDriver = net.client.Find<TestSpawnedCharacter>(characterId);
  ASSERT_TRUE(clientCar && clientDriver);

  // Four empty seats on both peers; the first free one is the driver's.
  EXPECT_EQ(car->PassengerIds(), (std::vector<uint32_t>{0, 0, 0, 0}));
  EXPECT_EQ(clientCar->PassengerIds(), car->PassengerIds());
  // No seat of this car has the number 9, so the 0 expected below must have been written by the
  // call.
  uint8_t seat = 9;
  EXPECT_TRUE(car->GetAvailableSeat(seat));
  EXPECT_EQ(seat, 0);

  // Without a driver: no speed, no moving, and the server moves the car.
  net.clock.Step();
  EXPECT_FALSE(car->HasDriver());
  EXPECT_EQ(car->GetMoveSpeed(), 0.0f);
  EXPECT_FALSE(car->CanMove());
  EXPECT_EQ(car->GetMovementSecure(), MovementSecure::ServerAuthoritative);

  {
    // Seats are changed with the host's world as the current one. The block ends before the clock
    // steps both peers.
    Engine::World::Scope scope(net.host.world);
    driver->SetCurrentHp(100);  // a dead character leaves its car at once
    ASSERT_TRUE(driver->EnterVehicle(car, 0));
  }
  // The host knows its passenger at once, but the client only after the change has travelled over
  // the connection, so the test steps until it arrives.
  ASSERT_TRUE(net.clock.StepUntil([&] { return clientCar->GetPassenger(0) == clientDriver; }))
      << "the LAN client sees its character in seat 0";
  EXPECT_TRUE(clientCar->HasDriver());
  EXPECT_EQ(car->GetPassenger(0), driver);
  EXPECT_EQ(car->PassengerIds()[0], characterId);
  EXPECT_TRUE(car->GetAvailableSeat(seat));
  EXPECT_EQ(seat, 1);
  // The driver's own speed counts, times 1.5. Neither the template nor the test sets that factor,
  // so a changed default would fail here.
  EXPECT_FLOAT_EQ(car->GetMoveSpeed(), driver->GetMoveSpeed() * 1.5f);
  EXPECT_EQ(car->CanMove(), driver->CanMove());
  // With a driver the car uses its default movement security; server authority is enforced only
  // while the driver's seat is empty.
  EXPECT_EQ(car->GetMovementSecure(), car->DefaultMovementSecure());

  // A client asks nothing of the seats.
  EXPECT_FALSE(clientCar->RemovePassenger(0));
  // This call has no result to check, so the test reads the seat afterwards: its id must still be
  // 0.
  clientCar->SetPassenger(1, clientDriver);
  EXPECT_EQ(clientCar->PassengerIds()[1], 0u);

  {
    Engine::World::Scope scope(net.host.world);
    driver->ExitVehicle();
  }
  // Leaving also reaches the client with a delay, so the client is waited for before the host's
  // values are read.
  ASSERT_TRUE(net.clock.StepUntil([&] { return !clientCar->HasDriver(); }));
  EXPECT_EQ(car->PassengerIds()[0], 0u);
  EXPECT_EQ(car->GetMovementSecure(), MovementSecure::ServerAuthoritative);
  EXPECT_GT(driver->CurrentHp(), 0) << "a standing car never kills";
}

// Leaving a moving car: the rule's jump-out speed against the car's speed.
TEST(VehicleEntity, JumpOutSpeedDecidesWhetherALeavingCharacterDies) {
  struct Case {
    float rule;
    float speed;
    bool dies;
  };
  // A character dies when the car is faster than the rule's speed: 60 against 50 kills, 40 does
  // not. A rule of 0 switches the check off, so 60 against 0 leaves the character alive.
  for (const Case& c : {Case{50, 60, true}, Case{50, 40, false}, Case{0, 60, false}}) {
    SCOPED_TRACE(std::to_string(c.rule) + " / " + std::to_string(c.speed));
    ::TempFolder data;
    // The peer is given a pointer to this rule, so the rule is declared first and outlives it. The
    // same order keeps the temporary folder in place until the peer is gone.
    DefaultGameplayRule rule;
    rule.minVelocityToJumpFromCar = c.rule;
    TestSupport::GamePeer peer("Host", TestSupport::GameInstanceBuilder().Rule(&rule));
    Engine::World::Scope scope(peer.world);
    // Set before the PlayerManager is created, so that whatever it stores goes to the temporary
    // folder.
    peer.world.Service<Engine::StorageService>().SetRoot(data.Path());
    // The player side registers the rule the cars ask.
    Engine::GameObject::Create(peer.world, "PlayerManager")
        ->AddComponent<GameAssets::Scripts::Managers::PlayerManager>();
    const TestSupport::EntityTemplate carTemplate = CarTemplate(2);
    const TestSupport::EntityTemplate characterTemplate = TestSpawnedCharacter::Template();
    carTemplate.RegisterWith(*peer.manager);
    characterTemplate.RegisterWith(*peer.manager);
    ASSERT_TRUE(peer.manager->StartOfflineHost());
    Engine::GameObject* carObject = carTemplate.Build(peer.world);
    Engine::GameObject* characterObject = characterTemplate.Build(peer.world);
    ASSERT_TRUE(peer.manager->Spawn(*carObject) && peer.manager->Spawn(*characterObject));
    // Away from the origin, so that an exit point wrongly taken in local space would give 2
    // instead of 12.
    carObject->GetTransform().SetPosition({10, 0, 0});
    auto* car = carObject->GetComponent<VehicleEntity>();
    auto* rider = characterObject->GetComponent<TestSpawnedCharacter>();
    // The rider starts alive, so 0 hit points at the end can only come from leaving the car.
    rider->SetCurrentHp(30);
    // Seat 1 is not the driver's: the jump-out rule holds for passengers too.
    ASSERT_TRUE(rider->EnterVehicle(car, 1));
    peer.world.Step(1.0f / 60);
    // Set after the step and directly before leaving. Only the reported speed changes; the car
    // itself stays at x = 10, which keeps the expected exit position exact.
    carObject->GetComponent<TestCarHandler>()->velocity = {c.speed, 0, 0};

    EXPECT_TRUE(car->RemovePassenger(1));
    EXPECT_EQ(car->PassengerIds()[1], 0u);
    // Asserted because the next line reads the first entry; it also shows that the rider was let
    // out exactly once.
    ASSERT_EQ(rider->exitPositions.size(), 1u);
    EXPECT_EQ(rider->exitPositions[0], (Engine::Vector3{12, 0, 0})) << "let out at the seat's exit point";
    EXPECT_EQ(rider->CurrentHp() == 0, c.dies);
    peer.manager->StopHost();
  }
}

// A seat whose passenger no longer exists is still cleared.
TEST(VehicleEntity, ASeatOfAGonePassengerIsCleared) {
  TestSupport::GamePeer peer("Host");
  Engine::World::Scope scope(peer.world);
  const TestSupport::EntityTemplate carTemplate = CarTemplate(2);
  const TestSupport::EntityTemplate characterTemplate = TestSpawnedCharacter::Template();
  carTemplate.RegisterWith(*peer.manager);
  characterTemplate.RegisterWith(*peer.manager);
  ASSERT_TRUE(peer.manager->StartOfflineHost());
  Engine::GameObject* carObject = carTemplate.Build(peer.world);
  Engine::GameObject* characterObject = characterTemplate.Build(peer.world);
  ASSERT_TRUE(peer.manager->Spawn(*carObject) && peer.manager->Spawn(*characterObject));
  auto* car = carObject->GetComponent<VehicleEntity>();
  ASSERT_TRUE(characterObject->GetComponent<TestSpawnedCharacter>()->EnterVehicle(car, 0));
  // The character is destroyed without leaving the car first, so the seat has to be cleared
  // without a living passenger to let out.
  Engine::DestroyImmediate(characterObject);
  EXPECT_TRUE(car->RemovePassenger(0));
  EXPECT_EQ(car->PassengerIds()[0], 0u);
  // Two seats have the numbers 0 and 1, so 2 is the first one out of range and is refused.
  EXPECT_FALSE(car->RemovePassenger(2)) << "no such seat";
  peer.manager->StopHost();
}

}  // namespace
}  // namespace Varkendel
