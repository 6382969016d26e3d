/*
 * Exercises dialog nodes on three fronts: the ids a graph gives them, the links their ports write,
 * and what registering them adds to the game's registries. Tests build named records through the
 * fixture, join ports with NodeGraph::Connect and Disconnect, and read the dialog's own fields to
 * see what was stored. Registration goes through GameInstance::AddNpcDialogs, and records are then
 * looked up by data id. The exact counts expected rely on registries that start out empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameDataTestTypes.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/Item.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/NpcDialogGraph.h"
#include "definitions/world/Quest.h"
#include "engine/core/Engine.h"

namespace Varkendel {
namespace {

using Testing::Named;

// A node of a graph that is no dialog.
class CommentNode : public GraphNode {};

// Members are destroyed in reverse order of declaration: the scope is left first, then the world
// goes, then the records. Reordering them would break that.
class NpcDialogTest : public ::testing::Test {
 protected:
  // Records outlive the world that registers them.
  std::vector<std::unique_ptr<Engine::DataAsset>> records;
  Engine::World world;
  Engine::World::Scope scope{world};

  template <class T>
  T* Make(const std::string& name) {
    auto r = Named<T>(name);
    T* raw = r.get();
    // The raw pointer has to be taken before the move empties r. Later growth of the vector moves
    // only the owning pointers, so addresses handed out earlier stay valid until the fixture is
    // destroyed.
    records.push_back(std::move(r));
    return raw;
  }
};

TEST_F(NpcDialogTest, TheGraphRenamesEveryNodeByPositionAndKeepsNonDialogsAsGaps) {
  auto* graph = Make<NpcDialogGraph>("Smith");
  auto* greeting = Make<NpcDialog>("SmithGreeting");
  auto* note = Make<CommentNode>("Note");
  auto* shop = Make<NpcDialog>("SmithShop");
  graph->nodes = {greeting, note, shop};

  // GetDialogs does two jobs: it returns one entry per node and renames the nodes on the way, so
  // the name checks below must come after it. The comment node takes number 1 although its entry
  // is null, which makes the shop "Smith 2" and not "Smith 1".
  const std::vector<BaseNpcDialog*> dialogs = graph->GetDialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[0], greeting);
  EXPECT_EQ(dialogs[1], nullptr);
  EXPECT_EQ(dialogs[2], shop);
  EXPECT_EQ(greeting->Id(), "Smith 0");
  EXPECT_EQ(note->NodeName(), "Smith 1");
  EXPECT_EQ(shop->Id(), "Smith 2");
  EXPECT_EQ(shop->DataId(), BaseNpcDialog::MakeDataId("Smith 2"));
  // The asset keeps its file name, so the content store still finds it.
  EXPECT_EQ(shop->Name(), "SmithShop");

  // Registration skips the gap and keys the dialogs by their new names.
  GameInstance::AddNpcDialogs(dialogs);
  EXPECT_EQ(GameInstance::NpcDialogs().Count(), 2u);
  EXPECT_EQ(GameInstance::NpcDialogs().Find(BaseNpcDialog::MakeDataId("Smith 2")), shop);
  EXPECT_FALSE(GameInstance::NpcDialogs().ContainsKey(BaseNpcDialog::MakeDataId("SmithShop")));
}

TEST_F(NpcDialogTest, AnUnrenamedDialogIsKnownByItsAssetName) {
  auto* dialog = Make<NpcDialog>("Greeting");
  EXPECT_EQ(dialog->Id(), "Greeting");
  EXPECT_EQ(dialog->DataId(), BaseNpcDialog::MakeDataId("Greeting"));
}

TEST_F(NpcDialogTest, OutcomePortsSetAndClearTheFieldOfTheirName) {
  auto* dialog = Make<NpcDialog>("Dialog");
  auto* target = Make<NpcDialog>("Target");
  // Pairs a port name with a pointer to the member it must drive, so one loop can check the whole
  // set through dialog->*field.
  const std::pair<const char*, BaseNpcDialog * NpcDialog::*> ports[] = {
      {"questAcceptedDialog", &NpcDialog::questAcceptedDialog},
      {"questDeclinedDialog", &NpcDialog::questDeclinedDialog},
      {"questAbandonedDialog", &NpcDialog::questAbandonedDialog},
      {"questCompletedDialog", &NpcDialog::questCompletedDialog},
      {"craftDoneDialog", &NpcDialog::craftDoneDialog},
      {"craftItemWillOverwhelmingDialog", &NpcDialog::craftItemWillOverwhelmingDialog},
      {"craftNotMeetRequirementsDialog", &NpcDialog::craftNotMeetRequirementsDialog},
      {"craftCancelDialog", &NpcDialog::craftCancelDialog},
      {"saveRespawnConfirmDialog", &NpcDialog::saveRespawnConfirmDialog},
      {"saveRespawnCancelDialog", &NpcDialog::saveRespawnCancelDialog},
      {"warpCancelDialog", &NpcDialog::warpCancelDialog},
      {"refineItemCancelDialog", &NpcDialog::refineItemCancelDialog},
      {"dismantleItemCancelDialog", &NpcDialog::dismantleItemCancelDialog},
      {"storageCancelDialog", &NpcDialog::storageCancelDialog},
      {"repairItemCancelDialog", &NpcDialog::repairItemCancelDialog},
  };
  // Fails when an outcome is added to NpcDialog's list without a row here. It compares only the
  // counts; a wrong name shows up in the loop.
  ASSERT_EQ(NpcDialog::OutcomeDialogFieldNames().size(), std::size(ports));
  for (const auto& [name, field] : ports) {
    NodeGraph::Connect(dialog->GetPort(name), target->GetPort("input"));
    EXPECT_EQ(dialog->*field, target) << name;
    EXPECT_EQ(dialog->GetDialogByPort(name), target) << name;
    // The other end of the connection changes nothing on its own node.
    EXPECT_EQ(target->*field, nullptr) << name;
    NodeGraph::Disconnect(dialog->GetPort(name));
    EXPECT_EQ(dialog->*field, nullptr) << name;
  }
  EXPECT_EQ(dialog->GetValue(dialog->GetPort("craftDoneDialog")), dialog);
}

TEST_F(NpcDialogTest, MenuPortsAreNamedByPosition) {
  auto* dialog = Make<NpcDialog>("Dialog");
  auto* target = Make<NpcDialog>("Target");
  dialog->menus.resize(3);
  EXPECT_EQ(NpcDialog::MenuPortName(2), "menus 2");

  // The number in the name is a zero-based index, so with three menus "menus 2" is the last valid
  // port.
  NodeGraph::Connect(dialog->GetPort("menus 2"), target->GetPort("input"));
  EXPECT_EQ(dialog->menus[2].dialog, target);
  EXPECT_EQ(dialog->GetDialogByPort("menus 2"), target);
  EXPECT_EQ(dialog->menus[0].dialog, nullptr);
  NodeGraph::Disconnect(dialog->GetPort("menus 2"));
  EXPECT_EQ(dialog->menus[2].dialog, nullptr);

  // Names that stand for no menu change nothing.
  for (const char* name : {"menus 3", "menus -1", "menus x", "menus 1x", "menus ", "menus1", "title"}) {
    NodeGraph::Connect(dialog->GetPort(name), target->GetPort("input"));
    // Checks the whole list because a half-parsed name would hit another entry: "menus 1x" read as
    // 1 would set menus[1]. "menus 3" is one past the end.
    for (const NpcDialogMenu& menu : dialog->menus) EXPECT_EQ(menu.dialog, nullptr) << name;
    EXPECT_EQ(dialog->GetDialogByPort(name), nullptr) << name;
  }
}

TEST_F(NpcDialogTest, OnlyTheDialogThatOwnsThePortAndOnlyDialogTargetsCount) {
  auto* dialog = Make<NpcDialog>("Dialog");
  auto* other = Make<NpcDialog>("Other");
  auto* note = Make<CommentNode>("Note");
  dialog->menus.resize(1);
  // A port of another node: the hook ignores it.
  const NodePort otherInput = other->GetPort("input");
  // Calls the hook directly. The port's name would match menus[0] of dialog, but its owner is
  // other, so a lookup by name alone would store a target here.
  dialog->SetDialogByPort(other->GetPort("menus 0"), &otherInput);
  EXPECT_EQ(dialog->menus[0].dialog, nullptr);
  // A target node that is no dialog clears the port.
  dialog->menus[0].dialog = other;
  // The entry starts out filled, since a null field could not show the difference between clearing
  // and doing nothing.
  NodeGraph::Connect(dialog->GetPort("menus 0"), note->GetPort("input"));
  EXPECT_EQ(dialog->menus[0].dialog, nullptr);
}

TEST_F(NpcDialogTest, OnlyShopDialogsAreShops) {
  NpcDialog dialog;
  for (int32_t t = 0; t <= 10; ++t) {
    dialog.type = static_cast<NpcDialogType>(t);
    EXPECT_EQ(dialog.IsShop(), dialog.type == NpcDialogType::Shop) << t;
  }
}

TEST_F(NpcDialogTest, RegisteringADialogRegistersWhatItLeadsToAndSellsButNotItsOutcomes) {
  auto* dialog = Make<NpcDialog>("Dialog");
  auto* menuTarget = Make<NpcDialog>("MenuTarget");
  auto* outcome = Make<NpcDialog>("Outcome");
  auto* potion = Make<Item>("HealthPotion");
  auto* sword = Make<Item>("IronSword");
  auto* ore = Make<Item>("IronOre");
  auto* quest = Make<Quest>("WolfHunt");
  // The second menu has no target and the second sale below has no item; registration has to pass
  // over both.
  dialog->menus = {NpcDialogMenu{"Go", {}, false, menuTarget}, NpcDialogMenu{"Bye", {}, true, nullptr}};
  dialog->sellItems = {{potion, 50}, {nullptr, 10}};
  dialog->itemCraft.craftingItem = sword;
  dialog->itemCraft.craftRequirements = {{ore, 3}};
  dialog->quest = quest;
  dialog->questCompletedDialog = outcome;
  dialog->craftCancelDialog = outcome;

  GameInstance::AddNpcDialogs(std::vector<BaseNpcDialog*>{dialog});
  EXPECT_TRUE(GameInstance::NpcDialogs().ContainsKey(dialog->DataId()));
  EXPECT_TRUE(GameInstance::NpcDialogs().ContainsKey(menuTarget->DataId()));
  EXPECT_FALSE(GameInstance::NpcDialogs().ContainsKey(outcome->DataId()));
  EXPECT_EQ(GameInstance::NpcDialogs().Count(), 2u);
  // The three items arrive by different routes: potion is for sale, sword is the craft result and
  // ore is a craft requirement.
  for (Item* item : {potion, sword, ore}) EXPECT_TRUE(GameInstance::Items().ContainsKey(item->DataId())) << item->Id();
  EXPECT_EQ(GameInstance::Items().Count(), 3u);
  EXPECT_TRUE(GameInstance::Quests().ContainsKey(quest->DataId()));
}

}  // namespace
}  // namespace Varkendel
