// The shipped NPC dialog and storage windows as a client's player meets them in a LAN session,
// every gesture through the UI driver: talking to an NPC shows its greeting, a menu row leads to
// its shop, five ore are bought through the amount dialog, the storage entry opens the player's
// storage (closing the dialog), items go into the storage and out again from the windows' cards,
// and closing the storage window closes it on the host; two stacks are sold at once through the
// bulk window, refused outside the shop and paid inside it. After each step the host's records are
// read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/Quest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/ui/UiDriver.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/npc/NpcEntityKinds.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "screens/character/UINpcDialog.h"
#include "screens/character/UINpcDialogMenu.h"
#include "screens/character/UINpcSellItem.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/items/UICharacterItem.h"
#include "screens/storage/UIStorageItems.h"
#include "support/HudSessionWorlds.h"
#include "support/NamedRecord.h"
#include "support/SharedDialogs.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using TestSupport::HudSessionWorlds;
using TestSupport::SessionPeer;

const std::string kDialog = "GamePlayUi/NpcDialog";
const std::string kStorage = "GamePlayUi/PlayerStorageItems";
const std::string kInventory = "GamePlayUi/Inventory";

// The conversation every world of the session knows, under the same ids: a greeting whose first
// menu leads to a shop selling ore and whose second to the player's storage.
struct SessionDialogs {
  std::unique_ptr<NpcDialog> greeting = TestSupport::Named<NpcDialog>("SessionGreeting");
  std::unique_ptr<NpcDialog> shop = TestSupport::Named<NpcDialog>("SessionShop");
  std::unique_ptr<NpcDialog> storage = TestSupport::Named<NpcDialog>("SessionStorage");
  std::unique_ptr<NpcDialog> errand = TestSupport::Named<NpcDialog>("SessionErrand");
  std::unique_ptr<Quest> oreErrand = TestSupport::Named<Quest>("SessionOreErrand");

  SessionDialogs(SessionPeer& peer) {
    Engine::World::Scope scope(peer.world);
    greeting->type = NpcDialogType::Normal;
    greeting->title = "Warden";
    greeting->description = "Ask, and I'll see what I can do.";
    NpcDialogMenu toShop, toStorage, toErrand, farewell;
    toShop.title = "Show me your wares";
    toShop.dialog = shop.get();
    toStorage.title = "Open my storage";
    toStorage.dialog = storage.get();
    toErrand.title = "Any work for me?";
    toErrand.dialog = errand.get();
    farewell.title = "Farewell";
    farewell.isCloseMenu = true;
    greeting->menus = {toShop, toStorage, toErrand, farewell};
    // Bring three ore; the quest node shows again once it is taken, now offering to complete it.
    QuestTask bring;
    bring.taskType = QuestTaskType::CollectItem;
    bring.itemAmount = ItemAmount{peer.ore.get(), 3};
    oreErrand->tasks = {bring};
    oreErrand->rewardGold = 40;
    errand->type = NpcDialogType::Quest;
    errand->title = "Warden";
    errand->quest = oreErrand.get();
    errand->questAcceptedDialog = errand.get();
    errand->questDeclinedDialog = greeting.get();
    errand->questAbandonedDialog = greeting.get();
    errand->questCompletedDialog = greeting.get();
    Varkendel::GameInstance::AddQuests(std::vector<Quest*>{oreErrand.get()});
    shop->type = NpcDialogType::Shop;
    shop->title = "Warden";
    shop->sellItems = {NpcSellItem{peer.ore.get(), 3}};
    peer.ore->sellPrice = 2;
    storage->type = NpcDialogType::PlayerStorage;
    storage->title = "Warden";
    storage->storageCancelDialog = greeting.get();
    Varkendel::GameInstance::AddNpcDialogs(
        std::vector<BaseNpcDialog*>{greeting.get(), shop.get(), storage.get(), errand.get()});
  }
};

class NpcStorageSessionTest : public ::testing::Test {
 protected:
  HudSessionWorlds worlds;
  std::vector<std::unique_ptr<SessionDialogs>> dialogs;
  HudSessionWorlds::Client* ann = nullptr;
  Varkendel::PlayerCharacterEntity* annOnHost = nullptr;
  std::unique_ptr<TestSupport::SharedDialogs> shared;
  Varkendel::GameNpcEntity* warden = nullptr;

  void SetUp() override {
    Varkendel::RegisterNpcEntityKinds();
    dialogs.push_back(std::make_unique<SessionDialogs>(worlds.host));
    worlds.preparePeer = [this](SessionPeer& peer) { dialogs.push_back(std::make_unique<SessionDialogs>(peer)); };
    worlds.StartHost(GameStartType::Host, worlds.host.Record("hero-1", "Hero"));
    auto record = worlds.host.Record("ann-1", "Ann");
    record->gold = 100;
    record->nonEquipItems.Add(CharacterItem::Create(*worlds.host.ore, 1, 5));
    ann = &worlds.JoinWithHud(record);
    ASSERT_TRUE(ann->report.Clean()) << ann->report.ToString();
    shared = std::make_unique<TestSupport::SharedDialogs>(ann->World());
    ASSERT_NE(shared->service, nullptr) << shared->report.ToString();
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return Root() != nullptr && worlds.OnHost("ann-1") != nullptr; }));
    annOnHost = worlds.OnHost("ann-1");
    {
      Engine::World::Scope scope(worlds.host.world);
      Engine::GameObject* go = Engine::GameObject::Create(worlds.host.world, "Warden");
      go->SetActive(false);
      go->AddComponent<Engine::NetworkIdentity>()->SetSceneId(77);
      warden = go->AddComponent<Varkendel::GameNpcEntity>();
      warden->SetStartDialog(dialogs.front()->greeting.get());
      go->GetTransform().SetPosition(annOnHost->GetTransform().Position() + Engine::Vector3(1, 0, 0));
      go->SetActive(true);
      ASSERT_TRUE(worlds.host.manager->Spawn(*go));
    }
    worlds.clock.StepFrames(2);
  }

  GamePlayUi* Root() const { return ann->World().Single<GamePlayUi>(); }
  Engine::UiDriver& Ui() const { return *ann->ui; }
  SessionDialogs& Known() const { return *dialogs.back(); }

  bool Click(const std::string& path) {
    Engine::World::Scope scope(ann->World());
    const bool hit = Ui().Click(path);
    worlds.clock.StepFrames(1);
    return hit;
  }
  bool Active(const std::string& path) const {
    Engine::World::Scope scope(ann->World());
    return Ui().IsActive(path);
  }
  bool UntilActive(const std::string& path, bool active = true) {
    return worlds.clock.StepUntil([&] { return Active(path) == active; });
  }
  // The shown row of `container` made from a template, renamed so the driver can reach it.
  template <class Row, class Match>
  std::string NamedRow(const std::string& container, Match&& match) {
    Engine::World::Scope scope(ann->World());
    Engine::GameObject& parent = Ui().Find(container);
    int n = -1;
    for (Engine::Transform* child : parent.GetTransform().Children()) {
      ++n;
      auto* row = child->GetGameObject().GetComponent<Row>();
      if (!row || !child->GetGameObject().ActiveSelf() || !match(*row)) continue;
      const std::string name = "Row" + std::to_string(n);  // by place, so two rows never share a name
      child->GetGameObject().SetName(name);
      return container + "/" + name;
    }
    return {};
  }
  std::string MenuRow(const std::string& title) {
    return NamedRow<Varkendel::UINpcDialogMenu>(
        kDialog + "/Menu/MenuList", [&](const Varkendel::UINpcDialogMenu& row) { return row.Data().title == title; });
  }
  // The cards' parent of an item window: the inventory's lies in its scroll view.
  static std::string Rows(const std::string& window) {
    return window + (window == kInventory ? "/Rows/Container" : "/Container");
  }
  std::string CardRow(const std::string& window, const BaseItem& item) {
    return NamedRow<Varkendel::UICharacterItem>(
        Rows(window), [&](const Varkendel::UICharacterItem& card) { return card.Item() == &item; });
  }
  // The card of the inventory's slot `index`, when it holds `item`.
  std::string SlotRow(const BaseItem& item, int32_t index) {
    return NamedRow<Varkendel::UICharacterItem>(Rows(kInventory), [&](const Varkendel::UICharacterItem& card) {
      return card.Item() == &item && card.IndexOfData() == index;
    });
  }
  // Types `amount` into the shared amount dialog in place of what it offers, and confirms.
  void EnterAmount(const std::string& amount) {
    ASSERT_TRUE(UntilActive("GlobalDialog/InputDialog/Window"));
    {
      Engine::World::Scope scope(ann->World());
      Ui().Click(TestSupport::kInputDialogField);
      for (int i = 0; i < 4; ++i) Ui().PressKey(Engine::KeyCode::Backspace);
      Ui().Type(TestSupport::kInputDialogField, amount);
    }
    ASSERT_TRUE(Click("GlobalDialog/InputDialog/Window/Confirm"));
  }
  template <class F>
  bool OnHostUntil(F&& done) {
    return worlds.clock.StepUntil([&] {
      Engine::World::Scope scope(worlds.host.world);
      return done(*annOnHost);
    });
  }
  void Talk() {
    Engine::World::Scope scope(worlds.host.world);
    annOnHost->ServerNpcActivate(Varkendel::PackedObjectId{warden->ObjectId()});
  }
  // Talks to the warden, takes the storage entry and confirms it: the storage window shows.
  void OpenStorageThroughTheDialog() {
    Talk();
    ASSERT_TRUE(UntilActive(kDialog));
    ASSERT_TRUE(Click(MenuRow("Open my storage")));
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return !MenuRow("Open Storage").empty(); }));
    ASSERT_TRUE(Click(MenuRow("Open Storage")));
    ASSERT_TRUE(UntilActive(kStorage));
  }
  static int16_t Carried(const Varkendel::PlayerCharacterEntity& player, const BaseItem& item) {
    int16_t sum = 0;
    for (const CharacterItemPtr& record : player.NonEquipItems().ToVector())
      if (record && record->GetItem() == &item) sum += record->amount;
    return sum;
  }
  static int16_t Stored(const Varkendel::PlayerCharacterEntity& player, const BaseItem& item) {
    int16_t sum = 0;
    for (const CharacterItemPtr& record : player.StorageItems())
      if (record && record->GetItem() == &item) sum += record->amount;
    return sum;
  }
};

TEST_F(NpcStorageSessionTest, TheDialogLeadsToTheShopAndTheStorageAndTheStorageClosesWithItsWindow) {
  SessionPeer& client = *ann->peer;

  // Talking shows the greeting with its three menus.
  Talk();
  ASSERT_TRUE(UntilActive(kDialog));
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_EQ(Ui().ReadText(kDialog + "/Title"), "Warden");
  }
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !MenuRow("Farewell").empty(); }));

  // The shop: five ore bought through the amount dialog, paid on the host.
  ASSERT_TRUE(Click(MenuRow("Show me your wares")));
  ASSERT_TRUE(UntilActive(kDialog + "/Shop"));
  EXPECT_FALSE(Active(kDialog + "/Menu"));
  const std::string goods = NamedRow<Varkendel::UINpcSellItem>(
      kDialog + "/Shop/Goods",
      [&](const Varkendel::UINpcSellItem& row) { return row.Data().item == client.ore.get(); });
  ASSERT_FALSE(goods.empty());
  ASSERT_TRUE(Click(goods));
  ASSERT_TRUE(Active(kDialog + "/SellItemDialog"));
  ASSERT_TRUE(Click(kDialog + "/SellItemDialog/Buy"));
  EnterAmount("5");
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return Carried(p, *worlds.host.ore) == 10; }));
  EXPECT_EQ(annOnHost->Gold(), 85);

  // The dialog's own close button leaves the shop.
  ASSERT_TRUE(Click(kDialog + "/Close"));
  EXPECT_FALSE(Active(kDialog));

  // The storage entry: its confirm opens Ann's storage on the host, which shows its window and
  // closes the dialog.
  ASSERT_NO_FATAL_FAILURE(OpenStorageThroughTheDialog());
  ASSERT_TRUE(UntilActive(kDialog, false));

  // Four ore into the storage from the inventory's card, then two back from the storage's card.
  ASSERT_TRUE(Click("GamePlayUi/Hud/AvatarControls/InventoryButton"));
  ASSERT_TRUE(Click(CardRow(kInventory, *client.ore)));
  ASSERT_TRUE(Click(kInventory + "/Dialog/Buttons/MoveToStorage"));
  EnterAmount("4");
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return Stored(p, *worlds.host.ore) == 4; }));
  EXPECT_EQ(Carried(*annOnHost, *worlds.host.ore), 6);
  // The inventory lies over the storage's detail card: it is closed again first.
  ASSERT_TRUE(Click(kInventory + "/Close"));
  ASSERT_FALSE(Active(kInventory));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !CardRow(kStorage, *client.ore).empty(); }));
  ASSERT_TRUE(Click(CardRow(kStorage, *client.ore)));
  ASSERT_TRUE(Active(kStorage + "/Dialog"));
  ASSERT_TRUE(Click(kStorage + "/Dialog/Buttons/MoveFromStorage"));
  EnterAmount("2");
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return Stored(p, *worlds.host.ore) == 2; }));
  EXPECT_EQ(Carried(*annOnHost, *worlds.host.ore), 8);

  // Closing the window closes the storage on the host: Ann's storage list is emptied.
  ASSERT_TRUE(Click(kStorage + "/Close"));
  EXPECT_FALSE(Active(kStorage));
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return p.StorageItems().empty(); }));

  // Opened again through the NPC, the storage goes with the rest of what the NPC opened.
  ASSERT_NO_FATAL_FAILURE(OpenStorageThroughTheDialog());
  {
    Engine::World::Scope scope(ann->World());
    Root()->HideNpcDialog();
  }
  worlds.clock.StepFrames(1);
  EXPECT_FALSE(Active(kStorage));
  EXPECT_FALSE(Active(kDialog));
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return p.StorageItems().empty(); }));
}

// The errand taken through the quest view's Accept menu, and, with the ore held, completed
// through its Complete menu: the host takes the ore and pays the reward.
TEST_F(NpcStorageSessionTest, AQuestIsAcceptedAndCompletedThroughTheQuestView) {
  Talk();
  ASSERT_TRUE(UntilActive(kDialog));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !MenuRow("Any work for me?").empty(); }));
  ASSERT_TRUE(Click(MenuRow("Any work for me?")));
  ASSERT_TRUE(UntilActive(kDialog + "/Quest"));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !MenuRow("Accept").empty(); }));
  EXPECT_FALSE(MenuRow("Decline").empty());
  EXPECT_TRUE(MenuRow("Complete").empty());
  ASSERT_TRUE(Click(MenuRow("Accept")));
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return p.Quests().Count() == 1; }));

  // Ann holds five ore, so every task is done: the node offers only to complete the quest.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !MenuRow("Complete").empty(); }));
  EXPECT_TRUE(MenuRow("Accept").empty());
  EXPECT_TRUE(MenuRow("Abandon").empty());
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_TRUE(Ui().IsActive(kDialog + "/Quest/TasksComplete"));
  }
  ASSERT_TRUE(Click(MenuRow("Complete")));
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return p.Gold() == 140; }));
  EXPECT_EQ(Carried(*annOnHost, *worlds.host.ore), 2);
  ASSERT_EQ(annOnHost->Quests().Count(), 1u);
  EXPECT_TRUE(annOnHost->Quests().At(0)->isComplete);
}

// Two stacks of ore selected in the bulk window and sold with one request: refused while Ann
// talks to no shop (nothing taken, nothing paid), sold whole while the warden's shop is open.
TEST_F(NpcStorageSessionTest, TheBulkWindowSellsTwoStacksOnlyDuringAShopConversation) {
  SessionPeer& client = *ann->peer;
  {
    Engine::World::Scope scope(worlds.host.world);
    annOnHost->NonEquipItems().Add(CharacterItem::Create(*worlds.host.ore, 1, 3));
  }
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return p.NonEquipItems().Count() == 2; }));
  const auto sellBothStacks = [&] {
    ASSERT_TRUE(Click("GamePlayUi/Hud/AvatarControls/InventoryButton"));
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return !SlotRow(*client.ore, 1).empty(); }));
    ASSERT_TRUE(Click(kInventory + "/BulkSell"));
    ASSERT_TRUE(Active("GamePlayUi/BulkSellItems"));
    ASSERT_TRUE(Click(SlotRow(*client.ore, 0)));
    ASSERT_TRUE(Click(SlotRow(*client.ore, 1)));
    {
      Engine::World::Scope scope(ann->World());
      EXPECT_EQ(Ui().ReadText("GamePlayUi/BulkSellItems/ReturnGold"), "16");
    }
    ASSERT_TRUE(Click("GamePlayUi/BulkSellItems/Sell"));
  };
  const auto closeWindows = [&] {
    ASSERT_TRUE(Click("GamePlayUi/BulkSellItems/Close"));
    ASSERT_TRUE(Click(kInventory + "/Close"));
  };

  // No conversation: the host takes nothing and pays nothing.
  ASSERT_NO_FATAL_FAILURE(sellBothStacks());
  worlds.clock.StepFrames(30);
  EXPECT_EQ(Carried(*annOnHost, *worlds.host.ore), 8);
  EXPECT_EQ(annOnHost->NonEquipItems().Count(), 2u);
  EXPECT_EQ(annOnHost->Gold(), 100);
  ASSERT_NO_FATAL_FAILURE(closeWindows());

  // Talking to a storage node is no shop either.
  ASSERT_NO_FATAL_FAILURE(OpenStorageThroughTheDialog());
  ASSERT_NO_FATAL_FAILURE(sellBothStacks());
  worlds.clock.StepFrames(30);
  EXPECT_EQ(Carried(*annOnHost, *worlds.host.ore), 8);
  EXPECT_EQ(annOnHost->Gold(), 100);
  ASSERT_NO_FATAL_FAILURE(closeWindows());
  ASSERT_TRUE(Click(kStorage + "/Close"));

  // In the shop: both stacks go at two gold a piece, and the request made outside it was not
  // paid late.
  Talk();
  ASSERT_TRUE(UntilActive(kDialog));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !MenuRow("Show me your wares").empty(); }));
  ASSERT_TRUE(Click(MenuRow("Show me your wares")));
  ASSERT_TRUE(UntilActive(kDialog + "/Shop"));
  ASSERT_NO_FATAL_FAILURE(sellBothStacks());
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return Carried(p, *worlds.host.ore) == 0; }));
  EXPECT_EQ(annOnHost->Gold(), 116);
  // The sold cards leave the list and the window sums nothing.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return CardRow(kInventory, *client.ore).empty(); }));
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_EQ(Ui().ReadText("GamePlayUi/BulkSellItems/ReturnGold"), "0");
  }
}

}  // namespace
