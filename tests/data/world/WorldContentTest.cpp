/*
 * Loads the shipped content once per test and checks that the world records say what the game
 * depends on. Most tests look records up by id through Find or Dialog and compare the pointers
 * they hold, so a reference counts as right when it leads to the very record in the store. One
 * test reads the load report instead, and the last one creates the managers and steps the world to
 * see the records reach the GameInstance registries.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/HeadlessGameStart.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/SocialSystemSetting.h"
#include "definitions/items/BaseItem.h"
#include "definitions/world/Faction.h"
#include "definitions/world/MapInfo.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/Quest.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"

namespace Varkendel {
namespace {

using GameAssets::Scripts::Data::HeadlessGameStart;

// The shipped world records: maps, factions, quests and the NPC conversations.
class WorldContentTest : public ::testing::Test {
 protected:
  // Declared before the world, so the folder is deleted after the world that stores into it is
  // gone.
  TempFolder data;  // the managers' preferences, never the home folder's
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::ContentReport report;

  void SetUp() override {
    // The storage root has to be moved before the content is loaded, so that nothing run by the
    // load uses the default folder.
    world.Service<Engine::StorageService>().SetRoot(data.Path());
    report = HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
  }

  template <class T>
  T* Find(const std::string& id) {
    // A miss is recorded with the id and null is returned, but the test goes on. That is why
    // several tests assert their pointers before reading from them.
    T* found = world.Service<Engine::ContentStore>().Find<T>(id);
    EXPECT_NE(found, nullptr) << id;
    return found;
  }
  NpcDialog* Dialog(const std::string& id) { return Find<NpcDialog>(id); }
};

// The items and monsters the world refers to are shipped with the item and class records; the
// whole-content test asserts that every reference resolves.
const std::set<std::string> kForeignIds = {"HealthPotion", "ShortSword", "IronSword", "IronOre", "Wood", "Wolf"};

// Passes over issues from other content folders and references to the foreign ids, and reports
// whatever is left as a separate failure, so one run shows the whole list.
TEST_F(WorldContentTest, TheWorldFilesReadCleanly) {
  for (const Engine::ContentIssue& issue : report.issues) {
    if (issue.file.find("rpg/world/") == std::string::npos &&
        issue.file.find("SocialSystemSetting") == std::string::npos)
      continue;
    bool foreign = false;
    // Both ends of the message must match. The quotes around the id matter: an entry for Wolf
    // excuses a message ending in 'Wolf' but not one ending in 'WolfPelt'.
    for (const std::string& id : kForeignIds)
      foreign = foreign || (issue.message.starts_with("dangling reference: no ") &&
                            issue.message.ends_with(" named '" + id + "'"));
    if (!foreign) ADD_FAILURE() << issue.ToString();
  }
}

// Compares the scenes, PvP modes and respawn overrides of the maps with the values the records are
// meant to hold.
TEST_F(WorldContentTest, MapsHaveScenesPvpModesAndRespawnPoints) {
  MapInfo* meadow = Find<MapInfo>("Meadow");
  MapInfo* highlands = Find<MapInfo>("Highlands");
  Faction* settlers = Find<Faction>("Settlers");
  Faction* raiders = Find<Faction>("Raiders");
  ASSERT_TRUE(meadow && highlands && settlers && raiders);
  EXPECT_EQ(meadow->Scene().SceneName(), "Meadow");
  EXPECT_EQ(highlands->Scene().SceneName(), "Highlands");
  // The driving game's map is the streamed open world, where players do not fight each other.
  MapInfo* openWorld = Find<MapInfo>("OpenWorld");
  ASSERT_NE(openWorld, nullptr);
  EXPECT_EQ(openWorld->Scene().SceneName(), "OpenWorld");
  EXPECT_EQ(openWorld->pvpMode, PvpMode::None);
  EXPECT_EQ(meadow->pvpMode, PvpMode::FactionPvp);
  EXPECT_EQ(highlands->pvpMode, PvpMode::GuildPvp);
  EXPECT_EQ(meadow->overrideRespawnPointMode, OverrideRespawnPointMode::Override);
  const auto& points = meadow->CacheOverrideRespawnPoints();
  // The points are grouped by faction data id, with key 0 for those tied to no faction. A missing
  // key makes at() throw, which also fails the test.
  EXPECT_EQ(points.at(settlers->DataId()).size(), 2u);
  EXPECT_EQ(points.at(0).size(), 1u);
  std::string map;
  Engine::Vector3 position;
  // The map name and zero vector passed in are the ordinary respawn place. The override must
  // replace both, which sends a raider who falls in Meadow to the Highlands.
  meadow->GetRespawnPoint(raiders->DataId(), "Meadow", Engine::Vector3(), map, position);
  EXPECT_EQ(map, "Highlands");
  EXPECT_EQ(position, Engine::Vector3(30, 12, 40));
}

// Each row names a greeting, the position of a menu in it, and the dialog and kind that menu must
// lead to. The rows cover six kinds; the warden's test further down covers the full set.
TEST_F(WorldContentTest, EveryDialogKindIsReachableFromAGreeting) {
  struct Reach {
    const char* greeting;
    size_t menu;
    const char* dialog;
    NpcDialogType type;
  };
  // The menu numbers are positions, so reordering the menus of a greeting breaks its rows.
  // HunterWolfHunt appears twice because the hunter and the trader both lead to the same node.
  const Reach reaches[] = {
      {"MerchantGreeting", 0, "MerchantShop", NpcDialogType::Shop},
      {"MerchantGreeting", 1, "MerchantStorage", NpcDialogType::PlayerStorage},
      {"HunterGreeting", 0, "HunterWolfHunt", NpcDialogType::Quest},
      {"HunterGreeting", 1, "HunterGatherWood", NpcDialogType::Quest},
      {"SmithGreeting", 0, "SmithCraft", NpcDialogType::CraftItem},
      {"SmithGreeting", 1, "SmithRefine", NpcDialogType::RefineItem},
      {"GuideGreeting", 0, "GuideWarpHighlands", NpcDialogType::Warp},
      {"DroverGreeting", 0, "DroverWarp", NpcDialogType::Warp},
      {"TraderGreeting", 0, "TraderShop", NpcDialogType::Shop},
      {"TraderGreeting", 1, "HunterWolfHunt", NpcDialogType::Quest},
      {"TraderGreeting", 2, "TraderPeltDelivery", NpcDialogType::Quest},
  };
  for (const Reach& r : reaches) {
    NpcDialog* greeting = Dialog(r.greeting);
    NpcDialog* dialog = Dialog(r.dialog);
    ASSERT_TRUE(greeting && dialog) << r.dialog;
    EXPECT_EQ(greeting->type, NpcDialogType::Normal) << r.greeting;
    // Guards the indexing below. As an assertion it ends the whole test, not just this row.
    ASSERT_GT(greeting->menus.size(), r.menu) << r.greeting;
    EXPECT_EQ(greeting->menus[r.menu].dialog, dialog) << r.dialog;
    EXPECT_EQ(dialog->type, r.type) << r.dialog;
    // Every greeting ends with a button that closes the conversation.
    EXPECT_TRUE(greeting->menus.back().isCloseMenu) << r.greeting;
  }
  // From here on the links inside the nodes are checked: the quest or map a node refers to, and
  // the dialog a player returns to after cancelling or finishing.
  EXPECT_EQ(Dialog("HunterWolfHunt")->quest, Find<Quest>("WolfHunt"));
  EXPECT_EQ(Dialog("HunterGatherWood")->quest, Find<Quest>("GatherWood"));
  EXPECT_EQ(Dialog("HunterWolfHunt")->questCompletedDialog, Dialog("HunterQuestCompleted"));
  EXPECT_EQ(Dialog("GuideWarpHighlands")->warpMap, Find<MapInfo>("Highlands"));
  EXPECT_EQ(Dialog("GuideWarpHighlands")->warpCancelDialog, Dialog("GuideGreeting"));
  // The Warden's cart to the Highlands has its way back.
  EXPECT_EQ(Dialog("DroverWarp")->warpMap, Find<MapInfo>("Meadow"));
  EXPECT_EQ(Dialog("DroverWarp")->warpCancelDialog, Dialog("DroverGreeting"));
  EXPECT_EQ(Dialog("MerchantStorage")->storageCancelDialog, Dialog("MerchantGreeting"));
  EXPECT_EQ(Dialog("SmithRefine")->refineItemCancelDialog, Dialog("SmithGreeting"));
  NpcDialog* craft = Dialog("SmithCraft");
  EXPECT_EQ(craft->itemCraft.Amount(), 1);
  EXPECT_EQ(craft->itemCraft.RequireGold(), 200);
  EXPECT_NE(craft->craftDoneDialog, nullptr);
  // A full inventory and unmet requirements must lead to different answers, so the player can tell
  // the two apart.
  EXPECT_NE(craft->craftItemWillOverwhelmingDialog, craft->craftNotMeetRequirementsDialog);
  EXPECT_EQ(Dialog("MerchantShop")->sellItems.size(), 2u);
  // The trader's bundle of pelts may be delivered again and again.
  Quest* pelts = Find<Quest>("PeltDelivery");
  ASSERT_NE(pelts, nullptr);
  EXPECT_EQ(Dialog("TraderPeltDelivery")->quest, pelts);
  EXPECT_TRUE(pelts->canRepeat);
  ASSERT_EQ(pelts->tasks.size(), 1u);
  EXPECT_EQ(pelts->tasks[0].taskType, QuestTaskType::CollectItem);
  EXPECT_EQ(pelts->tasks[0].itemAmount.item, Find<BaseItem>("WolfPelt"));
  // A price of 0 would give the goods away.
  for (const NpcSellItem& entry : Dialog("TraderShop")->sellItems) EXPECT_GT(entry.sellPrice, 0);
}

// The warden's conversation holds a node of each of the eleven kinds, each one menu away from
// the greeting, and every way out of a node that goes on leads back to the greeting.
TEST_F(WorldContentTest, TheWardenOffersEveryKindOfDialogNode) {
  NpcDialog* greeting = Dialog("WardenGreeting");
  ASSERT_NE(greeting, nullptr);
  EXPECT_EQ(greeting->type, NpcDialogType::Normal);
  // Starts with the greeting's own kind, since no menu has to lead back to it for that kind to be
  // counted.
  std::set<NpcDialogType> kinds = {greeting->type};
  for (const NpcDialogMenu& menu : greeting->menus) {
    // A menu without a dialog, such as the closing one, gives null here and is skipped.
    auto* next = dynamic_cast<NpcDialog*>(menu.dialog);
    if (!next) continue;
    kinds.insert(next->type);
    // A node fills in just the exits that suit its kind. The others stay null and are passed over,
    // so the check applies to those that are set.
    for (BaseNpcDialog* back :
         {next->questAcceptedDialog, next->questDeclinedDialog, next->questAbandonedDialog, next->questCompletedDialog,
          next->craftCancelDialog, next->saveRespawnCancelDialog, next->warpCancelDialog, next->refineItemCancelDialog,
          next->dismantleItemCancelDialog, next->storageCancelDialog, next->repairItemCancelDialog})
      if (back) {
        EXPECT_EQ(back, greeting) << next->Id();
      }
  }
  // The set drops duplicates, so two shops count once. One kind comes from the greeting and the
  // other ten must come from its menus.
  EXPECT_EQ(kinds.size(), 11u);
  EXPECT_TRUE(greeting->menus.back().isCloseMenu);
  NpcDialog* quest = Dialog("WardenPeltQuest");
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->quest, Find<Quest>("WardenPelts"));
  NpcDialog* shop = Dialog("WardenShop");
  ASSERT_NE(shop, nullptr);
  // The shop sells a stackable good, which is bought through the amount dialog.
  bool stackable = false;
  // The null check comes first because an entry may lack an item. One item with a stack above 1 is
  // enough.
  for (const NpcSellItem& entry : shop->sellItems)
    stackable = stackable || (entry.item && entry.item->GetMaxStack() > 1);
  EXPECT_TRUE(stackable);
  EXPECT_EQ(Dialog("WardenRespawn")->saveRespawnMap, Find<MapInfo>("Meadow"));
  EXPECT_NE(Dialog("WardenFletch")->itemCraft.CraftingItem(), nullptr);
}

// Pins the goals of two quests and the shape of the guild experience table.
TEST_F(WorldContentTest, QuestsAndTheGuildTable) {
  Quest* wolfHunt = Find<Quest>("WolfHunt");
  Quest* gatherWood = Find<Quest>("GatherWood");
  ASSERT_TRUE(wolfHunt && gatherWood);
  ASSERT_EQ(wolfHunt->tasks.size(), 1u);
  EXPECT_EQ(wolfHunt->tasks[0].taskType, QuestTaskType::KillMonster);
  EXPECT_EQ(wolfHunt->tasks[0].monsterCharacterAmount.amount, 5);
  ASSERT_EQ(gatherWood->tasks.size(), 1u);
  EXPECT_EQ(gatherWood->tasks[0].taskType, QuestTaskType::CollectItem);
  EXPECT_EQ(gatherWood->tasks[0].itemAmount.amount, 10);
  // Gathering has no kill task, so the cached list of monsters to kill must be empty.
  EXPECT_TRUE(gatherWood->CacheKillMonsterIds().empty());
  EXPECT_TRUE(gatherWood->canRepeat);

  auto* social = Find<SocialSystemSetting>("DefaultSocialSystemSetting");
  ASSERT_NE(social, nullptr);
  const std::vector<int32_t>& tree = social->GuildExpTree();
  // At least five entries are demanded first, because an empty or one-entry table would pass the
  // loop below without a single comparison.
  ASSERT_GE(tree.size(), 5u);
  // Strictly rising, so equal neighbours fail too. The loop starts at 1 because each entry is
  // compared with the one before it.
  for (size_t i = 1; i < tree.size(); ++i) EXPECT_GT(tree[i], tree[i - 1]) << i;
}

// The content is already loaded by SetUp; creating the managers and running one frame is what
// fills the registries that are read here.
TEST_F(WorldContentTest, TheGameInstanceRegistersTheWorldRecords) {
  HeadlessGameStart::CreateManagers(world);
  world.Step(1.0f / 60);
  EXPECT_TRUE(GameInstance::MapInfos().ContainsKey("Meadow"));
  EXPECT_TRUE(GameInstance::MapInfos().ContainsKey("Highlands"));
  // Factions and quests are keyed by the number MakeDataId derives from the name, whereas the maps
  // above are keyed by the id text itself.
  for (const char* faction : {"Settlers", "Raiders"})
    EXPECT_TRUE(GameInstance::Factions().ContainsKey(BaseGameData::MakeDataId(faction))) << faction;
  for (const char* quest : {"WolfHunt", "GatherWood"})
    EXPECT_TRUE(GameInstance::Quests().ContainsKey(BaseGameData::MakeDataId(quest))) << quest;
  // Goes through all loaded dialogs instead of a fixed list, so a newly added one is covered
  // without changing the test.
  for (NpcDialog* dialog : world.Service<Engine::ContentStore>().All<NpcDialog>())
    EXPECT_TRUE(GameInstance::NpcDialogs().ContainsKey(dialog->DataId())) << dialog->Id();
}

}  // namespace
}  // namespace Varkendel
