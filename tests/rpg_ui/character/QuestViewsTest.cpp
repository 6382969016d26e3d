// The quest views: the state a record shows (title and markers), the tasks' progress and texts
// (a collect task counts what is held now), a record whose quest is gone, and the quest log that
// hides complete quests at once and keeps its selection across a rebuild.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterQuest.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/Quest.h"
#include "rpg_ui/character/CharacterViewsFixture.h"
#include "screens/character/UICharacterQuest.h"
#include "screens/character/UICharacterQuests.h"
#include "screens/character/UIQuestTask.h"
#include "screens/items/ItemsComponentKinds.h"
#include "screens/items/UICharacterItem.h"

namespace CharacterViewsTesting {
namespace {

// Two quests share the same collect task: the hunt adds a kill task and rewards, while the errand
// has neither and serves as the plain counterpart.
class QuestViewsTest : public CharacterViewsTest {
 protected:
  std::unique_ptr<MonsterCharacter> rat = Named<MonsterCharacter>("Rat");
  std::unique_ptr<Quest> hunt = Named<Quest>("RatHunt");
  std::unique_ptr<Quest> errand = Named<Quest>("OreErrand");

  void SetUp() override {
    CharacterViewsTest::SetUp();
    // The reward cards are UICharacterItem components, so their kinds are registered before a test
    // adds one.
    RegisterItemsComponentKinds();
    rat->entityName = "Rat";
    ore->entityName = "Ore";
    hunt->entityName = "Rat hunt";
    hunt->entityDescription = "Clear the cellar.";
    hunt->rewardExp = 12500;
    hunt->rewardGold = 40;
    hunt->rewardItems.push_back(ItemAmount{potion.get(), 3});
    QuestTask kill;
    kill.taskType = QuestTaskType::KillMonster;
    // Three rats here and five ore below are the limits that the cases in the tests sit just
    // under, on or above.
    kill.monsterCharacterAmount = {rat.get(), 3};
    QuestTask collect;
    collect.taskType = QuestTaskType::CollectItem;
    collect.itemAmount = ItemAmount{ore.get(), 5};
    // The list copies both tasks, so collect can be used again for the errand. Its order is also
    // the order TaskTexts expects: kill first, then collect.
    hunt->tasks = {kill, collect};
    errand->entityName = "Ore errand";
    errand->tasks = {collect};
    // Records hold only a quest's data id, so a view can show names and tasks only for quests
    // registered here. The test with the unregistered id 987654 shows what happens otherwise.
    GameInstance::AddQuests(std::vector<Quest*>{hunt.get(), errand.get()});
    controller.record = &data;
  }

  // Borrowed pointers to the parts of one built view, so that a test can check a marker or root
  // without searching the scene.
  struct View {
    UICharacterQuest* quest = nullptr;
    Engine::GameObject *ongoing = nullptr, *tasksDone = nullptr, *complete = nullptr;
    Engine::GameObject *rewardRoot = nullptr, *taskRoot = nullptr;
  };
  // Builds the template for task rows. It is left inactive so that it is not itself shown as a
  // task.
  UIQuestTask* TaskEntry(Engine::GameObject* parent) {
    Engine::GameObject* go = Child("Task", parent);
    auto* task = go->AddComponent<UIQuestTask>();
    task->uiTextTaskDescription = Label("Description", go);
    go->SetActive(false);
    return task;
  }
  // Wires everything except the reward prefab and its container; a test that looks at reward cards
  // sets those two before it calls Setup. The view is returned active, so a test that needs it
  // hidden must switch it off.
  View MakeView(Engine::GameObject* parent = nullptr) {
    View v;
    Engine::GameObject* go = Child("Quest", parent);
    v.quest = go->AddComponent<UICharacterQuest>();
    v.quest->uiTextTitle = Label("Title", go);
    v.quest->uiTextDescription = Label("Description", go);
    v.quest->uiTextRewardExp = Label("RewardExp", go);
    v.quest->uiTextRewardGold = Label("RewardGold", go);
    v.ongoing = Child("OnGoing", go);
    v.tasksDone = Child("TasksDone", go);
    v.complete = Child("Complete", go);
    v.quest->questOnGoingStatusObject = v.ongoing;
    v.quest->questTasksCompleteStatusObject = v.tasksDone;
    v.quest->questCompleteStatusObject = v.complete;
    v.rewardRoot = Child("Rewards", go);
    v.taskRoot = Child("Tasks", go);
    v.quest->uiRewardItemRoot = v.rewardRoot;
    v.quest->uiQuestTaskRoot = v.taskRoot;
    // Both lists are asked for by default, so a hidden root in a test comes from the quest's
    // content unless that test turns a flag off.
    v.quest->showQuestTaskList = true;
    v.quest->showRewardItemList = true;
    v.quest->uiQuestTaskPrefab = TaskEntry(nullptr);
    v.quest->uiQuestTaskContainer = &Child("TaskContainer", v.taskRoot)->GetTransform();
    return v;
  }
  // Appends the record to the character's list and returns the same shared record, so later
  // changes to it are seen through the list as well. Setup needs the record's position in that
  // list, which the caller has to work out from the order of the calls.
  CharacterQuestPtr Accept(const Quest& quest) {
    CharacterQuestPtr record = CharacterQuest::Create(quest);
    data.quests.Add(record);
    return record;
  }
  // The texts of the shown task entries, in order.
  static std::vector<std::string> TaskTexts(const UICharacterQuest& view) {
    std::vector<std::string> texts;
    // The cast is there only to reach the cached list from a const view; nothing is changed. The
    // list can contain inactive rows, which is why they are skipped below.
    for (const auto& row : const_cast<UICharacterQuest&>(view).CacheQuestTaskList()->uis) {
      if (!row->ActiveSelf()) continue;
      texts.push_back(row->GetComponent<UIQuestTask>()->uiTextTaskDescription->Text());
    }
    return texts;
  }
};

// Finished tasks and a handed-in quest give the same title, so only the markers tell these two
// states apart.
TEST_F(QuestViewsTest, RecordStateDecidesTheTitleAndExactlyOneMarker) {
  struct Case {
    const char* name;
    int32_t kills, oreHeld;
    bool handedIn;
    const char* title;
    bool ongoing, tasksDone, complete;
  };
  // The second case has all 3 kills but only 4 of 5 ore, so one unmet task keeps the quest in
  // progress. The third reaches both limits exactly. The fourth holds no ore at all, yet stays
  // complete because isComplete outweighs the current task progress.
  const Case cases[] = {
      {"nothing done", 0, 0, false, "Rat hunt (in progress)", true, false, false},
      {"kills done, items missing", 3, 4, false, "Rat hunt (in progress)", true, false, false},
      {"every task done, not handed in", 3, 5, false, "Rat hunt (task completed)", false, true, false},
      {"handed in, items since spent", 3, 0, true, "Rat hunt (task completed)", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run on the same character. Without clearing, the 4 ore of the second case would
    // add up to 9 in the third, and the last case would not start with empty hands.
    data.quests.Clear();
    data.nonEquipItems.Clear();
    CharacterQuestPtr record = Accept(*hunt);
    // With zero kills no entry is written, so the first case also covers a record that has no
    // count for the monster.
    if (c.kills) record->killedMonsters[rat->DataId()] = c.kills;
    record->isComplete = c.handedIn;
    if (c.oreHeld) Carry(*ore, static_cast<int16_t>(c.oreHeld));
    View v = MakeView();
    v.quest->Setup(record, &data, 0);
    EXPECT_EQ(v.quest->uiTextTitle->Text(), c.title);
    EXPECT_EQ(v.ongoing->ActiveSelf(), c.ongoing);
    EXPECT_EQ(v.tasksDone->ActiveSelf(), c.tasksDone);
    EXPECT_EQ(v.complete->ActiveSelf(), c.complete);
  }
}

TEST_F(QuestViewsTest, ShowsDescriptionRewardsAsGroupedNumbersAndRewardCardsRootsFollowTheLists) {
  CharacterQuestPtr record = Accept(*hunt);
  View v = MakeView();
  Engine::GameObject* card = Child("RewardCard");
  card->AddComponent<UICharacterItem>();
  card->SetActive(false);
  // Prefab and container must be set before Setup, which fills the list.
  v.quest->uiRewardItemPrefab = card;
  v.quest->uiRewardItemContainer = &Child("RewardContainer", v.rewardRoot)->GetTransform();
  v.quest->Setup(record, &data, 0);
  EXPECT_EQ(v.quest->uiTextDescription->Text(), "Clear the cellar.");
  // One card per reward: the item at level 1 in the reward's amount, held by no list.
  const auto& rewardRows = v.quest->CacheRewardItemList()->uis;
  // Stops the test here if the list is empty, since the next line reads the first row.
  ASSERT_EQ(rewardRows.size(), 1u);
  auto* reward = rewardRows[0]->GetComponent<UICharacterItem>();
  ASSERT_TRUE(reward && reward->Data().characterItem);
  EXPECT_TRUE(reward->GetGameObject().ActiveSelf());
  EXPECT_EQ(reward->Data().characterItem->dataId, potion->DataId());
  EXPECT_EQ(reward->Data().characterItem->level, 1);
  EXPECT_EQ(reward->Data().characterItem->amount, 3);
  EXPECT_EQ(reward->IndexOfData(), -1);
  // Numbers are grouped by a space from a thousand up: 12500 reads "12 500", while 40 stays as it
  // is.
  EXPECT_EQ(v.quest->uiTextRewardExp->Text(), "Exp gain: 12 500");
  EXPECT_EQ(v.quest->uiTextRewardGold->Text(), "Money reward: 40");
  EXPECT_TRUE(v.rewardRoot->ActiveSelf());
  EXPECT_TRUE(v.taskRoot->ActiveSelf());

  // A quest without reward items, and a view not asked for the task list.
  CharacterQuestPtr other = Accept(*errand);
  View w = MakeView();
  // The two roots end up hidden for different reasons: the task root because this flag is off
  // although the errand has a task, the reward root because the errand has no reward items
  // although that list is still asked for.
  w.quest->showQuestTaskList = false;
  // The errand was accepted second, so its position is 1.
  w.quest->Setup(other, &data, 1);
  EXPECT_FALSE(w.rewardRoot->ActiveSelf());
  EXPECT_FALSE(w.taskRoot->ActiveSelf());
  EXPECT_EQ(w.quest->uiTextRewardGold->Text(), "Money reward: 0");
}

// Kills are stored in the record, but collect progress is read from the inventory at each redraw,
// so it can go down again.
TEST_F(QuestViewsTest, TaskTextsFollowKillsAndTheItemsHeldNow) {
  CharacterQuestPtr record = Accept(*hunt);
  record->killedMonsters[rat->DataId()] = 1;
  Carry(*ore, 2);
  View v = MakeView();
  v.quest->Setup(record, &data, 0);
  EXPECT_EQ(TaskTexts(*v.quest), (std::vector<std::string>{"Kill Rat: 1/3", "Collect Ore: 2/5"}));

  // More kills than asked are shown as they are; collected items dropped lower the progress.
  record->killedMonsters[rat->DataId()] = 4;
  CharacterInventoryExtension::DecreaseItems(data, ore->DataId(), 2, false);
  // Neither the record nor the inventory change redraws the view in this test; the new values are
  // read on this call.
  v.quest->ForceUpdate();
  // The wording follows each task by itself: 4 of 3 kills reads "Killed", while 0 of 5 ore goes on
  // reading "Collect".
  EXPECT_EQ(TaskTexts(*v.quest), (std::vector<std::string>{"Killed Rat: 4/3", "Collect Ore: 0/5"}));
  EXPECT_TRUE(v.ongoing->ActiveSelf());
}

// A task without a target also has a required amount of 0, so any progress counts as finished and
// the texts use "Killed" and "Collected".
TEST_F(QuestViewsTest, TaskWithoutItsMonsterOrItemShowsTheErrorName) {
  Engine::GameObject* go = Child("Task");
  auto* task = go->AddComponent<UIQuestTask>();
  task->uiTextTaskDescription = Label("Description", go);
  struct Case {
    QuestTaskType type;
    int32_t progress;
    const char* text;
  };
  for (const Case& c : {Case{QuestTaskType::KillMonster, 2, "Killed Error: 2/0"},
                        Case{QuestTaskType::CollectItem, 1200, "Collected Error: 1 200/0"}}) {
    QuestTask bare;
    bare.taskType = c.type;
    // Progress is handed over directly here, so neither a record nor an inventory is involved.
    task->SetData(UIQuestTaskData(bare, c.progress));
    EXPECT_EQ(task->uiTextTaskDescription->Text(), c.text);
  }
}

TEST_F(QuestViewsTest, RecordOfAQuestNoLongerRegisteredShowsErrorTextsAndNoLists) {
  // Built directly because CharacterQuest::Create needs a quest, and here there is none for the
  // id.
  auto stale = std::make_shared<CharacterQuest>();
  stale->dataId = 987654;
  data.quests.Add(stale);
  View v = MakeView();
  v.quest->Setup(stale, &data, 0);
  EXPECT_EQ(v.quest->uiTextTitle->Text(), "Error (in progress)");
  EXPECT_EQ(v.quest->uiTextDescription->Text(), "Error");
  EXPECT_EQ(v.quest->uiTextRewardExp->Text(), "Exp gain: 0");
  // Both lists are asked for by MakeView, so it is the missing quest that hides the two roots.
  EXPECT_FALSE(v.rewardRoot->ActiveSelf());
  EXPECT_FALSE(v.taskRoot->ActiveSelf());
  EXPECT_TRUE(TaskTexts(*v.quest).empty());
}

TEST_F(QuestViewsTest, LogLeavesOutStaleRecordsHidesCompleteAtOnceAndKeepsItsSelection) {
  Engine::GameObject* panel = Child("Quests");
  // The panel stays inactive until its prefab, container and dialog are set.
  panel->SetActive(false);
  auto* log = panel->AddComponent<UICharacterQuests>();
  View prefab = MakeView();
  prefab.quest->GetGameObject().SetActive(false);
  log->uiCharacterQuestPrefab = prefab.quest;
  log->uiCharacterQuestContainer = &Child("Container", panel)->GetTransform();
  View detail = MakeView(panel);
  // Starts hidden, so its being visible after the click proves that the selection opened it.
  detail.quest->GetGameObject().SetActive(false);
  log->uiQuestDialog = detail.quest;
  panel->SetActive(true);

  auto stale = std::make_shared<CharacterQuest>();
  stale->dataId = 987654;
  data.quests.Add(stale);
  CharacterQuestPtr done = Accept(*errand);
  done->isComplete = true;
  Accept(*hunt);
  log->UpdateData(&data);
  UICharacterQuestSelectionManager* manager = log->CacheQuestSelectionManager();
  // Three records are in the list, stale at 0, the errand at 1 and the hunt at 2, but the stale
  // one cannot be selected.
  ASSERT_EQ(manager->Count(), 2);
  // The stale record still takes up row 0, inactive, so row numbers keep matching positions in
  // data.quests.
  EXPECT_FALSE(log->CacheQuestList()->uis[0]->ActiveSelf());

  manager->Get(1)->OnClickSelect();
  ASSERT_TRUE(detail.quest->IsVisible());
  EXPECT_EQ(detail.quest->uiTextTitle->Text(), "Rat hunt (in progress)");
  // The hunt is entry 1 in the selection manager but 2 in the character's list, and the view
  // reports the latter.
  EXPECT_EQ(detail.quest->IndexOfData(), 2);

  // The filter takes effect without another UpdateData. Row 1, the completed errand, goes inactive
  // and the hunt moves from entry 1 to entry 0 of the manager.
  log->SetHideCompleteQuest(true);
  ASSERT_EQ(manager->Count(), 1);
  EXPECT_FALSE(log->CacheQuestList()->uis[1]->ActiveSelf());
  ASSERT_NE(manager->SelectedUI(), nullptr);
  // Compared by data id, because the entry's position has just changed.
  EXPECT_EQ(manager->SelectedUI()->Data()->dataId, hunt->DataId());

  log->SetHideCompleteQuest(false);
  EXPECT_EQ(manager->Count(), 2);
  EXPECT_EQ(manager->SelectedUI()->Data()->dataId, hunt->DataId());

  // Closing the detail view deselects the entry.
  detail.quest->Hide();
  EXPECT_EQ(manager->SelectedUI(), nullptr);
}

}  // namespace
}  // namespace CharacterViewsTesting
