/*
 * Plays an NPC conversation against a small dialog graph and checks where each choice leads and
 * what it does to the player. The fixture links the pages, the conversation object tracks the
 * current one, and the test user both records the actions it is asked to run and changes the
 * character data that later pages are rendered from. Some tests go through the conversation, which
 * also checks the distance to the NPC; others call a dialog's GetNextDialog directly and so test
 * the page alone. A null next dialog means the conversation ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "data/items/ItemOperationsFixture.h"
#include "data/world/NpcDialogTestUser.h"
#include "definitions/world/Faction.h"
#include "definitions/world/MapInfo.h"
#include "definitions/world/NpcConversation.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/NpcDialogGraph.h"
#include "definitions/world/NpcDialogRendering.h"
#include "definitions/world/Quest.h"
#include "engine/core/Log.h"

namespace NpcDialogTesting {
namespace {

using Code = GameMessage::Type;
using ItemOpsTesting::Named;

// A smith's conversation: a greeting whose menus lead to a quest, a craft, a warp, the player's
// storage and a good-bye, each with its outcome pages.
class NpcDialogBehaviourTest : public ItemOpsTesting::ItemOperationsTest {
 protected:
  std::unique_ptr<Quest> oreQuest = Named<Quest>("OreQuest");
  std::unique_ptr<Faction> guild = Named<Faction>("SmithGuild");
  std::unique_ptr<MapInfo> harbour = Named<MapInfo>("Harbour");
  std::unique_ptr<NpcDialogGraph> graph = Named<NpcDialogGraph>("Smith");
  // Must stay above the dialog pointers: their initializers call Dialog, which pushes into this
  // vector, and members are initialized in the order they are declared.
  std::vector<std::unique_ptr<NpcDialog>> dialogs;

  NpcDialog* greeting = Dialog("Greeting", NpcDialogType::Normal);
  NpcDialog* questDialog = Dialog("QuestOffer", NpcDialogType::Quest);
  NpcDialog* accepted = Dialog("Accepted", NpcDialogType::Normal);
  NpcDialog* abandoned = Dialog("Abandoned", NpcDialogType::Normal);
  NpcDialog* completed = Dialog("Completed", NpcDialogType::Normal);
  NpcDialog* craft = Dialog("Craft", NpcDialogType::CraftItem);
  NpcDialog* craftDone = Dialog("CraftDone", NpcDialogType::Normal);
  NpcDialog* craftFull = Dialog("CraftFull", NpcDialogType::Normal);
  NpcDialog* craftNotMet = Dialog("CraftNotMet", NpcDialogType::Normal);
  NpcDialog* warp = Dialog("Warp", NpcDialogType::Warp);
  NpcDialog* storage = Dialog("Storage", NpcDialogType::PlayerStorage);

  // Shares the fixture's character data, so a quest the user accepts shows up in data.quests and
  // in the next rendering.
  TestDialogUser user{data};
  TestNpc npc;
  NpcConversation conversation;
  NpcDialogWindowInfo window;

  // The returned pointer stays good while the vector grows, since growth moves the owning pointers
  // and not the dialogs.
  NpcDialog* Dialog(const std::string& name, NpcDialogType type) {
    dialogs.push_back(Named<NpcDialog>(name));
    dialogs.back()->type = type;
    return dialogs.back().get();
  }

  void SetUp() override {
    ItemOperationsTest::SetUp();
    QuestTask collectOre;
    collectOre.taskType = QuestTaskType::CollectItem;
    // Two ore finish the quest, while the craft below needs three. The scripted test relies on
    // both numbers.
    collectOre.itemAmount = ItemAmount{ore.get(), 2};
    oreQuest->tasks = {collectOre};
    Varkendel::GameInstance::AddQuests(std::vector<Quest*>{oreQuest.get()});

    auto menu = [](const std::string& title, BaseNpcDialog* target) {
      NpcDialogMenu m;
      m.title = title;
      m.dialog = target;
      return m;
    };
    // The position in this list is the index a choice passes: 0 Work, 1 Craft, 2 Travel, 3
    // Storage, 4 Bye. Hiding a menu does not renumber the others.
    greeting->menus = {menu("Work", questDialog), menu("Craft", craft), menu("Travel", warp), menu("Storage", storage),
                       menu("Bye", greeting)};
    // Work needs level 2, so a character below that level does not see it.
    greeting->menus[0].showConditions = {{NpcDialogConditionType::LevelMoreThanOrEqual, nullptr, nullptr, 2, {}}};
    // Bye has a target as well as the close flag, which lets a test show that the flag wins.
    greeting->menus[4].isCloseMenu = true;
    for (NpcDialog* page : {accepted, abandoned, completed, craftDone, craftFull, craftNotMet})
      page->menus = {menu("Back", greeting)};

    questDialog->quest = oreQuest.get();
    questDialog->questAcceptedDialog = accepted;
    questDialog->questAbandonedDialog = abandoned;
    questDialog->questCompletedDialog = completed;
    questDialog->questDeclinedDialog = greeting;

    craft->itemCraft.craftingItem = shield.get();
    craft->itemCraft.amount = 1;
    craft->itemCraft.craftRequirements = {ItemAmount{ore.get(), 3}};
    craft->itemCraft.requireGold = 100;
    craft->craftDoneDialog = craftDone;
    craft->craftItemWillOverwhelmingDialog = craftFull;
    craft->craftNotMeetRequirementsDialog = craftNotMet;
    craft->craftCancelDialog = greeting;

    warp->warpMap = harbour.get();
    warp->warpPortalType = WarpPortalType::EnterInstance;
    warp->warpPosition = Engine::Vector3(4, 0, -2);
    warp->warpCancelDialog = greeting;
    storage->storageCancelDialog = greeting;

    // Nodes follow the order of creation, so the greeting is node 0, which matches the id made
    // from "Smith 0" in the scripted test. Adding a dialog before it would shift that.
    for (const auto& dialog : dialogs) graph->nodes.push_back(dialog.get());
    graph->GetDialogs();

    window.messageQuestAccept = "Accept";
    window.messageQuestDecline = "Decline";
    window.messageQuestAbandon = "Abandon";
    window.messageQuestComplete = "Complete";
    window.messageCraftItemConfirm = "Make it";
    window.messageCraftItemCancel = "Not now";
    window.messageWarpConfirm = "Go";
    window.messageWarpCancel = "Stay";
    window.messagePlayerStorageConfirm = "Open";
    window.messagePlayerStorageCancel = "Close";

    // Starting a talk reaches 3 units, and choosing a menu reaches 3 + 1 = 4. The user starts 2
    // units away, inside both.
    gameInstance->conversationDistance = 3;
    gameInstance->correctionDistance = 1;
    npc.startDialog = greeting;
    npc.position = Engine::Vector3(0, 0, 0);
    user.position = Engine::Vector3(2, 0, 0);
  }

  // Titles of the visible menus only, as rendered for the character's present state.
  std::vector<std::string> MenuTitles(const BaseNpcDialog& dialog) const {
    std::vector<std::string> titles;
    for (const NpcDialogMenuAction& action : dialog.RenderUI(data, window).menuActions) titles.push_back(action.title);
    return titles;
  }

  // Chooses a menu and expects the conversation to arrive at `expected` (null: it ended).
  void Choose(uint8_t menuIndex, const BaseNpcDialog* expected) {
    // Starts from a code no choice here should give, so None afterwards proves that SelectMenu
    // wrote it. A failed ASSERT leaves only this helper, and the calling test goes on.
    Code code = Code::NotEnoughGold;
    ASSERT_TRUE(conversation.SelectMenu(user, &npc, menuIndex, code));
    EXPECT_EQ(code, Code::None);
    EXPECT_EQ(conversation.CurrentDialog(), expected);
  }
};

// One long session in which each step depends on the state left by the one before: level, quest
// list, ore, gold and current page. Moving or removing a step changes what the later ones see.
TEST_F(NpcDialogBehaviourTest, ScriptedConversationThroughTheGraph) {
  Code code = Code::None;
  ASSERT_TRUE(conversation.Activate(user, npc, code));
  EXPECT_EQ(conversation.CurrentDialogDataId(), BaseNpcDialog::MakeDataId("Smith 0"));

  // A level 1 character is not offered work.
  EXPECT_EQ(MenuTitles(*greeting), (std::vector<std::string>{"Craft", "Travel", "Storage", "Bye"}));
  // Choosing the hidden menu anyway ends the conversation.
  Choose(0, nullptr);
  // The refused choice closed the page, so the talk has to be started again before the next one.
  ASSERT_TRUE(conversation.Activate(user, npc, code));

  data.level = 2;
  const NpcDialogRendering rendering = greeting->RenderUI(data, window);
  // At level 2 all five menus pass, so each one's place in the rendering equals its index.
  ASSERT_EQ(rendering.menuActions.size(), 5u);
  EXPECT_EQ(rendering.menuActions[0], (NpcDialogMenuAction{"Work", 0}));
  EXPECT_EQ(rendering.menuActions[4], (NpcDialogMenuAction{"Bye", 4}));
  EXPECT_TRUE(rendering.showMenuRoot);

  // Offer: a fresh entry, not yet the character's.
  Choose(0, questDialog);
  NpcDialogRendering offer = questDialog->RenderUI(data, window);
  EXPECT_TRUE(offer.showQuestPanel);
  ASSERT_NE(offer.questEntry, nullptr);
  // -1 marks an entry that is not in the character's quest list. Once the quest is accepted, the
  // same page reports index 0 and points at the character's own entry.
  EXPECT_EQ(offer.questIndex, -1);
  EXPECT_EQ(offer.menuActions, (std::vector<NpcDialogMenuAction>{{"Accept", 0}, {"Decline", 1}}));

  Choose(NpcDialog::QUEST_ACCEPT_MENU_INDEX, accepted);
  ASSERT_EQ(data.quests.Count(), 1u);
  EXPECT_EQ(data.quests.At(0)->dataId, oreQuest->DataId());

  // Taken but not done: it can only be abandoned.
  Choose(0, greeting);
  Choose(0, questDialog);
  offer = questDialog->RenderUI(data, window);
  EXPECT_EQ(offer.questIndex, 0);
  EXPECT_EQ(offer.questEntry, data.quests.At(0));
  // Quest buttons keep fixed numbers whatever is shown: accept 0, decline 1, abandon 2, complete
  // 3. Abandon stands alone here and still carries 2.
  EXPECT_EQ(offer.menuActions, (std::vector<NpcDialogMenuAction>{{"Abandon", 2}}));
  Choose(NpcDialog::QUEST_ABANDON_MENU_INDEX, abandoned);
  // Abandoning removes the entry outright, which is why the quest can be offered and accepted
  // again below.
  EXPECT_EQ(data.quests.Count(), 0u);

  // Take it again, bring the ore, complete it.
  Choose(0, greeting);
  Choose(0, questDialog);
  Choose(NpcDialog::QUEST_ACCEPT_MENU_INDEX, accepted);
  // Carrying the two ore is enough to finish the task; the next rendering offers Complete where it
  // offered Abandon before.
  Carry(*ore, 2);
  Choose(0, greeting);
  Choose(0, questDialog);
  EXPECT_EQ(questDialog->RenderUI(data, window).menuActions, (std::vector<NpcDialogMenuAction>{{"Complete", 3}}));
  Choose(NpcDialog::QUEST_COMPLETE_MENU_INDEX, completed);
  // A completed quest stays in the list with its flag set, unlike an abandoned one.
  EXPECT_TRUE(data.quests.At(0)->isComplete);
  // A completed quest's offer is no longer reachable from the greeting.
  Choose(0, greeting);
  // Work's own condition still passes at level 2, so the menu is hidden because of the quest
  // behind its target and not because of showConditions.
  EXPECT_EQ(MenuTitles(*greeting), (std::vector<std::string>{"Craft", "Travel", "Storage", "Bye"}));

  // Craft: three ore and 100 gold make a shield.
  Carry(*ore, 1);
  // Completing the quest left the two ore in the bag, so one more makes the three the craft needs,
  // and the count drops to zero afterwards.
  Choose(1, craft);
  // The rendering points into the dialog itself, so it must not be used after the dialog is gone.
  EXPECT_EQ(craft->RenderUI(data, window).itemCraft, &craft->itemCraft);
  Choose(NpcDialog::CONFIRM_MENU_INDEX, craftDone);
  EXPECT_EQ(Count(*shield), 1);
  EXPECT_EQ(Count(*ore), 0);
  // 1000 gold at the start less the 100 for the craft.
  EXPECT_EQ(data.gold, 900);

  // Storage opens the player's own and ends the page; warp moves the player and ends too.
  Choose(0, greeting);
  Choose(3, storage);
  Choose(NpcDialog::CONFIRM_MENU_INDEX, nullptr);
  ASSERT_TRUE(conversation.Activate(user, npc, code));
  Choose(2, warp);
  // Cancelling goes back to the greeting and runs nothing, so the action list below holds a single
  // WarpCharacter for two visits to the page.
  Choose(NpcDialog::CANCEL_MENU_INDEX, greeting);
  Choose(2, warp);
  Choose(NpcDialog::CONFIRM_MENU_INDEX, nullptr);
  EXPECT_EQ(user.warpMap, "Harbour");
  EXPECT_EQ(user.warpType, WarpPortalType::EnterInstance);
  EXPECT_EQ(user.warpPosition, Engine::Vector3(4, 0, -2));

  // The order matters as well as the content. Crafting leaves no entry here, so it is checked
  // through the item counts and the gold instead.
  EXPECT_EQ(user.actions, (std::vector<std::string>{"AcceptQuest", "AbandonQuest", "AcceptQuest", "CompleteQuest",
                                                    "OpenStorage Player", "WarpCharacter"}));
}

TEST_F(NpcDialogBehaviourTest, ConditionsByType) {
  auto questDone = std::make_unique<Quest>();  // never taken
  questDone->SetName("Unseen");
  Varkendel::GameInstance::AddQuests(std::vector<Quest*>{questDone.get()});
  data.level = 5;
  data.factionId = guild->DataId();
  user.AcceptQuest(oreQuest->DataId());  // taken, tasks not done
  // The fixture's 1000 gold just meets this bound, and the drop to 10 further down fails it.
  NpcDialogConditionData::Bind("IsRich", [](const IPlayerCharacterData& c) { return c.Gold() >= 1000; });

  using T = NpcDialogConditionType;
  struct Case {
    T type;
    Quest* quest;
    int32_t level;
    Faction* faction;
    const char* method;
    bool expected;
  };
  Faction stranger;
  stranger.SetName("Strangers");
  // Level cases sit on both sides of the character's level 5: at least 5 passes and 6 fails, at
  // most 5 passes and 4 fails. A missing faction never matches, a method name that was not bound
  // fails, and an unknown type passes.
  const Case cases[] = {
      {T::LevelMoreThanOrEqual, nullptr, 5, nullptr, "", true},
      {T::LevelMoreThanOrEqual, nullptr, 6, nullptr, "", false},
      {T::LevelLessThanOrEqual, nullptr, 5, nullptr, "", true},
      {T::LevelLessThanOrEqual, nullptr, 4, nullptr, "", false},
      {T::QuestNotStarted, questDone.get(), 0, nullptr, "", true},
      {T::QuestNotStarted, nullptr, 0, nullptr, "", true},
      {T::QuestNotStarted, oreQuest.get(), 0, nullptr, "", false},
      // Never taken still counts as ongoing; done and completed need the quest.
      {T::QuestOngoing, questDone.get(), 0, nullptr, "", true},
      {T::QuestOngoing, oreQuest.get(), 0, nullptr, "", true},
      {T::QuestTasksCompleted, questDone.get(), 0, nullptr, "", false},
      {T::QuestTasksCompleted, oreQuest.get(), 0, nullptr, "", false},
      {T::QuestCompleted, questDone.get(), 0, nullptr, "", false},
      {T::FactionIs, nullptr, 0, guild.get(), "", true},
      {T::FactionIs, nullptr, 0, &stranger, "", false},
      {T::FactionIs, nullptr, 0, nullptr, "", false},
      {T::Custom, nullptr, 0, nullptr, "IsRich", true},
      {T::Custom, nullptr, 0, nullptr, "NeverBound", false},
      {static_cast<T>(99), nullptr, 0, nullptr, "", true},
  };
  for (const Case& c : cases) {
    // The condition takes the faction before the quest, the reverse of the order in Case.
    NpcDialogCondition condition{c.type, c.faction, c.quest, c.level, {c.method}};
    EXPECT_EQ(condition.IsPass(data), c.expected) << "type " << static_cast<int>(c.type) << " level " << c.level;
  }

  // All tasks done, then completed.
  Carry(*ore, 2);
  NpcDialogCondition tasksDone{T::QuestTasksCompleted, nullptr, oreQuest.get(), 0, {}};
  NpcDialogCondition ongoing{T::QuestOngoing, nullptr, oreQuest.get(), 0, {}};
  NpcDialogCondition complete{T::QuestCompleted, nullptr, oreQuest.get(), 0, {}};
  EXPECT_TRUE(tasksDone.IsPass(data));
  // Ongoing and tasks completed exclude each other for a taken quest: carrying the second ore
  // flips both.
  EXPECT_FALSE(ongoing.IsPass(data));
  EXPECT_FALSE(complete.IsPass(data));
  user.CompleteQuest(oreQuest->DataId());
  EXPECT_TRUE(complete.IsPass(data));

  // Conditions of a menu are all needed.
  NpcDialogMenu menu;
  // Tasks completed still passes after the quest itself was completed, so the gold alone decides
  // the two checks below.
  menu.showConditions = {tasksDone, NpcDialogCondition{T::Custom, nullptr, nullptr, 0, {"IsRich"}}};
  EXPECT_TRUE(menu.IsPassConditions(data));
  data.gold = 10;
  EXPECT_FALSE(menu.IsPassConditions(data));
  // The binding is made on the type and not on a fixture object, so it is taken back here to keep
  // it from reaching other tests.
  NpcDialogConditionData::Bind("IsRich", nullptr);
}

TEST_F(NpcDialogBehaviourTest, CraftRefusalsPickTheirDialogs) {
  // Every slot taken by the ore: the shield would not fit.
  warrior->stats.baseStats.slotLimit = 1;
  Carry(*ore, 3);
  // Switched on after the ore is carried, so the limit applies to the craft and not to filling the
  // bag.
  SetLimitSlots(true);
  EXPECT_EQ(craft->GetNextDialog(user, NpcDialog::CONFIRM_MENU_INDEX), craftFull);
  // A refused craft takes nothing: ore and gold are as before. The refusal comes although the
  // craft would use up all three ore, so room is judged with the ore still in the bag.
  EXPECT_EQ(Count(*ore), 3);
  EXPECT_EQ(data.gold, 1000);
  // Any other refusal (here the gold) is a requirement not met.
  data.gold = 10;
  // The bag is still full at this point, so when gold and room are both lacking, the unmet
  // requirement decides the page.
  EXPECT_EQ(craft->GetNextDialog(user, NpcDialog::CONFIRM_MENU_INDEX), craftNotMet);
  EXPECT_EQ(Count(*shield), 0);
  EXPECT_EQ(craft->GetNextDialog(user, NpcDialog::CANCEL_MENU_INDEX), greeting);
  // An index that is neither confirm nor cancel ends the conversation.
  EXPECT_EQ(craft->GetNextDialog(user, 2), nullptr);
}

TEST_F(NpcDialogBehaviourTest, ConfirmKindsRunTheirActionAndCancelToTheirDialog) {
  struct Case {
    NpcDialogType type;
    // A pointer to member, so one loop can set the cancel target each type reads. Both storage
    // types read the same field.
    BaseNpcDialog* NpcDialog::*cancelField;
    const char* action;
    NpcDialogSwitchEvent event;
  };
  const Case cases[] = {
      {NpcDialogType::RefineItem, &NpcDialog::refineItemCancelDialog, "ShowNpcRefineItem",
       NpcDialogSwitchEvent::RefineItem},
      {NpcDialogType::DismantleItem, &NpcDialog::dismantleItemCancelDialog, "ShowNpcDismantleItem",
       NpcDialogSwitchEvent::DismantleItem},
      {NpcDialogType::RepairItem, &NpcDialog::repairItemCancelDialog, "ShowNpcRepairItem",
       NpcDialogSwitchEvent::RepairItem},
      {NpcDialogType::PlayerStorage, &NpcDialog::storageCancelDialog, "OpenStorage Player",
       NpcDialogSwitchEvent::PlayerStorage},
      {NpcDialogType::GuildStorage, &NpcDialog::storageCancelDialog, "OpenStorage Guild",
       NpcDialogSwitchEvent::GuildStorage},
  };
  // The same two labels for every type let one expectation at the end of the loop serve all cases.
  window.messageRefineItemConfirm = window.messageDismantleItemConfirm = window.messageRepairItemConfirm =
      window.messageGuildStorageConfirm = "Yes";
  window.messageRefineItemCancel = window.messageDismantleItemCancel = window.messageRepairItemCancel =
      window.messageGuildStorageCancel = "No";
  window.messagePlayerStorageConfirm = "Yes";
  window.messagePlayerStorageCancel = "No";
  for (const Case& c : cases) {
    NpcDialog dialog;
    dialog.type = c.type;
    dialog.*c.cancelField = accepted;
    // The user is shared by all cases and its list only grows, so it is emptied to count this case
    // alone.
    user.actions.clear();
    EXPECT_EQ(dialog.GetNextDialog(user, NpcDialog::CONFIRM_MENU_INDEX), nullptr);
    EXPECT_EQ(user.actions, std::vector<std::string>{c.action});
    EXPECT_EQ(dialog.GetNextDialog(user, NpcDialog::CANCEL_MENU_INDEX), accepted);
    EXPECT_EQ(dialog.GetNextDialog(user, 7), nullptr);
    // Still one: neither cancel nor the unknown index 7 ran an action.
    EXPECT_EQ(user.actions.size(), 1u);
    const NpcDialogRendering r = dialog.RenderUI(data, window);
    EXPECT_EQ(r.switchEvent, c.event);
    EXPECT_EQ(r.menuActions, (std::vector<NpcDialogMenuAction>{{"Yes", 0}, {"No", 1}}));
  }
}

TEST_F(NpcDialogBehaviourTest, SavingTheRespawnPoint) {
  NpcDialog respawn;
  respawn.type = NpcDialogType::SaveRespawnPoint;
  respawn.saveRespawnMap = harbour.get();
  respawn.saveRespawnPosition = Engine::Vector3(1, 2, 3);
  respawn.saveRespawnConfirmDialog = completed;
  respawn.saveRespawnCancelDialog = greeting;
  // Cancel goes first, while the respawn map name is still empty, to show that it saves nothing.
  EXPECT_EQ(respawn.GetNextDialog(user, NpcDialog::CANCEL_MENU_INDEX), greeting);
  EXPECT_EQ(data.RespawnMapName(), "");
  // Unlike the confirm kinds above, this one leads on to a page after running its action.
  EXPECT_EQ(respawn.GetNextDialog(user, NpcDialog::CONFIRM_MENU_INDEX), completed);
  EXPECT_EQ(data.RespawnMapName(), "Harbour");
  EXPECT_EQ(data.RespawnPosition(), Engine::Vector3(1, 2, 3));
}

TEST_F(NpcDialogBehaviourTest, NormalDialogEdgesAndInvalidTargets) {
  // Past the menus: the same page, not validated.
  EXPECT_EQ(greeting->GetNextDialog(user, 9), greeting);
  // A close menu ends even with a target.
  EXPECT_EQ(greeting->GetNextDialog(user, 4), nullptr);

  // A target lacking its record is refused with a warning.
  Engine::LogCapture log;
  warp->warpMap = nullptr;
  // The target is validated when the menu is chosen, so clearing the warp map after SetUp is
  // enough to turn the Travel menu into an ending.
  EXPECT_EQ(greeting->GetNextDialog(user, 2), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Warp dialog's warp map is empty"));
  craft->itemCraft.craftingItem = nullptr;
  EXPECT_FALSE(craft->ValidateDialog(user));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Item craft dialog's crafting item is empty"));
  // Without its crafted item the craft page shows its panel but no buttons.
  const NpcDialogRendering r = craft->RenderUI(data, window);
  EXPECT_TRUE(r.showCraftPanel);
  EXPECT_FALSE(r.showMenuRoot);
  // The panel shows only if the window has one, whatever the dialog's type.
  window.hasCraftPanel = false;
  EXPECT_FALSE(craft->RenderUI(data, window).showCraftPanel);
}

TEST_F(NpcDialogBehaviourTest, ShopShowsItsSellItemsAndEnds) {
  NpcDialog shop;
  shop.type = NpcDialogType::Shop;
  shop.title = "Wares";
  shop.sellItems = {NpcSellItem{sword.get(), 50}, NpcSellItem{potion.get(), 5}};
  const NpcDialogRendering r = shop.RenderUI(data, window);
  EXPECT_EQ(r.title, "Wares");
  EXPECT_TRUE(r.showSellItemRoot);
  ASSERT_EQ(r.sellItems.size(), 2u);
  // Entries point at the shop's own list, so changing that list would leave the rendering with
  // stale pointers.
  EXPECT_EQ(r.sellItems[1], &shop.sellItems[1]);
  EXPECT_FALSE(r.showMenuRoot);
  EXPECT_EQ(shop.GetNextDialog(user, 0), nullptr);
}

TEST_F(NpcDialogBehaviourTest, ChoosingAMenuRechecksTheDistance) {
  Code code = Code::None;
  // 3.5 lies between the two reaches: too far to start a talk, though near enough to go on with
  // one.
  user.position = Engine::Vector3(3.5f, 0, 0);
  // Activation reaches the conversation distance only.
  EXPECT_FALSE(conversation.Activate(user, npc, code));
  EXPECT_EQ(code, Code::CharacterIsTooFar);
  // 0 is the id reported while no page is open; a refused activation opens none.
  EXPECT_EQ(conversation.CurrentDialogDataId(), 0);

  user.position = Engine::Vector3(3, 0, 0);
  // Exactly 3 units still counts as near enough, and so does exactly 4 for the choice below.
  ASSERT_TRUE(conversation.Activate(user, npc, code));
  // A choice forgives the correction distance on top.
  user.position = Engine::Vector3(0, 0, 4);
  Choose(2, warp);

  // Walked away: refused, nothing runs, the page stays.
  user.position = Engine::Vector3(0, 0, 4.01f);
  EXPECT_FALSE(conversation.SelectMenu(user, &npc, NpcDialog::CONFIRM_MENU_INDEX, code));
  EXPECT_EQ(code, Code::CharacterIsTooFar);
  // Keeping the page lets the player step closer and choose again, as the next choice does.
  EXPECT_EQ(conversation.CurrentDialog(), warp);
  EXPECT_TRUE(user.actions.empty());

  // The distance is to the NPC, wherever it went.
  npc.position = Engine::Vector3(0, 0, 2);
  // The user has not moved, but the NPC has: 4.01 - 2 = 2.01 units, within the 4 allowed.
  Choose(NpcDialog::CONFIRM_MENU_INDEX, nullptr);
  EXPECT_EQ(user.actions, std::vector<std::string>{"WarpCharacter"});

  // Nothing to choose without a page; an NPC that is gone ends the talk.
  EXPECT_FALSE(conversation.SelectMenu(user, &npc, 0, code));
  // The code still held the refusal from the earlier choice, so None shows that it is reset even
  // when there is no page.
  EXPECT_EQ(code, Code::None);
  ASSERT_TRUE(conversation.Activate(user, npc, code));
  EXPECT_FALSE(conversation.SelectMenu(user, nullptr, 0, code));
  EXPECT_EQ(code, Code::CharacterIsTooFar);
  // A missing NPC gives the same code as one too far away, but it also closes the page.
  EXPECT_EQ(conversation.CurrentDialog(), nullptr);
}

}  // namespace
}  // namespace NpcDialogTesting
