/*
 * Checks which start dialog and quest ids an NPC derives from its linked dialogs, and which marker
 * an indicator beneath it shows for the owning character. Everything runs on one offline host,
 * whose world stays current for the whole test, so the bodies call entities directly. A test first
 * builds its dialogs, links them through menus or outcome fields and hands the first one to
 * SetDialogs; the results are read after that. The marker test must also step the clock, because
 * the indicator looks at the quest state only at intervals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterQuest.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/NpcDialogGraph.h"
#include "definitions/world/Quest.h"
#include "entities/PlayerTestKit.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/npc/NpcEntityKinds.h"
#include "entities/npc/NpcQuestIndicator.h"
#include "support/FakePlayerController.h"
#include "support/HostClientWorlds.h"
#include "support/LoopbackSpawnNetwork.h"
#include "support/NamedRecord.h"

namespace {

using Varkendel::GameNpcEntity;
using Varkendel::NpcQuestIndicator;

// A host of its own with an NPC, its dialogs and two quests.
class NpcEntityTest : public ::testing::Test {
 protected:
  TestSupport::GamePeer host{"HostManager"};
  TestSupport::TestClock clock;
  // Declared after `host` because it needs the world already built; members are destroyed in
  // reverse order, so the scope also ends before that world goes.
  Engine::World::Scope scope{host.world};
  std::unique_ptr<Quest> wolves = TestSupport::Named<Quest>("Wolves");
  std::unique_ptr<Quest> wood = TestSupport::Named<Quest>("Wood");
  // Owns the dialogs, which refer to each other by raw pointer. Growing the vector moves only the
  // unique_ptrs, so pointers handed out earlier stay valid.
  std::vector<std::unique_ptr<NpcDialog>> dialogs;
  GameNpcEntity* npc = nullptr;

  void SetUp() override {
    TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
    Varkendel::RegisterNpcEntityKinds();
    clock.Add(host.world);
    Varkendel::GameInstance::AddQuests(std::vector<Quest*>{wolves.get(), wood.get()});
    ASSERT_TRUE(host.manager->StartOfflineHost());
    Engine::GameObject* go = Engine::GameObject::Create(host.world, "Npc");
    // Kept inactive while the identity and the NPC are added, so both are in place when the object
    // becomes active. Spawning comes last, once the host runs.
    go->SetActive(false);
    go->AddComponent<Engine::NetworkIdentity>()->SetSceneId(5);
    npc = go->AddComponent<GameNpcEntity>();
    go->SetActive(true);
    ASSERT_TRUE(host.manager->Spawn(*go));
  }
  // The name comes from the number of dialogs made so far (Dialog0, Dialog1 and so on), so names
  // within a test differ.
  NpcDialog* Dialog(NpcDialogType type, Quest* quest = nullptr) {
    dialogs.push_back(TestSupport::Named<NpcDialog>("Dialog" + std::to_string(dialogs.size())));
    dialogs.back()->type = type;
    dialogs.back()->quest = quest;
    return dialogs.back().get();
  }
  // Appends to the dialog's menus and clears nothing, so a second call on the same dialog extends
  // its earlier links.
  static void Menus(NpcDialog* dialog, const std::vector<std::pair<BaseNpcDialog*, bool>>& targets) {
    for (const auto& [target, close] : targets) {
      NpcDialogMenu menu;
      menu.dialog = target;
      menu.isCloseMenu = close;
      dialog->menus.push_back(menu);
    }
  }
};

TEST_F(NpcEntityTest, TheQuestListFollowsTheDialogsOnceEachAndStopsAtLoops) {
  // start: menus to a quest, to a shop and (closing) to a second quest; the quest's accepted
  // dialog leads back to the start.
  NpcDialog* start = Dialog(NpcDialogType::Normal);
  NpcDialog* quest = Dialog(NpcDialogType::Quest, wolves.get());
  NpcDialog* shop = Dialog(NpcDialogType::Shop);
  NpcDialog* closed = Dialog(NpcDialogType::Quest, wood.get());
  // The second quest hangs on a closing menu alone, so it must not be listed. Two loops lead back
  // to the start, this menu's own and the accepted dialog's; a walk without a record of visited
  // dialogs would not end.
  Menus(start, {{quest, false}, {shop, false}, {closed, true}, {start, false}});
  quest->questAcceptedDialog = start;
  npc->SetDialogs(start, nullptr);
  EXPECT_EQ(npc->StartDialog(), start);
  EXPECT_EQ(npc->QuestIds(), (std::vector<int32_t>{wolves->DataId()}));

  // Two quest dialogs of the same quest list it twice; a craft dialog's outcomes are followed.
  NpcDialog* craft = Dialog(NpcDialogType::CraftItem);
  NpcDialog* again = Dialog(NpcDialogType::Quest, wolves.get());
  craft->craftDoneDialog = again;
  // `start` keeps its first four menus, so one id still comes through `quest` and the other
  // through the craft dialog's done outcome.
  Menus(start, {{craft, false}});
  npc->SetDialogs(start, nullptr);
  EXPECT_EQ(npc->QuestIds(), (std::vector<int32_t>{wolves->DataId(), wolves->DataId()}));

  // A graph whose first node is no dialog starts nothing and offers nothing.
  NpcDialogGraph graph;
  auto notADialog = std::make_unique<GraphNode>();
  // The start dialog is both passed directly and present as the second node, yet neither counts: a
  // given graph decides by its first node alone.
  graph.nodes = {notADialog.get(), start};
  npc->SetDialogs(start, &graph);
  EXPECT_EQ(npc->StartDialog(), nullptr);
  EXPECT_TRUE(npc->QuestIds().empty());
}

// The markers for the owning character, by its quest state and its distance.
TEST_F(NpcEntityTest, TheMarkersFollowTheQuestStateAndTheRange) {
  // `completed` matters only together with `taken`, since without it no record is made.
  struct Case {
    const char* name;
    bool taken, completed;
    float distance;
    bool inProgress, newQuest;
  };
  // The range is not set here, so the last two cases pin the indicator's default: 30 units still
  // shows a marker, 31 does not.
  const std::vector<Case> cases = {
      {"never taken", false, false, 10, false, true},
      {"in progress", true, false, 10, true, false},
      {"completed", true, true, 10, false, false},
      {"in progress but out of range", true, false, 31, false, false},
      {"at the range itself", false, false, 30, false, true},
  };
  NpcDialog* quest = Dialog(NpcDialogType::Quest, wolves.get());
  npc->SetDialogs(quest, nullptr);
  auto* player = PlayerTest::PlayerTemplate().Build(host.world)->GetComponent<Varkendel::BasePlayerCharacterEntity>();
  TestSupport::FakePlayerController::Register();
  auto* controller =
      Engine::GameObject::Create(host.world, "Controller")->AddComponent<TestSupport::FakePlayerController>();
  controller->SetPlayerCharacterEntity(player);
  Engine::GameObject* indicatorObject = Engine::GameObject::Create(host.world, "Indicator");
  // Parented before the indicator is added, because no frame runs before the assert below and the
  // NPC must already have been found by then.
  indicatorObject->GetTransform().SetParent(&npc->GetTransform());
  auto* indicator = indicatorObject->AddComponent<NpcQuestIndicator>();
  indicator->haveInProgressQuestIndicator = Engine::GameObject::Create(host.world, "InProgress");
  indicator->haveNewQuestIndicator = Engine::GameObject::Create(host.world, "New");
  ASSERT_EQ(indicator->npcEntity, npc) << "found among its parents";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's record, which would otherwise decide this case too.
    player->Quests().Clear();
    if (c.taken) {
      CharacterQuestPtr record = CharacterQuest::Create(*wolves);
      record->isComplete = c.completed;
      player->Quests().Add(record);
    }
    player->GetTransform().SetPosition({c.distance, 0, 0});
    // Longer than the repeat rate, so the indicator has looked at the new state before the checks.
    clock.StepSeconds(0.6f);
    EXPECT_EQ(indicator->ShowsInProgress(), c.inProgress);
    EXPECT_EQ(indicator->ShowsNewQuest(), c.newQuest);
    EXPECT_EQ(indicator->haveInProgressQuestIndicator->ActiveSelf(), c.inProgress);
    EXPECT_EQ(indicator->haveNewQuestIndicator->ActiveSelf(), c.newQuest);
  }
  // A change of quest state is seen only at the next update after the repeat rate.
  player->Quests().Clear();
  player->GetTransform().SetPosition({1, 0, 0});
  clock.StepSeconds(0.6f);
  // Fixes the starting marker, so that the check one frame after the record is added can tell a
  // kept marker from a fresh one.
  ASSERT_TRUE(indicator->ShowsNewQuest());
  player->Quests().Add(CharacterQuest::Create(*wolves));
  clock.StepFrames(1);
  EXPECT_TRUE(indicator->ShowsNewQuest()) << "not looked at again within the repeat rate";
  clock.StepSeconds(0.6f);
  EXPECT_TRUE(indicator->ShowsInProgress());
}

}  // namespace
