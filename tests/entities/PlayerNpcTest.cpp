/*
 * Tests what a player can do with an NPC: open its dialog, buy and sell in its shop, and accept,
 * advance, complete or abandon its quests. A test sets the bag with Carry, opens a dialog with
 * Talk, then picks a menu entry with Menu or calls a shop request on the host. Results are read
 * from the player's state and from the recorded notices, rewards and messages heard by the owner,
 * which pile up until ClearRecords. The server checks the player again at each request, so an open
 * dialog alone does not make the next request succeed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterQuest.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/Quest.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/PlayerTradeKit.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/npc/NpcEntityKinds.h"
#include "support/NamedRecord.h"

namespace {

using PlayerTest::TwoPlayerWorlds;
using Varkendel::BasePlayerCharacterEntity;
using Varkendel::DealingState;
using Varkendel::GameNpcEntity;
using Varkendel::PackedObjectId;
using Strings = std::vector<std::string>;

// A and B of the player worlds, and on the host an NPC two steps from A with a shop, a kill quest
// and a repeatable collect quest; which dialog it starts with is the test's to choose.
class PlayerNpcTest : public ::testing::Test, public TwoPlayerWorlds {
 public:
  std::unique_ptr<MonsterCharacter> wolf = TestSupport::Named<MonsterCharacter>("Wolf");
  std::unique_ptr<MonsterCharacter> bear = TestSupport::Named<MonsterCharacter>("Bear");
  std::unique_ptr<Quest> wolfHunt = TestSupport::Named<Quest>("WolfHunt");
  std::unique_ptr<Quest> pelts = TestSupport::Named<Quest>("Pelts");
  std::unique_ptr<NpcDialog> shop = TestSupport::Named<NpcDialog>("Shop");
  std::unique_ptr<NpcDialog> hunt = TestSupport::Named<NpcDialog>("Hunt");
  std::unique_ptr<NpcDialog> collect = TestSupport::Named<NpcDialog>("Collect");
  GameNpcEntity* npc = nullptr;
  uint32_t npcId = 0;

  void SetUp() override {
    ASSERT_TRUE(Start());
    Varkendel::RegisterNpcEntityKinds();
    items.pelt->sellPrice = 7;
    shop->type = NpcDialogType::Shop;
    // The second price is there for the overflow case: three of them come to 3000000000, more than
    // a 32-bit gold amount can hold.
    shop->sellItems = {NpcSellItem{items.potion.get(), 20}, NpcSellItem{items.ore.get(), 1000000000}};
    QuestTask kill;
    kill.taskType = QuestTaskType::KillMonster;
    kill.monsterCharacterAmount = MonsterCharacterAmount{wolf.get(), 2};
    wolfHunt->tasks = {kill};
    wolfHunt->rewardExp = 10;
    wolfHunt->rewardGold = 5;
    wolfHunt->rewardItems = {ItemAmount{items.potion.get(), 1}};
    QuestTask gather;
    gather.taskType = QuestTaskType::CollectItem;
    gather.itemAmount = ItemAmount{items.pelt.get(), 3};
    pelts->tasks = {gather};
    pelts->rewardGold = 7;
    pelts->canRepeat = true;
    hunt->type = NpcDialogType::Quest;
    hunt->quest = wolfHunt.get();
    collect->type = NpcDialogType::Quest;
    collect->quest = pelts.get();
    OnHost([&] {
      Varkendel::GameInstance::AddQuests(std::vector<Quest*>{wolfHunt.get(), pelts.get()});
      Engine::GameObject* go = Engine::GameObject::Create(worlds.host.world, "Trader");
      // The object stays inactive while its id, components and position are put in place, so it
      // becomes active as a finished NPC and is spawned only after that.
      go->SetActive(false);
      go->AddComponent<Engine::NetworkIdentity>()->SetSceneId(41);
      npc = go->AddComponent<GameNpcEntity>();
      go->AddComponent<Engine::BoxCollider>();  // a unit cube, the body the reach must meet
      go->GetTransform().SetPosition({2, 0, 0});
      go->SetActive(true);
      ASSERT_TRUE(worlds.host.manager->Spawn(*go));
      npcId = npc->ObjectId();
    });
    // Lets the spawn reach the clients before a test begins.
    Settle();
  }
  // A starts talking to the NPC whose start dialog is `dialog`.
  void Talk(NpcDialog* dialog) {
    OnHost([&] {
      // Changed before the player activates the NPC, as the start dialog decides what the talk
      // opens with.
      npc->SetStartDialog(dialog);
      a->ServerNpcActivate(PackedObjectId{npcId});
    });
  }
  void Menu(uint8_t index) {
    OnHost([&] { a->ServerSelectNpcDialogMenu(index); });
  }
  // The form in which a shown dialog is recorded for the owner; a conversation that ends is
  // recorded with 0 in place of the id.
  std::string DialogShown(const NpcDialog& dialog) const { return "npc dialog " + std::to_string(dialog.DataId()); }
  // The quest entries as "<quest> <kills of the wolf> <complete>".
  Strings QuestEntries() const {
    Strings out;
    for (size_t i = 0; i < a->Quests().Count(); ++i) {
      const CharacterQuestPtr& q = a->Quests().At(i);
      out.push_back(q->GetQuest()->Id() + " " + std::to_string(q->CountKillMonster(wolf->DataId())) +
                    (q->isComplete ? " done" : ""));
    }
    return out;
  }
};

TEST_F(PlayerNpcTest, TalkingOpensTheStartDialogOnTheOwnerWithinReachOnly) {
  // The reach is an overlap around the player of the conversation distance (3) and the look-up
  // buffer (1) that must meet the NPC's body, a box a unit wide at x = 2: its faces at 1.5 and
  // 2.5 count, not its middle.
  struct Reach {
    float x;
    bool talks;
  };
  // The reach is 4 to each side. From 6.4 it extends to 2.4, inside the face at 2.5; from 6.6 it
  // ends at 2.6 and misses. On the other side -2.4 reaches 1.6, past the face at 1.5, while -2.6
  // stops at 1.4.
  for (const Reach& c : {Reach{6.4f, true}, Reach{6.6f, false}, Reach{-2.4f, true}, Reach{-2.6f, false}}) {
    SCOPED_TRACE(c.x);
    ClearRecords();
    OnHost([&] {
      // Without this the dialog of the previous case could still be open and pass for the result
      // of this one.
      a->EndNpcConversation();
      a->GetTransform().SetPosition({c.x, 0, 0});
    });
    Talk(shop.get());
    Settle();
    EXPECT_EQ(Notices(), c.talks ? Strings{} : Strings{"A 24"});
    EXPECT_EQ(a->CurrentNpcDialog(), c.talks ? shop.get() : nullptr);
  }
  ClearRecords();
  OnHost([&] {
    a->EndNpcConversation();
    a->GetTransform().SetPosition({0, 0, 0});
  });
  Talk(shop.get());
  Settle();
  EXPECT_EQ(a->CurrentNpcDialog(), shop.get());
  EXPECT_EQ(aHeard, Strings{DialogShown(*shop)});
  // Through the owner's own request, as the controller sends it.
  ClearRecords();
  OnOwner([&] { EXPECT_TRUE(aOwner->CallServerNpcActivate(npcId)); });
  Settle();
  EXPECT_EQ(aHeard, Strings{DialogShown(*shop)});

  // Nothing while trading: no dialog, no notice.
  ClearRecords();
  OnHost([&] {
    a->EndNpcConversation();
    a->SetDealingState(DealingState::Dealing);
  });
  Talk(shop.get());
  Settle();
  EXPECT_EQ(a->CurrentNpcDialog(), nullptr);
  EXPECT_TRUE(Notices().empty());
  // The change of trade state is all the owner hears, so no dialog was opened behind the trade.
  EXPECT_EQ(aHeard, Strings{"state 1"});
}

TEST_F(PlayerNpcTest, TheShopSellsForGoldThatIsThereAndRoomThatIsThere) {
  struct Case {
    std::string name;
    int32_t gold;
    bool fullInventory;
    int16_t index, amount;
    Strings notices;
    int32_t goldAfter;
    Strings carriedAfter;
  };
  // Two potions at 20 cost 40, so 100 gold leaves 60 and 30 is not enough. Three of the second
  // entry cost more than any purse can hold, so even the largest amount of gold must be refused
  // and the total must not wrap around to a small or negative price. An unknown entry or an amount
  // of zero is dropped without a notice.
  const std::vector<Case> cases = {
      {"two potions bought", 100, false, 0, 2, {}, 60, {"Pelt 4", "Potion 2"}},
      {"not enough gold", 30, false, 0, 2, {"A 5"}, 30, {"Pelt 4"}},
      {"no room", 100, true, 0, 2, {"A 7"}, 100, {"Pelt 4"}},
      {"a total past what gold holds",
       std::numeric_limits<int32_t>::max(),
       false,
       1,
       3,
       {"A 5"},
       std::numeric_limits<int32_t>::max(),
       {"Pelt 4"}},
      {"no such entry", 100, false, 2, 1, {}, 100, {"Pelt 4"}},
      {"an amount below one", 100, false, 0, 0, {}, 100, {"Pelt 4"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // With the limit on there is a single slot, and the pelts carried below fill it.
    OnHost([&] { PlayerTest::ConfigureInstance(*worlds.host.gameInstance, rule, test.fullInventory, 1); });
    Carry(*a, {{items.pelt.get(), 4}});
    OnHost([&] { a->SetGold(test.gold); });
    Talk(shop.get());
    OnHost([&] { a->ServerBuyNpcItem(test.index, test.amount); });
    EXPECT_EQ(Notices(), test.notices);
    EXPECT_EQ(a->Gold(), test.goldAfter);
    EXPECT_EQ(Carried(*a), test.carriedAfter);
    // Only a purchase that went through changes the gold, so only that case expects a reward
    // message.
    EXPECT_EQ(Rewards(), test.notices.empty() && test.goldAfter != test.gold ? Strings{"A item Potion 2"} : Strings{});
    ClearRecords();
  }
}

// A shop entry whose item the game data does not know cannot go into the inventory: nothing is
// paid for it, and the player hears that it could not be carried.
TEST_F(PlayerNpcTest, TheShopTakesThePaymentOnlyAfterTheItemsAreIn) {
  auto relic = TestSupport::Named<JunkItem>("Relic");  // in no registry
  shop->sellItems.push_back(NpcSellItem{relic.get(), 10});
  Carry(*a, {{items.pelt.get(), 4}});
  OnHost([&] { a->SetGold(100); });
  Talk(shop.get());
  // The relic is the third entry. Three cost 30 of the 100 gold, so money is no obstacle and the
  // refusal comes from the item alone.
  OnHost([&] { a->ServerBuyNpcItem(2, 3); });
  EXPECT_EQ(a->Gold(), 100);
  EXPECT_EQ(Carried(*a), Strings{"Pelt 4"});
  EXPECT_EQ(Notices(), Strings{"A 7"});
  EXPECT_TRUE(Rewards().empty());
  ClearRecords();
  OnHost([&] { a->ServerBuyNpcItem(0, 1); });
  EXPECT_EQ(a->Gold(), 80) << "a known item is sold as ever";
  EXPECT_EQ(Carried(*a), (Strings{"Pelt 4", "Potion 1"}));
}

TEST_F(PlayerNpcTest, SellingPaysByTheRuleForOneStackOrSeveralAndOnlyInAShop) {
  Carry(*a, {{items.pelt.get(), 4}, {items.potion.get(), 3}, {items.pelt.get(), 2}});
  OnHost([&] { a->SetGold(0); });
  Talk(hunt.get());
  OnHost([&] { a->ServerSellItem(0, 1); });
  // The talk is open and the item is there, but the open dialog is not a shop.
  EXPECT_EQ(a->Gold(), 0);  // a quest dialog buys nothing
  Talk(shop.get());
  OnHost([&] {
    a->ServerSellItem(0, 5);  // more than the stack: nothing
    a->ServerSellItem(0, 0);
    // Three pelts at 7 pay 21 and leave 1 in the stack.
    a->ServerSellItem(0, 3);
  });
  EXPECT_EQ(a->Gold(), 21);
  EXPECT_EQ(Carried(*a), (Strings{"Pelt 1", "Potion 3", "Pelt 2"}));
  // Sells whole stacks: 2 pelts at index 2 and the last 1 at index 0. The repeated 2 counts once
  // and 9 is past the end, so 3 pelts at 7 add 21 to the 21 already there.
  OnHost([&] { a->ServerSellItems({2, 0, 2, 9}); });
  EXPECT_EQ(a->Gold(), 42);
  EXPECT_EQ(Carried(*a), Strings{"Potion 3"});
  EXPECT_TRUE(Notices().empty());
}

// The shop and every menu choice check the player again: still within reach of the NPC (with the
// correction distance), able to act and not trading; a sale gold cannot hold is refused whole.
TEST_F(PlayerNpcTest, AShopIsClosedToAPlayerWhoWalkedAwayTradesOrWouldOverflowItsGold) {
  struct Case {
    std::string name;
    // Runs after the shop has been opened, so a refusal must come from the check made at the sale
    // and not from the one made when talking.
    std::function<void(PlayerNpcTest&)> before;
    int32_t gold;
  };
  const std::vector<Case> cases = {
      {"walked past the reach",
       [](PlayerNpcTest& t) {
         // The NPC's near face at 1.5 is now 5.5 away, too far even with the correction distance
         // added.
         t.a->GetTransform().SetPosition({-4, 0, 0});
       },
       100},
      {"trading", [](PlayerNpcTest& t) { t.a->SetDealingState(DealingState::Dealing); }, 100},
      {"dead", [](PlayerNpcTest& t) { t.a->SetCurrentHp(0); }, 100},
      {"gold would overflow", [](PlayerNpcTest&) {}, std::numeric_limits<int32_t>::max() - 10},
      {"the NPC is gone",
       [](PlayerNpcTest& t) {
         t.worlds.host.manager->NetworkDestroy(*t.npc->Identity());
         // The step completes the removal, so the sale meets a dialog whose NPC no longer exists.
         t.worlds.clock.Step();
       },
       100},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Carry(*a, {{items.pelt.get(), 4}});
    OnHost([&] { a->SetGold(test.gold); });
    Talk(shop.get());
    ASSERT_EQ(a->CurrentNpcDialog(), shop.get());
    OnHost([&] {
      test.before(*this);
      // In the overflow case the purse has room for 10 more gold; these 2 pelts would pay 14 and
      // the whole stack 28, so neither sale may go through, not even in part.
      a->ServerSellItem(0, 2);
      a->ServerSellItems({0});
      // Left out of the overflow case, where the player can well afford a potion and the purchase
      // would rightly change its gold.
      if (test.gold == 100) a->ServerBuyNpcItem(0, 1);
    });
    EXPECT_EQ(a->Gold(), test.gold);
    EXPECT_EQ(Carried(*a), Strings{"Pelt 4"});
    EXPECT_TRUE(Rewards().empty());
    // The remaining steps prepare for another talk with the NPC, which is gone. This case
    // therefore has to stay last in the list.
    if (test.name == "the NPC is gone") break;
    // Undoes whatever the case did to the player, so the next one can open the shop again.
    OnHost([&] {
      a->GetTransform().SetPosition({0, 0, 0});
      a->SetDealingState(DealingState::None);
      a->SetCurrentHp(100);
    });
    ClearRecords();
  }
}

TEST_F(PlayerNpcTest, AMenuChoiceFromAfarRunsNoActionAndNeitherDoesOneWhileTrading) {
  Talk(hunt.get());
  // The talk was opened within reach and the player moves only afterwards, so this tests the check
  // made at the menu choice.
  OnHost([&] { a->GetTransform().SetPosition({-4, 0, 0}); });
  Menu(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
  EXPECT_TRUE(QuestEntries().empty());
  EXPECT_EQ(Notices(), Strings{"A 24"});
  OnHost([&] {
    a->GetTransform().SetPosition({0, 0, 0});
    a->SetDealingState(DealingState::Dealing);
  });
  Menu(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
  EXPECT_TRUE(QuestEntries().empty());
  OnHost([&] { a->SetDealingState(DealingState::None); });
  // Accepted without talking again: the two refused choices left the conversation open.
  Menu(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
  EXPECT_EQ(QuestEntries(), Strings{"WolfHunt 0"});
}

TEST_F(PlayerNpcTest, AKillQuestIsAcceptedAdvancedByKillsAndCompletedWithItsRewardsOnce) {
  Talk(hunt.get());
  Menu(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
  Settle();
  EXPECT_EQ(QuestEntries(), Strings{"WolfHunt 0"});
  EXPECT_EQ(aHeard, (Strings{DialogShown(*hunt), "npc dialog 0"}));  // no accepted dialog: the talk ends
  EXPECT_EQ(a->CurrentNpcDialog(), nullptr);
  // Completing before the kills are in does nothing.
  Talk(hunt.get());
  // Accepting ended the talk, so it was opened anew above; a menu choice needs an open dialog.
  Menu(NpcDialog::QUEST_COMPLETE_MENU_INDEX);
  EXPECT_EQ(QuestEntries(), Strings{"WolfHunt 0"});

  int questOperations = 0;
  OnHost([&] {
    // Counts changes to the quest list, so a kill no quest asks for can be shown to cause no
    // update at all, not just no progress.
    a->onQuestsOperation.Add([&](Engine::SyncListOp, int32_t) { ++questOperations; });
    a->OnKillMonster(bear->DataId());  // no quest needs bears
  });
  Settle();
  EXPECT_EQ(questOperations, 0);
  EXPECT_EQ(QuestEntries(), Strings{"WolfHunt 0"});
  OnHost([&] {
    a->OnKillMonster(wolf->DataId());
    a->OnKillMonster(wolf->DataId());
  });
  EXPECT_EQ(QuestEntries(), Strings{"WolfHunt 2"});
  Settle();
  // Checked with ASSERT because the next line reads the first entry.
  ASSERT_EQ(aOwner->Quests().Count(), 1u);  // the owner sees the progress
  EXPECT_EQ(aOwner->Quests().At(0)->CountKillMonster(wolf->DataId()), 2);

  // Starting from 0 makes the gold afterwards equal to the quest's reward.
  OnHost([&] { a->SetGold(0); });
  Talk(hunt.get());
  Menu(NpcDialog::QUEST_COMPLETE_MENU_INDEX);
  EXPECT_EQ(QuestEntries(), Strings{"WolfHunt 2 done"});
  // The order counts here: the item is given first, then the experience, then the gold.
  EXPECT_EQ(Rewards(), (Strings{"A item Potion 1", "A exp 10", "A gold 5"}));
  EXPECT_EQ(a->Gold(), 5);
  EXPECT_EQ(Carried(*a), Strings{"Potion 1"});
  // Done for good: neither abandoned nor completed again, nor accepted anew.
  ClearRecords();
  Talk(hunt.get());
  Menu(NpcDialog::QUEST_ABANDON_MENU_INDEX);
  Talk(hunt.get());
  Menu(NpcDialog::QUEST_COMPLETE_MENU_INDEX);
  Talk(hunt.get());
  Menu(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
  EXPECT_EQ(QuestEntries(), Strings{"WolfHunt 2 done"});
  EXPECT_TRUE(Rewards().empty());
}

TEST_F(PlayerNpcTest, ARepeatableCollectQuestTakesTheItemsAndCanBeTakenAgain) {
  // One short of the 3 pelts the quest wants.
  Carry(*a, {{items.pelt.get(), 2}});
  Talk(collect.get());
  Menu(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
  Talk(collect.get());
  Menu(NpcDialog::QUEST_COMPLETE_MENU_INDEX);
  EXPECT_EQ(QuestEntries(), Strings{"Pelts 0"});  // two of three pelts: not done
  Carry(*a, {{items.pelt.get(), 5}, {items.potion.get(), 1}});
  Talk(collect.get());
  Menu(NpcDialog::QUEST_COMPLETE_MENU_INDEX);
  // A repeatable quest leaves the list once completed, where a single one stays as done. That is
  // what lets it be accepted again below.
  EXPECT_TRUE(QuestEntries().empty());
  // Only the 3 pelts asked for are taken from the 5.
  EXPECT_EQ(Carried(*a), (Strings{"Pelt 2", "Potion 1"}));
  EXPECT_EQ(Rewards(), Strings{"A gold 7"});
  Talk(collect.get());
  Menu(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
  EXPECT_EQ(QuestEntries(), Strings{"Pelts 0"});
  // An unfinished quest may be abandoned.
  Talk(collect.get());
  Menu(NpcDialog::QUEST_ABANDON_MENU_INDEX);
  EXPECT_TRUE(QuestEntries().empty());
}

TEST_F(PlayerNpcTest, QuestRewardsThatWouldNotFitKeepTheQuestOpenAndTheItems) {
  // One slot in all, which the pelts fill, so the potion among the rewards has nowhere to go.
  OnHost([&] { PlayerTest::ConfigureInstance(*worlds.host.gameInstance, rule, true, 1); });
  Carry(*a, {{items.pelt.get(), 4}});
  Talk(hunt.get());
  Menu(NpcDialog::QUEST_ACCEPT_MENU_INDEX);
  OnHost([&] {
    a->OnKillMonster(wolf->DataId());
    a->OnKillMonster(wolf->DataId());
  });
  Talk(hunt.get());
  Menu(NpcDialog::QUEST_COMPLETE_MENU_INDEX);
  EXPECT_EQ(Notices(), Strings{"A 7"});
  // Both kills still count and the quest is not marked done, so the player can make room and try
  // again. No experience or gold was paid in part either.
  EXPECT_EQ(QuestEntries(), Strings{"WolfHunt 2"});
  EXPECT_TRUE(Rewards().empty());
  EXPECT_EQ(Carried(*a), Strings{"Pelt 4"});
}

}  // namespace
