/*
 * Checks item drops from their wire bytes up to being dropped, locked, picked up and rolled again.
 * The fixture runs a host, an owner and an observer world joined by loopback; requests are made on
 * the host's copies of the two players, and results are read from their inventories, the host's
 * spawned objects and its recorded messages. Dropping needs the host's drop template, which a test
 * must set up first, and time passes only when the clock is stepped, so the loot lock holds still
 * between steps. The scene spot test builds an offline host of its own instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/PlayerTestKit.h"
#include "entities/drops/ItemDropData.h"
#include "support/HostOwnerObserverWorlds.h"
#include "support/LoopbackSpawnNetwork.h"

namespace {

using PlayerTest::CarriedIds;
using TestSupport::FakeGameNetworkManager;
using Varkendel::BasePlayerCharacterEntity;
using Varkendel::ItemDropData;
using Varkendel::ItemDropEntity;
using Type = GameMessage::Type;

// Copies the bytes out, because the span only views memory of the writer, which ends with this
// function.
std::vector<uint8_t> Bytes(const ItemDropData& data) {
  Engine::NetWriter w;
  data.Serialize(w);
  const auto span = w.Bytes();
  return {span.begin(), span.end()};
}

// Each case is checked in both directions, so a writer and reader that agree with each other but
// not with the listed bytes still fail.
TEST(ItemDropDataTest, TheFlagIsOneByteAndTheNumbersArePackedSignedBothWays) {
  struct Case {
    ItemDropData data;
    std::vector<uint8_t> bytes;
  };
  // 1000 zigzags to 2000 (two bytes: 241 + 1760 / 256, 1760 % 256); 300 to 600; -1 to 1.
  const std::vector<Case> cases = {
      {{true, 1000, 1, 3}, {1, 0xF7, 0xE0, 2, 6}},
      {{false, 120, -1, 300}, {0, 240, 1, 242, 104}},
      {{false, 0, 0, 0}, {0, 0, 0, 0}},
  };
  // Values up to 240 after the zigzag fit in one byte: 120 becomes 240 and stays single. 300
  // becomes 600, so 600 - 240 = 360 gives 241 + 360 / 256 = 242, then 360 % 256 = 104. The
  // all-zero case shows that no field is left out when it is zero.
  for (const Case& c : cases) {
    EXPECT_EQ(Bytes(c.data), c.bytes);
    Engine::NetReader r(c.bytes);
    ItemDropData read;
    read.Deserialize(r);
    EXPECT_EQ(read, c.data);
  }
}

// A host with two players, the owner's and the observer's, standing side by side; the game has
// an item drop template, a loot lock of two seconds and carried inventories without a slot limit.
class ItemDropTest : public ::testing::Test {
 protected:
  TestSupport::HostOwnerObserverWorlds worlds;
  PlayerTest::TestItems items;
  DefaultGameplayRule rule;
  TestSupport::EntityTemplate dropTemplate = DropTemplate();
  TestSupport::EntityTemplate playerTemplate = PlayerTest::PlayerTemplate();
  // Both pointers are set in SetUp and name the host's copies; the owner and observer worlds hold
  // copies of their own, looked up by id.
  BasePlayerCharacterEntity* mine = nullptr;    // the owner's player, on the host
  BasePlayerCharacterEntity* theirs = nullptr;  // the observer's player, on the host
  uint32_t mineId = 0;
  uint32_t theirsId = 0;

  // Static, so that it can initialise a member of the fixture. It adds a collider to the kit's
  // drop template.
  static TestSupport::EntityTemplate DropTemplate() {
    TestSupport::EntityTemplate t = PlayerTest::ItemDropTemplate();
    // The old fill is copied before t.fill is replaced and is captured by value; calling t.fill
    // from inside the new one would refer to a local that is gone by then.
    auto fill = t.fill;
    t.fill = [fill](Engine::GameObject& go) {
      fill(go);
      go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    };
    return t;
  }

  void SetUp() override {
    TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
    // SetUp runs before each test, but the component registry outlives the fixture, so the type is
    // registered only when it is not found.
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::SphereCollider))))
      Engine::ComponentTypes::Register<Engine::SphereCollider>("SphereCollider");
    // Each peer has its own world and game instance; the scope makes that world the current one
    // while its rules and items are set.
    for (TestSupport::GamePeer* peer : {&worlds.host, &worlds.owner, &worlds.observer}) {
      Engine::World::Scope scope(peer->world);
      PlayerTest::ConfigureInstance(*peer->gameInstance, rule, false, 0);
      peer->gameInstance->itemLootLockDuration = 2;
      // Drops land close to the dropper, well inside the pick-up distance of 3, so only a test
      // that moves a player away meets the distance check.
      peer->gameInstance->dropDistance = 0.1f;
      peer->gameInstance->pickUpItemDistance = 3;
      items.Register();
    }
    worlds.Register(dropTemplate);
    worlds.Register(playerTemplate);
    ASSERT_TRUE(worlds.Start());
    mine = worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.ownerConnection, mineId);
    theirs = worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.observerConnection, theirsId);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    Engine::World::Scope scope(worlds.host.world);
    // The owner's player starts with five ore in its first slot and the observer's with nothing,
    // the numbers that the later amounts are counted from.
    PlayerTest::Fill(*mine, {items.ore.get()}, 5);
    PlayerTest::Fill(*theirs, {});
  }
  // The host's drop template, made once the host has its game instance.
  void GiveTheHostADropTemplate() {
    Engine::World::Scope scope(worlds.host.world);
    // The prefab is built but not spawned through the manager, so OnlyDrop does not mistake it for
    // a real drop.
    Engine::GameObject* prefab = dropTemplate.Build(worlds.host.world);
    worlds.host.gameInstance->itemDropEntityPrefab = prefab->GetComponent<ItemDropEntity>();
  }
  // Gives null when no drop is spawned. With several it would give the last one visited, so tests
  // using it keep to one drop at a time.
  ItemDropEntity* OnlyDrop() {
    ItemDropEntity* found = nullptr;
    for (const auto& [id, identity] : worlds.host.manager->Spawned())
      if (auto* drop = worlds.host.Find<ItemDropEntity>(id)) found = drop;
    return found;
  }
  std::vector<FakeGameNetworkManager::Message> Messages() const { return worlds.host.gameManager->messages; }
  // Adds up the amounts of all ore stacks, skipping empty slots. The cast is needed because adding
  // two int16_t values gives an int.
  int16_t CarriedOre(const BasePlayerCharacterEntity& player) const {
    int16_t n = 0;
    for (size_t i = 0; i < player.NonEquipItems().Count(); ++i) {
      const CharacterItemPtr& item = player.NonEquipItems()[i];
      if (item && item->dataId == items.ore->DataId()) n = static_cast<int16_t>(n + item->amount);
    }
    return n;
  }
  // Runs a request with the host's world as the current one, and restores the scope when fn
  // returns.
  void Host(const std::function<void()>& fn) {
    Engine::World::Scope scope(worlds.host.world);
    fn();
  }
};

// Refusal has to come before the inventory is touched, or the player would lose three ore with
// nothing on the ground.
TEST_F(ItemDropTest, WithoutADropTemplateADropRequestTakesNothing) {
  Host([&] { mine->ServerDropItem(0, 3); });
  EXPECT_EQ(CarriedOre(*mine), 5);
  EXPECT_EQ(OnlyDrop(), nullptr);
}

TEST_F(ItemDropTest, ADropReservedForItsDropperOpensToOthersOnlyAfterTheLootLock) {
  GiveTheHostADropTemplate();
  Host([&] { mine->ServerDropItem(0, 3); });
  EXPECT_EQ(CarriedOre(*mine), 2);
  ItemDropEntity* drop = OnlyDrop();
  ASSERT_NE(drop, nullptr);
  const uint32_t dropId = drop->ObjectId();
  // The drop has to travel to the observer's world before its data can be compared there.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return worlds.observer.Find<ItemDropEntity>(dropId) != nullptr; }));
  const ItemDropData expected{true, items.ore->DataId(), 1, 3};
  EXPECT_EQ(worlds.observer.Find<ItemDropEntity>(dropId)->GetItemDropData(), expected);

  Host([&] { theirs->ServerPickupItem(dropId); });
  // The refusal is told only to the player who asked, and the drop stays for the later attempt.
  EXPECT_EQ(Messages(),
            (std::vector<FakeGameNetworkManager::Message>{{worlds.observerConnection, Type::NotAbleToLoot}}));
  // 2.2 seconds is just past the lock of two, so the same request now succeeds and adds no second
  // message.
  worlds.clock.StepSeconds(2.2f);
  Host([&] { theirs->ServerPickupItem(dropId); });
  EXPECT_EQ(CarriedOre(*theirs), 3);
  EXPECT_EQ(Messages().size(), 1u);
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return worlds.observer.Find<ItemDropEntity>(dropId) == nullptr; }));
  // A picked-up drop is nobody's any more.
  Host([&] { mine->ServerPickupItem(dropId); });
  EXPECT_EQ(CarriedOre(*mine), 2);
}

// An empty looter list reserves the drop for nobody, so even the character it was dropped from has
// to wait.
TEST_F(ItemDropTest, ADropWithoutLootersIsLockedForEverybodyThenFree) {
  GiveTheHostADropTemplate();
  ItemDropEntity* drop = nullptr;
  Host([&] { drop = ItemDropEntity::DropItem(*mine, *CharacterItem::Create(*items.ore, 1, 4), {}); });
  ASSERT_NE(drop, nullptr);
  const uint32_t dropId = drop->ObjectId();
  Host([&] { mine->ServerPickupItem(dropId); });
  Host([&] { theirs->ServerPickupItem(dropId); });
  EXPECT_EQ(Messages(),
            (std::vector<FakeGameNetworkManager::Message>{{worlds.ownerConnection, Type::NotAbleToLoot},
                                                          {worlds.observerConnection, Type::NotAbleToLoot}}));
  worlds.clock.StepSeconds(2.2f);
  Host([&] { mine->ServerPickupNearbyItems(); });
  // The dropped item was created for the test and not taken from the inventory, so the five ore
  // carried grow by four to nine.
  EXPECT_EQ(CarriedOre(*mine), 9);
}

TEST_F(ItemDropTest, DroppingTakesTheAmountOrTheWholeStackAndRefusesBadAmounts) {
  GiveTheHostADropTemplate();
  // Zero, a negative amount and one more than the five carried are each refused whole; 6 is not
  // cut down to 5.
  for (int16_t bad : {int16_t{0}, int16_t{-2}, int16_t{6}}) Host([&] { mine->ServerDropItem(0, bad); });
  EXPECT_EQ(CarriedOre(*mine), 5);
  EXPECT_EQ(OnlyDrop(), nullptr);
  Host([&] { mine->ServerDropItem(0, 5); });
  // Dropping exactly the whole stack removes the entry instead of leaving one with amount zero.
  EXPECT_TRUE(CarriedIds(*mine).empty());
  ASSERT_NE(OnlyDrop(), nullptr);
  EXPECT_EQ(OnlyDrop()->DropItems().front()->amount, 5);
}

TEST_F(ItemDropTest, AFarDropIsRefusedAsTooFar) {
  GiveTheHostADropTemplate();
  Host([&] { mine->ServerDropItem(0, 1); });
  ItemDropEntity* drop = OnlyDrop();
  ASSERT_NE(drop, nullptr);
  // The player is put 30 units from the drop, ten times the pick-up distance. It is the dropper,
  // so the loot lock is not what refuses it.
  Host([&] {
    mine->GetTransform().SetPosition({30, 0, 0});
    mine->ServerPickupItem(drop->ObjectId());
  });
  EXPECT_EQ(Messages(),
            (std::vector<FakeGameNetworkManager::Message>{{worlds.ownerConnection, Type::CharacterIsTooFar}}));
}

// An item spot placed in the scene of a host of its own: it rolls from its list, and once picked
// up it comes back after its delays with a new roll.
TEST(ItemSpotTest, ASceneSpotRollsAtMostItsListAndRespawnsAfterItsDelays) {
  TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
  PlayerTest::TestItems items;
  DefaultGameplayRule rule;
  TestSupport::GamePeer host{"HostManager"};
  TestSupport::TestClock clock;
  clock.Add(host.world);
  Engine::World::Scope scope(host.world);
  PlayerTest::ConfigureInstance(*host.gameInstance, rule, false, 0);
  // Without a loot lock the spot can be picked up right after it spawns.
  host.gameInstance->itemLootLockDuration = 0;
  items.Register();
  TestSupport::EntityTemplate playerTemplate = PlayerTest::PlayerTemplate();
  playerTemplate.RegisterWith(*host.manager);
  ASSERT_TRUE(host.manager->StartOfflineHost());

  Engine::GameObject* spotObject = PlayerTest::ItemDropTemplate().Build(host.world);
  spotObject->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
  spotObject->GetComponent<Engine::NetworkIdentity>()->SetSceneId(77);
  auto* spot = spotObject->GetComponent<ItemDropEntity>();
  spot->maxDropItems = 5;
  spot->destroyDelay = 0.5f;
  spot->destroyRespawnDelay = 1.0f;
  // The limit of five is above the two entries listed, so the expected count of two shows that the
  // list bounds the roll.
  spot->randomItems = {ItemDrop{items.ore.get(), 2, 1.0f}, ItemDrop{items.pelt.get(), 1, 1.0f}};
  ASSERT_TRUE(host.manager->Spawn(*spotObject));
  EXPECT_EQ(spot->DropItems().size(), 2u);
  // Unlike a drop made by a player, whose flag is true, a spot's own items leave the flag false.
  EXPECT_FALSE(spot->GetItemDropData().putOnPlaceholder);

  Engine::GameObject* playerObject = playerTemplate.Build(host.world);
  ASSERT_TRUE(host.manager->Spawn(*playerObject, host.manager->ClientConnectionId()));
  auto* player = playerObject->GetComponent<BasePlayerCharacterEntity>();
  PlayerTest::Fill(*player, {});
  clock.StepFrames(2);
  // Summed before the pick-up, so that the carried total is compared with this roll and not with a
  // later one.
  int32_t rolled = 0;
  for (const CharacterItemPtr& item : spot->DropItems()) rolled += item->amount;
  player->ServerPickupItem(spot->ObjectId());
  int32_t carried = 0;
  for (size_t i = 0; i < player->NonEquipItems().Count(); ++i) carried += player->NonEquipItems()[i]->amount;
  EXPECT_EQ(carried, rolled);  // the pick-up takes every rolled item, not only the one shown
  EXPECT_TRUE(spot->IsPickedUp());

  // At 0.7 seconds the destroy delay of 0.5 is over and the object is inactive. At 1.7 seconds the
  // respawn delay of 1.0 has passed too (0.5 + 1.0 = 1.5), so the same object is active again with
  // two items.
  clock.StepSeconds(0.7f);
  EXPECT_FALSE(spotObject->ActiveSelf());
  clock.StepSeconds(1.0f);
  EXPECT_TRUE(spotObject->ActiveSelf());
  EXPECT_FALSE(spot->IsPickedUp());
  EXPECT_EQ(spot->DropItems().size(), 2u);
}

}  // namespace
