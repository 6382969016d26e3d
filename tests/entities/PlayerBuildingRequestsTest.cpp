#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entities/BuildingTestKit.h"
#include "support/FakeWarpPortalNetwork.h"

namespace {

using BuildingTest::BuildingWorlds;
using Varkendel::BasePlayerCharacterEntity;
using Varkendel::DoorEntity;
using Varkendel::GameBuildingEntity;
using Varkendel::StorageEntity;
using Type = GameMessage::Type;

// A builder of the client standing at the origin, on the host and over loopback on the client.
class PlayerBuildingRequestsTest : public ::testing::Test {
 protected:
  BuildingWorlds w;
  BasePlayerCharacterEntity* player = nullptr;    // the host's copy
  BasePlayerCharacterEntity* onClient = nullptr;  // the owning client's
  uint32_t playerId = 0;

  // The client's copy is looked up by the object id that the host's spawn gave. A fatal failure
  // here makes GoogleTest skip the test body, so the tests use both pointers without checking
  // them.
  void SetUp() override {
    ASSERT_TRUE(w.Start());
    player = w.SpawnPlayer({0, 0, 0}, "builder", &playerId);
    ASSERT_TRUE(player);
    onClient = w.worlds.client.Find<BasePlayerCharacterEntity>(playerId);
    ASSERT_TRUE(onClient);
  }
  void CarryWalls(int16_t amount) {
    w.OnHost([&] { PlayerTest::Fill(*player, {w.wallItem.get()}, amount); });
  }
  // Reads the host's inventory. An index past the end and an empty slot both give 0, so a used-up
  // stack can be compared like any other amount; the count must be tested before the index is
  // used.
  int16_t Carried(size_t index = 0) const {
    if (player->NonEquipItems().Count() <= index || !player->NonEquipItems()[index]) return 0;
    return player->NonEquipItems()[index]->amount;
  }
  std::vector<GameBuildingEntity*> Pieces() const {
    return w.worlds.host.world.FindObjectsOfType<GameBuildingEntity>();
  }
};

TEST_F(PlayerBuildingRequestsTest, PlacingTakesOneBuildingItemAndAPieceOnAnotherRecordsItsParent) {
  CarryWalls(3);
  // Counted beforehand, so the check rests on the one piece added and not on how many the world
  // held at the start.
  const size_t before = Pieces().size();
  w.OnClient([&] {
    EXPECT_TRUE(onClient->CallServerConstructBuilding(0, {0, 0.5f, 1}, Engine::Quaternion::identity, 0));
  });
  ASSERT_EQ(Pieces().size(), before + 1);
  EXPECT_EQ(Carried(), 2);
  // One placement so far, so the first entry is the piece just built.
  auto* ground = dynamic_cast<GameBuildingEntity*>(w.network->buildings.begin()->second.Get());
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->Id().size(), 8u);
  EXPECT_EQ(ground->ParentId(), "");
  EXPECT_EQ(ground->CreatorId(), "builder");
  EXPECT_EQ(ground->CurrentHp(), ground->maxHp);

  // Two ids are in play: the request names the supporting piece by its network object id, with 0
  // for none, while the new piece records its parent by the string id.
  const uint32_t groundId = ground->ObjectId();
  w.OnClient([&] { onClient->CallServerConstructBuilding(0, {0, 1.5f, 1}, Engine::Quaternion::identity, groundId); });
  ASSERT_EQ(w.network->buildings.size(), 2u);
  EXPECT_EQ(Carried(), 1);
  GameBuildingEntity* upper = nullptr;
  // The entries are keyed by piece id, so their order does not tell which was placed second; the
  // upper piece is the one whose id is not the ground piece's.
  for (auto& [id, piece] : w.network->buildings)
    if (id != ground->Id()) upper = dynamic_cast<GameBuildingEntity*>(piece.Get());
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->ParentId(), ground->Id());
  auto* upperOnClient = w.worlds.client.Find<GameBuildingEntity>(upper->ObjectId());
  ASSERT_TRUE(upperOnClient);
  EXPECT_EQ(upperOnClient->ParentId(), ground->Id());
  EXPECT_EQ(ground->Children(), std::vector<GameBuildingEntity*>{upper});
}

// The server holds a forged placement to the builder's reach and to the preview's rule.
TEST_F(PlayerBuildingRequestsTest, AForgedPlacementOutOfReachOverlappingOrFloatingBuildsNothing) {
  GameBuildingEntity* placed = w.Build(w.wallTemplate, {3, 0.5f, 0}, "placed");
  ASSERT_TRUE(placed);
  struct Case {
    const char* name;
    Engine::Vector3 position;
  };
  // The builder stands at the origin. A z of 5.5 is refused here and 4.5 is accepted at the end,
  // so the reach ends between them. The second point lies 0.2 from the placed piece's position,
  // and the third is 2 units above the height of 0.5 at which a wall stands on the ground.
  const std::vector<Case> cases = {
      {"beyond the build distance", {0, 0.5f, 5.5f}},
      {"inside a placed piece", {3, 0.5f, 0.2f}},
      {"in the air on nothing", {0, 2.5f, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refilled for each case, so that 3 afterwards means this request took nothing.
    CarryWalls(3);
    w.OnClient([&] { onClient->CallServerConstructBuilding(0, c.position, Engine::Quaternion::identity, 0); });
    EXPECT_EQ(w.network->buildings.size(), 1u);
    EXPECT_EQ(Carried(), 3);
    EXPECT_TRUE(w.Codes().empty());
  }
  CarryWalls(3);
  // The counter-check: the same request from the same builder succeeds at a valid spot, so the
  // refusals above came from the positions.
  w.OnClient([&] { onClient->CallServerConstructBuilding(0, {0, 0.5f, 4.5f}, Engine::Quaternion::identity, 0); });
  EXPECT_EQ(w.network->buildings.size(), 2u) << "within reach on the ground it stands";
}

TEST_F(PlayerBuildingRequestsTest, EveryRefusalIsSilentOrSendsItsOneCodeAndChangesNothing) {
  auto* door = w.Build<DoorEntity>(w.doorTemplate, {1, 0.5f, 0}, "door");
  auto* farDoor = w.Build<DoorEntity>(w.doorTemplate, {6, 0.5f, 0}, "farDoor");
  // The wall and the box belong to another creator, which is what the creator cases below rely on.
  GameBuildingEntity* wall = w.Build(w.wallTemplate, {0, 0.5f, 1.5f}, "wall", "someone else");
  auto* box = w.Build<StorageEntity>(w.storageTemplate, {-1.5f, 0.5f, 0}, "box", "someone else");
  ASSERT_TRUE(door && farDoor && wall && box);
  // Password and lock are separate states, so both are set. The far door stays unlocked, which
  // leaves distance as the reason for its refusal, and the box is closed to others so that opening
  // it is denied.
  w.OnHost([&] {
    door->SetLockPassword("1234");
    door->SetIsLocked(true);
    box->canUseByEveryone = false;
  });
  // `codes` is the complete list of messages expected, so an empty one asserts silence.
  // `unchanged` is evaluated after the request and reads the state the request aimed at.
  struct Case {
    const char* name;
    std::function<void()> request;
    std::vector<Type> codes;
    std::function<bool()> unchanged;
  };
  const auto closed = [&] { return !door->IsOpen() && !farDoor->IsOpen(); };
  const std::vector<Case> cases = {
      {"too far", [&] { player->ServerOpenDoor(farDoor->ObjectId(), ""); }, {Type::CharacterIsTooFar}, closed},
      {"no such object", [&] { player->ServerOpenDoor(9999, "1234"); }, {}, closed},
      {"another kind", [&] { player->ServerOpenDoor(wall->ObjectId(), ""); }, {}, closed},
      {"wrong password", [&] { player->ServerOpenDoor(door->ObjectId(), "4321"); }, {}, closed},
      {"not the creator destroys",
       [&] { player->ServerDestroyBuilding(wall->ObjectId()); },
       {},
       [&] { return w.network->buildings.count("wall") == 1; }},
      {"not the creator sets a password",
       [&] { player->ServerSetBuildingPassword(box->ObjectId(), "1"); },
       {},
       [&] { return !box->IsLocked(); }},
      {"not lockable", [&] { player->ServerLockBuilding(wall->ObjectId()); }, {}, [&] { return !wall->IsLocked(); }},
      {"no access to the storage",
       [&] { player->ServerOpenStorage(box->ObjectId(), ""); },
       {Type::CannotAccessStorage},
       [&] { return player->CurrentStorageId().storageType == Varkendel::StorageType::None; }},
      {"not in a guild",
       [&] { player->OpenStorage(Varkendel::StorageType::Guild, nullptr); },
       {},
       [&] { return player->CurrentStorageId().storageType == Varkendel::StorageType::None; }},
      {"item move out of range", [&] { player->ServerMoveItemToStorage(5, 1, 0); }, {}, [&] { return Carried() == 2; }},
      {"item move of more than the stack",
       [&] { player->ServerMoveItemToStorage(0, 3, 0); },
       {},
       [&] { return Carried() == 2; }},
      {"item move of nothing", [&] { player->ServerMoveItemToStorage(0, 0, 0); }, {}, [&] { return Carried() == 2; }},
      // Handed to the network manager, which refuses it and moves nothing.
      {"bank amount below 1",
       [&] { player->ServerDepositGold(0); },
       {},
       [&] { return w.network->calls == std::vector<std::string>{"Deposit 0"} && w.network->bank.empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two walls are what the item cases compare with, and the recorded messages and calls are
    // emptied so that each case sees its own alone.
    CarryWalls(2);
    w.worlds.host.gameManager->messages.clear();
    w.network->calls.clear();
    w.OnHost(c.request);
    EXPECT_EQ(w.Codes(), c.codes);
    EXPECT_TRUE(c.unchanged());
  }
  w.OnHost([&] {
    player->SetCurrentHp(0);
    player->ServerMoveItemToStorage(0, 1, 0);
  });
  EXPECT_EQ(Carried(), 2) << "dead: nothing moves";
}

TEST_F(PlayerBuildingRequestsTest, ALockedDoorOpensOnlyWithItsExactCodeAndClosesWithout) {
  auto* door = w.Build<DoorEntity>(w.doorTemplate, {1, 0.5f, 0}, "door");
  ASSERT_TRUE(door);
  auto* doorOnClient = w.worlds.client.Find<DoorEntity>(door->ObjectId());
  const uint32_t id = door->ObjectId();
  // Setting a password also locks the door; no separate lock request is sent before the check.
  w.OnClient([&] { onClient->CallServerSetBuildingPassword(id, "abC12"); });
  EXPECT_TRUE(doorOnClient->IsLocked());
  // One code is the right one with a character more, one differs in case alone, one is empty.
  // Three tries also stay below the five that lock a player out, which would make the right code
  // fail next.
  for (const char* wrong : {"abC123", "abc12", ""}) {
    SCOPED_TRACE(wrong);
    w.OnClient([&] { onClient->CallServerOpenDoor(id, wrong); });
    EXPECT_FALSE(doorOnClient->IsOpen());
  }
  w.OnClient([&] { onClient->CallServerOpenDoor(id, "abC12"); });
  EXPECT_TRUE(doorOnClient->IsOpen());
  // The door is still locked here, yet closing it takes no code.
  w.OnClient([&] { onClient->CallServerCloseDoor(id); });
  EXPECT_FALSE(doorOnClient->IsOpen());
  w.OnClient([&] { onClient->CallServerUnlockBuilding(id); });
  w.OnClient([&] { onClient->CallServerOpenDoor(id, ""); });
  EXPECT_TRUE(doorOnClient->IsOpen()) << "unlocked: no code needed";
}

TEST_F(PlayerBuildingRequestsTest, APasswordOfMoreThanSixCharactersIsRefused) {
  auto* door = w.Build<DoorEntity>(w.doorTemplate, {1, 0.5f, 0}, "door");
  ASSERT_TRUE(door);
  struct Case {
    std::string password;
    bool taken;
  };
  // The limit counts characters, not bytes: the last password has three two-byte UTF-8 characters
  // and three digits, so 9 bytes but 6 characters. Its literal is split because a hex escape takes
  // in every hex digit that follows, and the digits would otherwise become part of the last
  // escape.
  for (const Case& c : std::vector<Case>{{"1234567", false},
                                         {"123456", true},
                                         {"\xC3\xA4\xC3\xB6\xC3\xBC"
                                          "123",
                                          true}}) {
    SCOPED_TRACE(c.password);
    w.OnHost([&] {
      // Undoes an accepted password from the case before, so a refusal shows as an unlocked door
      // with an empty password.
      door->SetIsLocked(false);
      door->SetLockPassword("");
      player->ServerSetBuildingPassword(door->ObjectId(), c.password);
    });
    EXPECT_EQ(door->IsLocked(), c.taken);
    EXPECT_EQ(door->LockPassword(), c.taken ? c.password : "");
  }
}

TEST_F(PlayerBuildingRequestsTest, AfterFiveWrongCodesAPlayersTriesOnThatPieceAreIgnoredForThirtySeconds) {
  auto* door = w.Build<DoorEntity>(w.doorTemplate, {1, 0.5f, 0}, "door");
  uint32_t otherId = 0;
  // Stands within reach of the same door, so distance cannot be what decides its try.
  BasePlayerCharacterEntity* other = w.SpawnPlayer({0, 0, 0.5f}, "neighbour", &otherId);
  ASSERT_TRUE(door && other);
  w.OnHost([&] {
    door->SetLockPassword("1234");
    door->SetIsLocked(true);
    // Five wrong codes start the lockout, so the right one sent sixth is ignored.
    for (int i = 0; i < 5; ++i) player->ServerOpenDoor(door->ObjectId(), "0000");
    player->ServerOpenDoor(door->ObjectId(), "1234");
  });
  EXPECT_FALSE(door->IsOpen()) << "locked out: even the right code is ignored";
  w.OnHost([&] { other->ServerOpenDoor(door->ObjectId(), "1234"); });
  EXPECT_TRUE(door->IsOpen()) << "another player is not locked out";
  // Closed again, so that a later open door proves a new success.
  w.OnHost([&] { door->SetIsOpen(false); });
  w.worlds.clock.StepSeconds(29);
  w.OnHost([&] { player->ServerOpenDoor(door->ObjectId(), "1234"); });
  EXPECT_FALSE(door->IsOpen());
  // Makes 30.5 seconds since the lockout began. The ignored try at 29 seconds did not extend it,
  // or the wait would now run to 59.
  w.worlds.clock.StepSeconds(1.5f);
  w.OnHost([&] { player->ServerOpenDoor(door->ObjectId(), "1234"); });
  EXPECT_TRUE(door->IsOpen());
  w.OnHost([&] {
    door->SetIsOpen(false);
    // The five wrong codes from before the lockout no longer count: if they did, these four would
    // lock the player out again and the right code would fail.
    for (int i = 0; i < 4; ++i) player->ServerOpenDoor(door->ObjectId(), "0000");
    player->ServerOpenDoor(door->ObjectId(), "1234");
  });
  EXPECT_TRUE(door->IsOpen()) << "four wrong codes do not lock out";
}

TEST_F(PlayerBuildingRequestsTest, AStorageOpensOnceItemsMoveInAndOutAndASecondStorageClosesTheFirst) {
  auto* box = w.Build<StorageEntity>(w.storageTemplate, {1, 0.5f, 0}, "box", "someone else");
  auto* second = w.Build<StorageEntity>(w.storageTemplate, {-1, 0.5f, 0}, "second", "someone else");
  ASSERT_TRUE(box && second);
  auto* boxOnClient = w.worlds.client.Find<StorageEntity>(box->ObjectId());
  // Collects each show event the client receives, so both the number of openings and their targets
  // can be checked.
  std::vector<std::pair<Varkendel::StorageType, uint32_t>> shown;
  onClient->onShowStorage += [&](Varkendel::StorageType type, uint32_t id, int16_t weight, int16_t slots) {
    shown.emplace_back(type, id);
    EXPECT_EQ(weight, 100);
    EXPECT_EQ(slots, 4);
  };
  CarryWalls(3);
  w.OnClient([&] {
    onClient->CallServerOpenStorage(box->ObjectId(), "");
    // The repeated request for the storage already open must not show it again, so `shown` holds a
    // single entry.
    onClient->CallServerOpenStorage(box->ObjectId(), "");
  });
  EXPECT_EQ(
      shown,
      (std::vector<std::pair<Varkendel::StorageType, uint32_t>>{{Varkendel::StorageType::Building, box->ObjectId()}}));
  EXPECT_TRUE(boxOnClient->IsOpen());

  // Of the three walls two go into the box and one stays.
  w.OnClient([&] { onClient->CallServerMoveItemToStorage(0, 2, 0); });
  EXPECT_EQ(Carried(), 1);
  ASSERT_EQ(onClient->StorageItems().size(), 1u);
  EXPECT_EQ(onClient->StorageItems()[0]->amount, 2);
  // One of the two comes back. It does not join the wall still carried, so the inventory then
  // counts two entries.
  w.OnClient([&] { onClient->CallServerMoveItemFromStorage(0, 1, 0); });
  EXPECT_EQ(onClient->StorageItems()[0]->amount, 1);
  EXPECT_EQ(player->NonEquipItems().Count(), 2u);

  // No close request is sent first: opening the second storage has to take the builder off the
  // first one's users and close the box on the client too.
  w.OnClient([&] { onClient->CallServerOpenStorage(second->ObjectId(), ""); });
  EXPECT_EQ(w.network->users["3_box"].count("builder"), 0u) << "the first was closed before";
  EXPECT_EQ(w.network->users["3_second"].count("builder"), 1u);
  EXPECT_FALSE(boxOnClient->IsOpen());
  EXPECT_EQ(shown.size(), 2u);
  // Closing resets the storage id on the host and empties the client's list of stored items.
  w.OnClient([&] { onClient->CallServerCloseStorage(); });
  EXPECT_EQ(player->CurrentStorageId().storageType, Varkendel::StorageType::None);
  EXPECT_TRUE(onClient->StorageItems().empty());
}

TEST_F(PlayerBuildingRequestsTest, TheBankTakesAndGivesGoldAndRefusesWhatIsNotThere) {
  w.OnHost([&] { player->SetGold(50); });
  w.OnClient([&] { onClient->CallServerDepositGold(30); });
  EXPECT_EQ(player->Gold(), 20);
  EXPECT_EQ(player->UserGold(), 30);
  // The bank holds 30, so 40 is refused whole and not paid out in part. The last totals confirm
  // it: 10 withdrawn from 30 leaves 20, and 20 carried becomes 30.
  w.OnClient([&] { onClient->CallServerWithdrawGold(40); });
  EXPECT_EQ(w.Codes(), std::vector<Type>{Type::NotEnoughGoldToWithdraw});
  w.OnClient([&] { onClient->CallServerWithdrawGold(10); });
  EXPECT_EQ(player->Gold(), 30);
  EXPECT_EQ(player->UserGold(), 20);
}

TEST_F(PlayerBuildingRequestsTest, EnteringAPortalWhileTradingDoesNothing) {
  TestSupport::FakeWarpPortalNetwork warps(w.worlds.host.world);
  auto* portal = w.Spawn<Varkendel::GameWarpPortalEntity>(w.portalTemplate, {1, 0, 0});
  ASSERT_TRUE(portal);
  w.OnHost([&] {
    player->SetDealingState(Varkendel::DealingState::Dealing);
    player->ServerEnterWarp(portal->ObjectId());
  });
  EXPECT_TRUE(warps.warps.empty());
  // The same request once the trade has ended. One recorded warp in total shows that the trade was
  // what held back the first, and that the first was dropped and not kept for later.
  w.OnHost([&] {
    player->SetDealingState(Varkendel::DealingState::None);
    player->ServerEnterWarp(portal->ObjectId());
  });
  EXPECT_EQ(warps.warps.size(), 1u);
}

}  // namespace
