/*
 * Drives a player's equip, unequip, weapon set and item use calls and checks where each item ends
 * up. The first fixture calls the server methods directly in one world and compares three things:
 * the messages sent, the data ids in both hands, and the carried list in order. The second sends
 * the owner's requests over a loopback network and steps a shared clock until the host or owner
 * copy shows the result. In both, the carried list and hands must be filled first, because
 * requests name an item by its index in that list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterDataExtension.h"
#include "entities/PlayerTestKit.h"
#include "support/FakeGameNetworkManager.h"
#include "support/GameInstanceBuilder.h"
#include "support/HostOwnerObserverWorlds.h"
#include "support/LoopbackSpawnNetwork.h"

namespace {

using PlayerTest::CarriedIds;
using PlayerTest::HandId;
using TestSupport::FakeGameNetworkManager;
using Varkendel::BasePlayerCharacterEntity;
using Type = GameMessage::Type;

// One player on the server side of its own world, equipping from its carried items.
class CharacterEquipmentTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Declared after the world it refers to: members are built in this order and destroyed in
  // reverse, so the scope ends before its world does.
  Engine::World::Scope scope{world};
  PlayerTest::TestItems items;
  DefaultGameplayRule rule;
  Varkendel::GameInstance* instance = nullptr;
  std::unique_ptr<FakeGameNetworkManager> manager;
  BasePlayerCharacterEntity* player = nullptr;

  void SetUp() override {
    instance = TestSupport::GameInstanceBuilder{}.Build(world);
    items.Register();
    manager = std::make_unique<FakeGameNetworkManager>(world);
    player = PlayerTest::PlayerTemplate().Build(world)->GetComponent<BasePlayerCharacterEntity>();
  }
  // Sets the slot rule, then replaces whatever the player carried. A null entry stands for an
  // empty slot, so with a limit of 4 the list {sword, ore, null, null} has two free slots.
  void Inventory(bool limitSlots, int16_t slots, const std::vector<const BaseItem*>& carried) {
    PlayerTest::ConfigureInstance(*instance, rule, limitSlots, slots);
    PlayerTest::Fill(*player, carried);
  }
  // Puts weapons straight into a set without going through the equip rules, so a test can start
  // from any pair of hands. The sets are filled up first so that index exists when it is written.
  // A null weapon leaves that hand empty.
  void Hold(uint8_t set, const BaseItem* right, const BaseItem* left) {
    CharacterDataExtension::FillWeaponSetsIfNeeded(*player, set);
    auto weapons = std::make_shared<EquipWeapons>();
    if (right) weapons->rightHand = CharacterItem::Create(*right);
    if (left) weapons->leftHand = CharacterItem::Create(*left);
    player->SelectableWeaponSets().Set(set, weapons);
    player->ForceMakeCaches();
  }
  // The refusals sent so far, in order. An empty list is how the tests recognise an accepted
  // request, so messages must be cleared between requests that are checked separately.
  std::vector<Type> Codes() const {
    std::vector<Type> codes;
    for (const auto& m : manager->messages) codes.push_back(m.type);
    return codes;
  }
  // Null gives 0, the same value HandId and CarriedIds report for an empty hand or slot, so nulls
  // in the expected data compare directly.
  int32_t Id(const BaseItem* item) const { return item ? item->DataId() : 0; }
};

TEST_F(CharacterEquipmentTest, WeaponsFollowTheHandRulesWithLimitedAndUnlimitedInventories) {
  const BaseItem* sword = items.sword.get();
  const BaseItem* dagger = items.dagger.get();
  const BaseItem* great = items.greatsword.get();
  const BaseItem* shield = items.shield.get();
  const BaseItem* ore = items.ore.get();
  // One equip request with the state before and after it. The index in from counts into carried,
  // and leftHand is the hand asked for, which a refusal leaves as it was.
  struct Case {
    std::string name;
    bool limitSlots;
    int16_t slots;
    std::vector<const BaseItem*> carried;
    const BaseItem* right;
    const BaseItem* left;
    int16_t from;
    bool leftHand;
    std::vector<Type> codes;
    const BaseItem* rightAfter;
    const BaseItem* leftAfter;
    std::vector<const BaseItem*> carriedAfter;
  };
  // With a slot limit the lists keep their gaps as nulls; without one they close up, so equipping
  // the sword from {sword, ore} leaves {ore}. Room is counted after the new weapon has left its
  // slot. In a full two-slot inventory the greatsword frees one slot, but sword and shield need
  // two, so the request is refused and nothing moves. With just the sword in hand, one freed slot
  // is enough and the sword takes index 0. A refused case expects its starting hands and list
  // unchanged.
  const std::vector<Case> cases = {
      {"one-hand keeps the shield",
       true,
       4,
       {sword, ore, nullptr, nullptr},
       nullptr,
       shield,
       0,
       false,
       {},
       sword,
       shield,
       {nullptr, ore, nullptr, nullptr}},
      {"one-hand keeps the shield, no limit",
       false,
       0,
       {sword, ore},
       nullptr,
       shield,
       0,
       false,
       {},
       sword,
       shield,
       {ore}},
      {"one-hand sends a left weapon back",
       true,
       4,
       {sword, ore, nullptr, nullptr},
       nullptr,
       dagger,
       0,
       false,
       {},
       sword,
       nullptr,
       {dagger, ore, nullptr, nullptr}},
      {"one-hand sends a left weapon back, no limit",
       false,
       0,
       {sword, ore},
       nullptr,
       dagger,
       0,
       false,
       {},
       sword,
       nullptr,
       {dagger, ore}},
      {"a second dual weapon goes left",
       true,
       4,
       {dagger, nullptr, nullptr, nullptr},
       dagger,
       nullptr,
       0,
       true,
       {},
       dagger,
       dagger,
       {nullptr, nullptr, nullptr, nullptr}},
      {"a dual weapon left replaces a one-hand right",
       true,
       4,
       {dagger, nullptr, nullptr, nullptr},
       sword,
       nullptr,
       0,
       true,
       {},
       nullptr,
       dagger,
       {sword, nullptr, nullptr, nullptr}},
      {"two-hand with both hands taken and one free slot too few",
       true,
       2,
       {great, ore},
       sword,
       shield,
       0,
       false,
       {Type::CannotCarryAnymore},
       sword,
       shield,
       {great, ore}},
      {"two-hand swaps with one hand when the inventory is full",
       true,
       2,
       {great, ore},
       sword,
       nullptr,
       0,
       false,
       {},
       great,
       nullptr,
       {sword, ore}},
      {"the old weapon stays in the slot of the new one",
       true,
       4,
       {ore, nullptr, nullptr, sword},
       great,
       nullptr,
       3,
       false,
       {},
       sword,
       nullptr,
       {ore, nullptr, nullptr, great}},
      {"the old weapon takes the new one's place, no gap",
       false,
       0,
       {ore, shield, dagger, sword},
       great,
       nullptr,
       3,
       false,
       {},
       sword,
       nullptr,
       {ore, shield, dagger, great}},
      {"a shield is refused in the right hand",
       true,
       4,
       {shield, nullptr, nullptr, nullptr},
       nullptr,
       nullptr,
       0,
       false,
       {Type::InvalidEquipPositionLeftHand},
       nullptr,
       nullptr,
       {shield, nullptr, nullptr, nullptr}},
      {"a one-hand weapon is refused in the left hand",
       false,
       0,
       {sword},
       nullptr,
       nullptr,
       0,
       true,
       {Type::InvalidEquipPositionRightHand},
       nullptr,
       nullptr,
       {sword}},
      {"junk cannot be equipped",
       false,
       0,
       {ore},
       nullptr,
       nullptr,
       0,
       false,
       {Type::CannotEquip},
       nullptr,
       nullptr,
       {ore}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one player and one manager, so messages from the case before would otherwise
    // show up in this one.
    manager->messages.clear();
    Inventory(c.limitSlots, c.slots, c.carried);
    // Drops the weapon sets of the previous case, so that Hold starts from none and no old weapon
    // counts as being in a hand.
    player->SetSelectableWeaponSets({});
    Hold(0, c.right, c.left);
    player->ServerEquipWeapon(c.from, 0, c.leftHand);
    EXPECT_EQ(Codes(), c.codes);
    EXPECT_EQ(HandId(*player, 0, false), Id(c.rightAfter));
    EXPECT_EQ(HandId(*player, 0, true), Id(c.leftAfter));
    // Built entry by entry with 0 for empty slots, so the comparison checks the position of each
    // item and the gaps, not just which items are left.
    std::vector<int32_t> expected;
    for (const BaseItem* item : c.carriedAfter) expected.push_back(Id(item));
    EXPECT_EQ(CarriedIds(*player), expected);
  }
}

TEST_F(CharacterEquipmentTest, WeaponSetsAtOrAboveTheGameBoundAreNeverMade) {
  Inventory(false, 0, {items.sword.get(), items.dagger.get()});
  // With a bound of 2 the valid sets are 0 and 1. The calls below use 2, the first index outside,
  // and then values far beyond it.
  ASSERT_EQ(instance->maxEquipWeaponSet, 2);
  player->ServerEquipWeapon(0, 2, false);
  player->ServerEquipWeapon(0, 200, false);
  player->ServerUnEquipWeapon(7, false);
  // Set 0 may or may not exist by now, so either count is accepted; a second set would mean that
  // one of the refused indices had made it.
  EXPECT_LE(player->SelectableWeaponSets().Count(), 1u);
  EXPECT_EQ(CarriedIds(*player), (std::vector<int32_t>{Id(items.sword.get()), Id(items.dagger.get())}));

  // The other set of the bound takes a weapon without touching the active one; a switch beyond
  // the bound lands on the last set.
  player->ServerEquipWeapon(0, 1, false);
  EXPECT_EQ(HandId(*player, 1, false), Id(items.sword.get()));
  EXPECT_EQ(player->EquipWeaponSet(), 0);
  player->ServerSwitchEquipWeaponSet(9);
  EXPECT_EQ(player->EquipWeaponSet(), 1);
  EXPECT_EQ(player->SelectableWeaponSets().Count(), 2u);
}

TEST_F(CharacterEquipmentTest, UnequippingNeedsRoomAndReturnsTheItemToTheFirstEmptySlot) {
  // Both slots are taken, so the sword has nowhere to go: the request is refused and the sword
  // must stay in the hand rather than be lost.
  Inventory(true, 2, {items.ore.get(), items.pelt.get()});
  Hold(0, items.sword.get(), nullptr);
  player->ServerUnEquipWeapon(0, false);
  EXPECT_EQ(Codes(), std::vector<Type>{Type::CannotCarryAnymore});
  EXPECT_EQ(HandId(*player, 0, false), Id(items.sword.get()));

  manager->messages.clear();
  // The sword is still held from the refused attempt, so Hold is not called again. The gap at
  // index 1 is the first empty slot, and the sword is expected there, between ore and pelt.
  Inventory(true, 3, {items.ore.get(), nullptr, items.pelt.get()});
  player->ServerUnEquipWeapon(0, false);
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(HandId(*player, 0, false), 0);
  EXPECT_EQ(CarriedIds(*player),
            (std::vector<int32_t>{Id(items.ore.get()), Id(items.sword.get()), Id(items.pelt.get())}));
}

TEST_F(CharacterEquipmentTest, ArmourGoesToItsSlotAndAWornPieceOfThatSlotTakesItsPlace) {
  // The limit keeps indices stable: once ring 0 is worn its slot stays as a gap, so the second
  // ring is still found at index 1.
  Inventory(true, 3, {items.ring.get(), items.ring.get(), items.ring.get()});
  player->ServerEquipArmor(0, 0);
  player->ServerEquipArmor(1, 1);
  ASSERT_EQ(player->EquipItems().Count(), 2u);
  EXPECT_EQ(CarriedIds(*player), (std::vector<int32_t>{0, 0, Id(items.ring.get())}));
  // The three rings share one data id, so the item's own id is what shows which ring was swapped
  // out.
  const std::string replacedId = player->EquipItems()[1]->id;
  player->ServerEquipArmor(2, 1);
  ASSERT_EQ(player->EquipItems().Count(), 2u);
  // The replaced ring lands at index 2, the slot its successor came from.
  EXPECT_EQ(player->NonEquipItems()[2]->id, replacedId);
  EXPECT_EQ(player->EquipItems()[1]->equipSlotIndex, 1);

  Inventory(false, 0, {items.sword.get()});
  player->ServerEquipArmor(0, 0);
  // No messages were cleared in this test, so a single entry also proves that the three ring
  // requests above sent none.
  EXPECT_EQ(Codes(), std::vector<Type>{Type::CannotEquip});
}

}  // namespace

namespace {

// The owner's equip helper over the network: it picks the hand or the armour slot, the server
// does the rest.
class EquipRequestTest : public ::testing::Test {
 protected:
  TestSupport::HostOwnerObserverWorlds worlds;
  PlayerTest::TestItems items;
  DefaultGameplayRule rule;
  TestSupport::EntityTemplate playerTemplate = PlayerTest::PlayerTemplate();
  BasePlayerCharacterEntity* onHost = nullptr;
  BasePlayerCharacterEntity* onOwner = nullptr;

  void SetUp() override {
    TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
    // Each peer gets the same rule and items in its own world, before anything starts. The slot
    // limit is off, so the carried list closes up after each equip and the next item is again at
    // index 0.
    for (TestSupport::GamePeer* peer : {&worlds.host, &worlds.owner, &worlds.observer}) {
      Engine::World::Scope scope(peer->world);
      PlayerTest::ConfigureInstance(*peer->gameInstance, rule, false, 0);
      items.Register();
    }
    worlds.Register(playerTemplate);
    ASSERT_TRUE(worlds.Start());
    uint32_t id = 0;
    onHost = worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.ownerConnection, id);
    ASSERT_NE(onHost, nullptr);
    // Both pointers are copies of one networked player, matched by the id that Spawn filled in:
    // the host's copy decides, the owner's copy sends requests.
    onOwner = worlds.owner.Find<BasePlayerCharacterEntity>(id);
  }
  // The server's carried items and hands, then steps until the owner has the items.
  void Give(const std::vector<const BaseItem*>& carried, const BaseItem* right) {
    {
      // The host's world is current just while its state is written; the scope ends before the
      // clock steps the peers.
      Engine::World::Scope scope(worlds.host.world);
      PlayerTest::Fill(*onHost, carried);
      auto weapons = std::make_shared<EquipWeapons>();
      if (right) weapons->rightHand = CharacterItem::Create(*right);
      onHost->SetEquipWeapons(weapons);
    }
    // The owner's helper chooses from the owner's copy, so a request made before this state
    // arrives would work on old items.
    ASSERT_TRUE(worlds.clock.StepUntil(
        [&] { return onOwner->NonEquipItems().Count() == carried.size() && HandId(*onOwner, 0, false) == Id(right); }));
  }
  // Asks from the owner's copy in the owner's world. The result tells whether a request went out,
  // not whether the host accepted it, so callers wait for the host's state.
  bool Request(int16_t index) {
    Engine::World::Scope scope(worlds.owner.world);
    return onOwner->RequestEquipItem(index);
  }
  static int32_t Id(const BaseItem* item) { return item ? item->DataId() : 0; }
};

TEST_F(EquipRequestTest, ASecondDualWeaponGoesLeftAndReplacesAOneHandWeaponOnTheRight) {
  Give({items.dagger.get()}, items.dagger.get());
  ASSERT_TRUE(Request(0));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return HandId(*onHost, 0, true) == Id(items.dagger.get()); }));
  EXPECT_EQ(HandId(*onHost, 0, false), Id(items.dagger.get()));

  // A sword on the right cannot be paired with the dagger, so the helper picks the right hand this
  // time and the sword goes back to the carried items.
  Give({items.dagger.get()}, items.sword.get());
  ASSERT_TRUE(Request(0));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return HandId(*onHost, 0, false) == Id(items.dagger.get()); }));
  EXPECT_EQ(CarriedIds(*onHost), std::vector<int32_t>{Id(items.sword.get())});
}

// A potion drunk on the owner's request: the server spends it and the player gets its buff.
TEST_F(EquipRequestTest, APotionAppliesItsBuffToThePlayerOnTheServer) {
  Give({items.potion.get()}, nullptr);
  std::vector<std::pair<int32_t, BuffType>> applied;
  {
    Engine::World::Scope scope(worlds.host.world);
    onHost->onApplyBuff = [&applied](int32_t dataId, BuffType type, int16_t) { applied.emplace_back(dataId, type); };
  }
  {
    Engine::World::Scope scope(worlds.owner.world);
    ASSERT_TRUE(onOwner->CallServerUseItem(0));
  }
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return CarriedIds(*onHost).empty(); }));
  // Comparing the whole list makes a buff applied twice fail as well as one that is missing.
  EXPECT_EQ(applied, (std::vector<std::pair<int32_t, BuffType>>{{items.potion->DataId(), BuffType::PotionBuff}}));
}

TEST_F(EquipRequestTest, ArmourTakesTheFirstFreeSlotOfItsTypeThenReplacesTheLast) {
  Give({items.ring.get(), items.ring.get(), items.ring.get()}, nullptr);
  for (size_t worn = 1; worn <= 2; ++worn) {
    ASSERT_TRUE(Request(0));
    // After the first ring 2 are carried and 1 is worn, after the second 1 and 2. Waiting on the
    // owner's copy matters because the next free slot is picked from it.
    ASSERT_TRUE(worlds.clock.StepUntil(
        [&] { return onOwner->NonEquipItems().Count() == 3 - worn && onOwner->EquipItems().Count() == worn; }));
  }
  EXPECT_EQ(onHost->EquipItems()[0]->equipSlotIndex, 0);
  EXPECT_EQ(onHost->EquipItems()[1]->equipSlotIndex, 1);
  const std::string lastId = onHost->EquipItems()[1]->id;
  ASSERT_TRUE(Request(0));
  // A swap leaves the counts at 1 carried and 2 worn, so they cannot show that it happened; the id
  // of the ring that came off can.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return onHost->NonEquipItems()[0]->id == lastId; }));
  EXPECT_EQ(onHost->EquipItems().Count(), 2u);
  EXPECT_EQ(onHost->EquipItems()[1]->equipSlotIndex, 1);
  EXPECT_FALSE(Request(5));  // out of range: nothing sent
}

}  // namespace
