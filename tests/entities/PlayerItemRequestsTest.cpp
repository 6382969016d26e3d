/*
 * Drives the server side of a player's requests on its carried items: merging, dismantling,
 * refining, repairing, and using potions and skill scrolls. Each test lays out the inventory with
 * Carry, calls a Server method directly and reads the result back through Stacks, the gold and
 * Codes, the message types sent so far. A refusal has to leave stacks and gold as they were, and
 * the tests tell refusals that send a message from those that stay silent. Uses of items are
 * limited by an action delay, so a test has to step the world between two uses that should both
 * count.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "definitions/items/SkillItem.h"
#include "definitions/skills/Skill.h"
#include "entities/PlayerTestKit.h"
#include "support/FakeGameNetworkManager.h"
#include "support/GameInstanceBuilder.h"
#include "support/NamedRecord.h"

namespace {

using PlayerTest::CarriedIds;
using TestSupport::FakeGameNetworkManager;
using Varkendel::BasePlayerCharacterEntity;
using Type = GameMessage::Type;

// One player on the server side of its own world, working on its carried items.
class PlayerItemRequestsTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Its place after world matters: members are built in order and destroyed in reverse, so the
  // scope is open before the other members exist and closes just before the world goes.
  Engine::World::Scope scope{world};
  PlayerTest::TestItems items;
  DefaultGameplayRule rule;
  Varkendel::GameInstance* instance = nullptr;
  std::unique_ptr<FakeGameNetworkManager> manager;
  BasePlayerCharacterEntity* player = nullptr;

  // The filter lets junk be dismantled and keeps weapons out, which gives the tests both an
  // accepted item and a refused one.
  void SetUp() override {
    instance = TestSupport::GameInstanceBuilder{}.Build(world);
    instance->dismantleFilter.includeJunk = true;
    instance->dismantleFilter.includeWeapon = false;
    items.Register();
    manager = std::make_unique<FakeGameNetworkManager>(world);
    player = PlayerTest::PlayerTemplate().Build(world)->GetComponent<BasePlayerCharacterEntity>();
  }
  // Carried stacks of (item, amount); a null item is an empty slot.
  void Carry(bool limitSlots, int16_t slots, const std::vector<std::pair<const BaseItem*, int16_t>>& stacks) {
    PlayerTest::ConfigureInstance(*instance, rule, limitSlots, slots);
    PlayerTest::Fill(*player, {});
    std::vector<CharacterItemPtr> carried;
    for (const auto& [item, amount] : stacks)
      carried.push_back(item ? CharacterItem::Create(*item, 1, amount) : CharacterItem::CreateEmptySlot());
    player->SetNonEquipItems(carried);
    // The requests follow without a step of the world in between, so the caches are rebuilt by
    // hand to fit the new items and limits.
    player->ForceMakeCaches();
  }
  std::vector<std::pair<int32_t, int16_t>> Stacks() const {
    std::vector<std::pair<int32_t, int16_t>> stacks;
    for (size_t i = 0; i < player->NonEquipItems().Count(); ++i) {
      const CharacterItemPtr& item = player->NonEquipItems()[i];
      // A null item and one with no amount left both read as (0, 0). The position stays in the
      // list, so an emptied slot differs from a removed one.
      if (!item || item->amount <= 0) stacks.emplace_back(0, 0);
      else stacks.emplace_back(item->dataId, item->amount);
    }
    return stacks;
  }
  std::vector<Type> Codes() const {
    std::vector<Type> codes;
    for (const auto& m : manager->messages) codes.push_back(m.type);
    return codes;
  }
  int32_t Ore() const { return items.ore->DataId(); }
  int32_t Pelt() const { return items.pelt->DataId(); }
};

TEST_F(PlayerItemRequestsTest, StacksOfOneItemMergeUpToTheirMaximumOtherwiseTheySwap) {
  const BaseItem* ore = items.ore.get();
  const BaseItem* pelt = items.pelt.get();
  struct Case {
    std::string name;
    bool limitSlots;
    std::vector<std::pair<const BaseItem*, int16_t>> stacks;
    int16_t from, to;
    std::vector<std::pair<int32_t, int16_t>> after;
  };
  // Ore stacks hold 10. Moving 7 onto 5 makes 12, so the target gets 10 and 2 stay behind. Moving
  // 3 onto 5 uses up the source: without a slot limit its entry is removed and the list shrinks to
  // one, with a limit the slot stays as an empty one. A full target can take nothing, so the
  // stacks change places.
  const std::vector<Case> cases = {
      {"7 onto 5 fills the target", false, {{ore, 7}, {ore, 5}}, 0, 1, {{Ore(), 2}, {Ore(), 10}}},
      {"5 onto 7 fills the target", false, {{ore, 5}, {ore, 7}}, 1, 0, {{Ore(), 10}, {Ore(), 2}}},
      {"3 onto 5 removes the source", false, {{ore, 3}, {ore, 5}}, 0, 1, {{Ore(), 8}}},
      {"3 onto 5 removes the source, later index", false, {{ore, 5}, {ore, 3}}, 1, 0, {{Ore(), 8}}},
      {"3 onto 5 empties the source slot", true, {{ore, 3}, {ore, 5}}, 0, 1, {{0, 0}, {Ore(), 8}}},
      {"onto a full stack swaps", false, {{ore, 4}, {ore, 10}}, 0, 1, {{Ore(), 10}, {Ore(), 4}}},
      {"different items swap", false, {{ore, 4}, {pelt, 1}}, 0, 1, {{Pelt(), 1}, {Ore(), 4}}},
      {"an index out of range changes nothing", false, {{ore, 4}, {pelt, 1}}, 0, 2, {{Ore(), 4}, {Pelt(), 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Carry(c.limitSlots, 2, c.stacks);
    player->ServerSwapOrMergeItem(c.from, c.to);
    EXPECT_EQ(Stacks(), c.after);
  }
}

TEST_F(PlayerItemRequestsTest, DismantlingGivesTheReturnItemsAndGoldOrChangesNothing) {
  // Each pelt gives 2 ore and 10 gold, so 4 pelts become 8 ore and 40 gold.
  Carry(false, 0, {{items.pelt.get(), 4}});
  player->ServerDismantleItem(0, 4);
  EXPECT_EQ(Stacks(), (std::vector<std::pair<int32_t, int16_t>>{{Ore(), 8}}));
  EXPECT_EQ(player->Gold(), 40);
  EXPECT_TRUE(Codes().empty());

  // Half the stack leaves it in its slot, and the ores have no free slot.
  Carry(true, 2, {{items.pelt.get(), 4}, {items.potion.get(), 10}});
  // The first part left 40 gold, which would hide whether the refused request paid anything.
  player->SetGold(0);
  player->ServerDismantleItem(0, 2);
  EXPECT_EQ(Codes(), std::vector<Type>{Type::CannotCarryAnymore});
  EXPECT_EQ(Stacks(), (std::vector<std::pair<int32_t, int16_t>>{{Pelt(), 4}, {items.potion->DataId(), 10}}));
  EXPECT_EQ(player->Gold(), 0);

  // Bad amounts and items the filter leaves out are ignored without a word.
  manager->messages.clear();
  Carry(false, 0, {{items.pelt.get(), 4}, {items.sword.get(), 1}});
  // The stack holds 4, so 5 asks for more than there is; zero and negative amounts must not get
  // through either.
  for (int16_t amount : {int16_t{0}, int16_t{-1}, int16_t{5}}) player->ServerDismantleItem(0, amount);
  player->ServerDismantleItem(1, 1);
  // The list has two entries, so index 2 is just past its end.
  player->ServerDismantleItem(2, 1);
  EXPECT_EQ(Stacks(), (std::vector<std::pair<int32_t, int16_t>>{{Pelt(), 4}, {items.sword->DataId(), 1}}));
  EXPECT_TRUE(Codes().empty());
}

TEST_F(PlayerItemRequestsTest, DismantleGoldBeyondThePurseIsRefusedAndNothingIsTaken) {
  Carry(false, 0, {{items.pelt.get(), 4}});
  // Leaves room for 15 more gold. Two pelts pay 20 and are refused whole, not paid up to the
  // limit; one pelt pays 10 and fits, ending 5 below the maximum.
  player->SetGold(std::numeric_limits<int32_t>::max() - 15);
  player->ServerDismantleItem(0, 2);
  EXPECT_EQ(player->Gold(), std::numeric_limits<int32_t>::max() - 15);
  EXPECT_EQ(Stacks(), (std::vector<std::pair<int32_t, int16_t>>{{Pelt(), 4}}));
  player->ServerDismantleItem(0, 1);
  EXPECT_EQ(player->Gold(), std::numeric_limits<int32_t>::max() - 5);
}

TEST_F(PlayerItemRequestsTest, DismantlingSeveralTakesEachDistinctStackFromTheHighestIndexDown) {
  const BaseItem* pelt = items.pelt.get();
  const BaseItem* potion = items.potion.get();
  // The potion amounts run from 1 to 7, so a stack taken from a wrong index would show up as a
  // gap.
  Carry(false, 0,
        {{potion, 1},
         {potion, 2},
         {pelt, 1},
         {potion, 3},
         {potion, 4},
         {pelt, 2},
         {potion, 5},
         {potion, 6},
         {potion, 7},
         {pelt, 3}});
  // Index 5 is named twice but counts once. Removing an entry moves the later ones down, so going
  // from 9 to 2 keeps the remaining indexes right, while going upwards would hit potions. The
  // pelts 3 + 2 + 1 make 6, giving 12 ore, split into 10 and 2, and 60 gold.
  player->ServerDismantleItems({2, 5, 5, 9});
  const int32_t p = potion->DataId();
  EXPECT_EQ(Stacks(), (std::vector<std::pair<int32_t, int16_t>>{
                          {p, 1}, {p, 2}, {p, 3}, {p, 4}, {p, 5}, {p, 6}, {p, 7}, {Ore(), 10}, {Ore(), 2}}));
  EXPECT_EQ(player->Gold(), 60);
}

TEST_F(PlayerItemRequestsTest, ItemOperationCodesReachTheOwnerAndRepairingNothingSaysSoOnce) {
  Carry(false, 0, {{items.ore.get(), 1}});
  player->ServerRefineItem(InventoryType::NonEquipItems, 0);
  player->ServerRefineItem(InventoryType::NonEquipItems, 3);  // out of range: silent
  player->ServerRefineItem(InventoryType::StorageItems, 0);   // not a request's inventory: silent
  player->ServerRepairEquipItems();
  // Four requests give two messages: ore cannot be refined, and with nothing to repair the player
  // is told once, not for each place equipment could be in.
  EXPECT_EQ(Codes(), (std::vector<Type>{Type::CannotRefine, Type::CannotRepair}));

  manager->messages.clear();
  // A dead player's requests are dropped without a message, even those that were answered above.
  player->SetCurrentHp(0);
  player->ServerRepairEquipItems();
  player->ServerRefineItem(InventoryType::NonEquipItems, 0);
  EXPECT_TRUE(Codes().empty());
}

TEST_F(PlayerItemRequestsTest, TheServerTakesOneUseOfAnItemPerActionDelay) {
  Carry(false, 0, {{items.potion.get(), 5}});
  player->ServerUseItem(0);
  // Comes with no time passed since the first use, so it is ignored and only one of the 5 potions
  // is gone.
  player->ServerUseItem(0);
  EXPECT_EQ(Stacks(), (std::vector<std::pair<int32_t, int16_t>>{{items.potion->DataId(), 4}}));
  world.Step(BasePlayerCharacterEntity::ACTION_DELAY + 0.01f);
  player->ServerUseItem(0);
  EXPECT_EQ(Stacks(), (std::vector<std::pair<int32_t, int16_t>>{{items.potion->DataId(), 3}}));
}

// A scroll of a skill: the server spends one and plays the skill at the scroll's level, without
// the player knowing the skill; a skill the player cannot afford keeps the scroll.
TEST_F(PlayerItemRequestsTest, ASkillScrollIsSpentOnceItsSkillCanPlay) {
  auto mend = TestSupport::Named<Skill>("Mend");
  mend->consumeMp.baseAmount = 10;
  auto scroll = TestSupport::Named<SkillItem>("MendScroll");
  scroll->maxStack = 5;
  scroll->usingSkill = mend.get();
  scroll->usingSkillLevel = 2;
  // The skill and the scroll are made for this test alone, so they are added to the game data
  // before the player carries the scroll.
  Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{mend.get()});
  Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{scroll.get()});
  Carry(false, 0, {{scroll.get(), 3}});
  const auto scrolls = [&](int16_t n) { return std::vector<std::pair<int32_t, int16_t>>{{scroll->DataId(), n}}; };

  player->SetCurrentMp(5);  // the skill costs 10
  player->ServerUseSkillItem(0, false);
  EXPECT_EQ(Stacks(), scrolls(3));
  EXPECT_FALSE(player->isAttackingOrUsingSkill);

  player->SetCurrentMp(50);
  // Lets the delay run out, so the next request cannot be dropped merely for following the refused
  // one too soon.
  world.Step(BasePlayerCharacterEntity::ACTION_DELAY + 0.01f);
  player->ServerUseSkillItemWithAimPosition(0, false, {1, 0, 2});
  EXPECT_EQ(Stacks(), scrolls(2));
  EXPECT_TRUE(player->isAttackingOrUsingSkill);
  // Cleared by hand so that the running skill is not what stops the next request; only the delay
  // is left to do so.
  player->isAttackingOrUsingSkill = false;
  player->ServerUseSkillItem(0, false);  // within the action delay
  EXPECT_EQ(Stacks(), scrolls(2));
}

}  // namespace
