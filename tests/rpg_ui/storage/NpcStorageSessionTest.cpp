// The shipped NPC dialog and storage windows as a client's player meets them in a LAN session,
// every gesture through the UI driver: talking to an NPC shows its greeting, a menu row leads to
// its shop, five ore are bought through the amount dialog, the storage entry opens the player's
// storage (closing the dialog), items go into the storage and out again from the windows' cards,
// and closing the storage window closes it on the host; the refine entry shows the refine window;
// refusals (gold, a full inventory, a guild storage) are notice lines; a hunt is fought with the
// client's attack requests and completed for its gold; two stacks are sold at once
// through the bulk window, refused outside the shop and paid inside it. After each step the host's
// records are read.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/Quest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/ui/UiDriver.h"
#include "entities/monster/MonsterCharacterEntity.h"
#include "entities/monster/MonsterEntityKinds.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/npc/NpcEntityKinds.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "screens/character/UINpcDialog.h"
#include "screens/character/UINpcDialogMenu.h"
#include "screens/character/UINpcSellItem.h"
#include "screens/character/UIQuestTask.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/UINoticeHandlers.h"
#include "screens/items/UICharacterItem.h"
#include "screens/storage/UIStorageItems.h"
#include "support/EntityTemplates.h"
#include "support/FixedCombatRule.h"
#include "support/HudSessionWorlds.h"
#include "support/NamedRecord.h"
#include "support/SharedDialogs.h"
#include "ui/kit/TextWrapper.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using TestSupport::HudSessionWorlds;
using TestSupport::SessionPeer;

const std::string kDialog = "GamePlayUi/NpcDialog";
const std::string kStorage = "GamePlayUi/PlayerStorageItems";
const std::string kInventory = "GamePlayUi/Inventory";
constexpr int32_t kCharacterLayer = 9;

// The conversation every world of the session knows, under the same ids: a greeting whose first
// menu leads to a shop selling ore and whose second to the player's storage.
struct SessionDialogs {
  std::unique_ptr<NpcDialog> greeting = TestSupport::Named<NpcDialog>("SessionGreeting");
  std::unique_ptr<NpcDialog> shop = TestSupport::Named<NpcDialog>("SessionShop");
  std::unique_ptr<NpcDialog> storage = TestSupport::Named<NpcDialog>("SessionStorage");
  std::unique_ptr<NpcDialog> errand = TestSupport::Named<NpcDialog>("SessionErrand");
  std::unique_ptr<NpcDialog> guildStorage = TestSupport::Named<NpcDialog>("SessionGuildStorage");
  std::unique_ptr<NpcDialog> refine = TestSupport::Named<NpcDialog>("SessionRefine");
  std::unique_ptr<NpcDialog> hunt = TestSupport::Named<NpcDialog>("SessionHunt");
  std::unique_ptr<Quest> wolfHunt = TestSupport::Named<Quest>("SessionWolfHunt");
  std::unique_ptr<MonsterCharacter> wolf = TestSupport::Named<MonsterCharacter>("SessionWolf");
  std::unique_ptr<Quest> oreErrand = TestSupport::Named<Quest>("SessionOreErrand");
  // What a bare-handed player swings: 10 points within 2 units all around.
  std::unique_ptr<WeaponType> fistType = TestSupport::Named<WeaponType>("SessionFistType");
  std::unique_ptr<WeaponItem> fist = TestSupport::Named<WeaponItem>("SessionFist");

  SessionDialogs(SessionPeer& peer) {
    Engine::World::Scope scope(peer.world);
    greeting->type = NpcDialogType::Normal;
    greeting->title = "Warden";
    greeting->description = "Ask, and I'll see what I can do.";
    const std::pair<const char*, BaseNpcDialog*> entries[] = {
        {"Show me your wares", shop.get()},    {"Open my storage", storage.get()},
        {"Any work for me?", errand.get()},    {"Open my guild's storage", guildStorage.get()},
        {"Refine my equipment", refine.get()}, {"The wolves again?", hunt.get()}};
    for (const auto& [title, next] : entries) {
      NpcDialogMenu menu;
      menu.title = title;
      menu.dialog = next;
      greeting->menus.push_back(menu);
    }
    NpcDialogMenu farewell;
    farewell.title = "Farewell";
    farewell.isCloseMenu = true;
    greeting->menus.push_back(farewell);
    // Bring three ore; the quest node shows again once it is taken, now offering to complete it.
    QuestTask bring;
    bring.taskType = QuestTaskType::CollectItem;
    bring.itemAmount = ItemAmount{peer.ore.get(), 3};
    oreErrand->tasks = {bring};
    oreErrand->rewardGold = 40;
    OfferQuest(*errand, *oreErrand);
    shop->type = NpcDialogType::Shop;
    shop->title = "Warden";
    shop->sellItems = {NpcSellItem{peer.ore.get(), 3}};
    peer.ore->sellPrice = 2;
    storage->type = NpcDialogType::PlayerStorage;
    storage->title = "Warden";
    storage->storageCancelDialog = greeting.get();
    // Kill two wolves.
    wolf->entityName = "Wolf";
    wolf->stats.baseStats.hp = 10;  // one blow
    fistType->damageInfo.damageType = DamageType::Melee;
    fistType->damageInfo.hitDistance = 2;
    fistType->damageInfo.hitFov = 360;
    fist->weaponType = fistType.get();
    fist->damageAmount.amount.baseAmount = MinMaxFloat{10, 10};
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{fist.get()});
    peer.gameInstance->defaultWeaponItem = fist.get();
    peer.gameInstance->characterLayer.Set(kCharacterLayer);
    peer.characterClass->stats.baseStats.atkSpeed = 1;
    QuestTask kill;
    kill.taskType = QuestTaskType::KillMonster;
    kill.monsterCharacterAmount = MonsterCharacterAmount{wolf.get(), 2};
    wolfHunt->tasks = {kill};
    wolfHunt->rewardGold = 25;
    OfferQuest(*hunt, *wolfHunt);
    refine->type = NpcDialogType::RefineItem;
    refine->title = "Warden";
    refine->refineItemCancelDialog = greeting.get();
    guildStorage->type = NpcDialogType::GuildStorage;
    guildStorage->title = "Warden";
    guildStorage->storageCancelDialog = greeting.get();
    Varkendel::GameInstance::AddNpcDialogs(std::vector<BaseNpcDialog*>{
        greeting.get(), shop.get(), storage.get(), errand.get(), guildStorage.get(), refine.get(), hunt.get()});
  }

  // A quest node of the warden's: it shows again once the quest is taken; the other answers lead
  // back to the greeting.
  void OfferQuest(NpcDialog& node, Quest& quest) {
    Varkendel::GameInstance::AddQuests(std::vector<Quest*>{&quest});
    node.type = NpcDialogType::Quest;
    node.title = "Warden";
    node.quest = &quest;
    node.questAcceptedDialog = &node;
    node.questDeclinedDialog = greeting.get();
    node.questAbandonedDialog = greeting.get();
    node.questCompletedDialog = greeting.get();
  }
};

class NpcStorageSessionTest : public ::testing::Test {
 protected:
  TestSupport::FixedCombatRule rule;  // every blow lands, none is critical or blocked
  HudSessionWorlds worlds;
  std::vector<std::unique_ptr<SessionDialogs>> dialogs;
  HudSessionWorlds::Client* ann = nullptr;
  Varkendel::PlayerCharacterEntity* annOnHost = nullptr;
  std::unique_ptr<TestSupport::SharedDialogs> shared;
  Varkendel::GameNpcEntity* warden = nullptr;

  void SetUp() override {
    Varkendel::RegisterNpcEntityKinds();
    Varkendel::RegisterMonsterEntityKinds();
    {
      Engine::World::Scope scope(worlds.host.world);
      worlds.host.gameInstance->gameplayRule = &rule;
      worlds.host.gameInstance->playerStorage.slotLimit = 4;  // the storage shows empty slots
    }
    dialogs.push_back(std::make_unique<SessionDialogs>(worlds.host));
    worlds.preparePeer = [this](SessionPeer& peer) {
      dialogs.push_back(std::make_unique<SessionDialogs>(peer));
      peer.ore->entityName = "Iron ore";
    };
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
      go->AddComponent<Engine::BoxCollider>();  // the body the talking reach meets
      warden->SetStartDialog(dialogs.front()->greeting.get());
      go->GetTransform().SetPosition(annOnHost->GetTransform().Position() + Engine::Vector3(1, 0, 0));
      go->SetActive(true);
      ASSERT_TRUE(worlds.host.manager->Spawn(*go));
    }
    worlds.clock.StepFrames(2);
  }

  GamePlayUi* Root() const { return ann->World().Single<GamePlayUi>(); }
  // The notice line the client's HUD made last, or "" before any.
  std::string LastNotice() const {
    Engine::World::Scope scope(ann->World());
    auto* notices =
        Root() ? Root()->GetGameObject().GetComponentInChildren<Varkendel::UIGameMessageHandler>() : nullptr;
    return notices && notices->newMessage ? notices->newMessage->Text() : std::string();
  }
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
  // Waits for the menu row `title` to show and clicks it.
  void Choose(const std::string& title) {
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return !MenuRow(title).empty(); })) << title;
    ASSERT_TRUE(Click(MenuRow(title)));
  }
  // Talks to the warden, opens its shop and asks to buy `amount` ore through the amount dialog.
  void BuyOre(const std::string& amount) {
    Talk();
    ASSERT_TRUE(UntilActive(kDialog));
    ASSERT_NO_FATAL_FAILURE(Choose("Show me your wares"));
    ASSERT_TRUE(UntilActive(kDialog + "/Shop"));
    const std::string goods = NamedRow<Varkendel::UINpcSellItem>(
        kDialog + "/Shop/Goods",
        [&](const Varkendel::UINpcSellItem& row) { return row.Data().item == ann->peer->ore.get(); });
    ASSERT_FALSE(goods.empty());
    ASSERT_TRUE(Click(goods));
    ASSERT_TRUE(Click(kDialog + "/SellItemDialog/Buy"));
    EnterAmount(amount);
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
  // A wolf of the hunt a step in front of Ann on the host, with a body the blows find.
  Varkendel::MonsterCharacterEntity* SpawnWolf(uint32_t sceneId) {
    Engine::World::Scope scope(worlds.host.world);
    Engine::GameObject* go = Engine::GameObject::Create(worlds.host.world, "Wolf");
    go->SetActive(false);
    go->SetLayer(kCharacterLayer);
    go->AddComponent<Engine::NetworkIdentity>()->SetSceneId(sceneId);
    auto* wolf = go->AddComponent<Varkendel::MonsterCharacterEntity>();
    wolf->characterDatabase = dialogs.front()->wolf.get();
    go->AddComponent<TestSupport::RecordingMovement>();
    go->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    go->GetTransform().SetPosition(annOnHost->GetTransform().Position() + Engine::Vector3(0, 0, 1));
    go->SetActive(true);
    return worlds.host.manager->Spawn(*go) ? wolf : nullptr;
  }
  // Ann's client asks its server to attack with the right hand, as the controller does.
  void Swing() {
    worlds.clock.StepFrames(60);  // past the client's own limit on attack requests
    Engine::World::Scope scope(ann->World());
    Varkendel::BasePlayerCharacterEntity* owning = HudSessionWorlds::Owning(*ann->peer);
    ASSERT_NE(owning, nullptr);
    ASSERT_TRUE(owning->CallServerAttack(false));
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
  {
    // The detail card, filled while it was still hidden, names the goods beside its icon.
    Engine::World::Scope scope(ann->World());
    EXPECT_EQ(Ui().ReadText(kDialog + "/SellItemDialog/Card/Title"), "Iron ore");
  }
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
  {
    // The slots beyond the ore's are empty cards: no title, no stack, never the unknown item's.
    const std::string empty =
        NamedRow<Varkendel::UICharacterItem>(Rows(kStorage), [](const auto& card) { return card.IsEmptySlot(); });
    ASSERT_FALSE(empty.empty());
    Engine::World::Scope scope(ann->World());
    EXPECT_EQ(Ui().ReadText(empty + "/Title"), "");
    EXPECT_FALSE(Ui().IsActive(empty + "/Stack"));
  }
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

// Each refusal reaches the player as a notice line and leaves the host's records as they were:
// ore past the gold held, ore past what the inventory carries, and a guild's storage that the
// player's stale guild id does not open.
TEST_F(NpcStorageSessionTest, RefusalsAreNoticesAndTheHostsRecordsStayUnchanged) {
  struct Case {
    const char* refused;
    int32_t gold;
    float oreWeight;  // on the host: what the inventory's weight limit counts
    const char* notice;
  };
  for (const Case& c : {Case{"buying without the gold", 14, 0, "NotEnoughGold"},
                        Case{"buying past a full inventory", 1000, 100000, "CannotCarryAnymore"}}) {
    SCOPED_TRACE(c.refused);
    {
      Engine::World::Scope scope(worlds.host.world);
      annOnHost->SetGold(c.gold);
      worlds.host.ore->weight = c.oreWeight;
      CharacterDataCacheManager::MarkToMakeCaches(annOnHost);  // weighed again
    }
    const size_t rowsBefore = annOnHost->NonEquipItems().Count();
    ASSERT_NO_FATAL_FAILURE(BuyOre("5"));  // 15 gold
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return LastNotice() == c.notice; })) << LastNotice();
    worlds.clock.StepFrames(2);
    EXPECT_EQ(annOnHost->Gold(), c.gold);
    EXPECT_EQ(Carried(*annOnHost, *worlds.host.ore), 5);
    EXPECT_EQ(annOnHost->NonEquipItems().Count(), rowsBefore);
    ASSERT_TRUE(Click(kDialog + "/Close"));
  }

  // A guild id with no such guild on this host: the guild storage is refused, nothing opens.
  {
    Engine::World::Scope scope(worlds.host.world);
    annOnHost->SetGuildId(9);
  }
  Talk();
  ASSERT_TRUE(UntilActive(kDialog));
  ASSERT_NO_FATAL_FAILURE(Choose("Open my guild's storage"));
  ASSERT_NO_FATAL_FAILURE(Choose("Open Storage"));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return LastNotice() == "CannotAccessStorage"; })) << LastNotice();
  worlds.clock.StepFrames(2);
  EXPECT_FALSE(Active("GamePlayUi/GuildStorageItems"));
  EXPECT_EQ(annOnHost->CurrentStorageId().storageType, Varkendel::StorageType::None);
  EXPECT_TRUE(annOnHost->StorageItems().empty());
}

// The refine entry: its confirm closes the dialog and shows the refine window, which the NPC
// opened, so hiding the NPC's dialog closes it too; its cancel leads back to the greeting.
TEST_F(NpcStorageSessionTest, TheRefineEntryOpensTheRefineWindowWhichGoesWithTheNpcsDialog) {
  const std::string refine = "GamePlayUi/RefineItem";
  Talk();
  ASSERT_TRUE(UntilActive(kDialog));
  ASSERT_NO_FATAL_FAILURE(Choose("Refine my equipment"));
  ASSERT_NO_FATAL_FAILURE(Choose("Cancel"));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !MenuRow("Farewell").empty(); }));
  EXPECT_FALSE(Active(refine));

  ASSERT_TRUE(Click(MenuRow("Refine my equipment")));
  ASSERT_NO_FATAL_FAILURE(Choose("Refine Item"));
  ASSERT_TRUE(UntilActive(refine));
  ASSERT_TRUE(UntilActive(kDialog, false));
  {
    Engine::World::Scope scope(worlds.host.world);
    EXPECT_EQ(annOnHost->CurrentNpcDialog(), nullptr);
  }
  {
    Engine::World::Scope scope(ann->World());
    Root()->HideNpcDialog();
  }
  worlds.clock.StepFrames(1);
  EXPECT_FALSE(Active(refine));
}

// A hunt taken through the quest view and fought: Ann's client asks to attack each wolf that
// comes, the host's blow kills it and the wolf's death counts for its killer's quest, which Ann's
// view shows as the task's progress; once both wolves are down the view offers only to complete
// it, which pays the reward. The host's records are read after each blow.
TEST_F(NpcStorageSessionTest, AHuntFoughtThroughAttackRequestsShowsItsProgressAndPaysOnCompletion) {
  {
    // The fixed interface texts, as the game's translation manager fills them on its first frame.
    Engine::World::Scope scope(ann->World());
    GameAssets::Scripts::Interface::TranslationManager::LoadLanguage();
  }
  Talk();
  ASSERT_TRUE(UntilActive(kDialog));
  ASSERT_NO_FATAL_FAILURE(Choose("The wolves again?"));
  ASSERT_TRUE(UntilActive(kDialog + "/Quest"));
  ASSERT_NO_FATAL_FAILURE(Choose("Accept"));
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return p.Quests().Count() == 1; }));
  const auto progress = [&] {
    Engine::World::Scope scope(ann->World());
    const std::string row = NamedRow<Varkendel::UIQuestTask>(kDialog + "/Quest/Tasks/TaskList",
                                                             [](const Varkendel::UIQuestTask&) { return true; });
    return row.empty() ? std::string() : Ui().ReadText(row + "/Description");
  };
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return progress() == "Kill Wolf: 0/2"; })) << progress();
  EXPECT_TRUE(MenuRow("Complete").empty());
  ASSERT_TRUE(Click(kDialog + "/Close"));

  const int32_t wolfId = dialogs.front()->wolf->DataId();
  int killed = 0;
  for (const char* shown : {"Kill Wolf: 1/2", "Killed Wolf: 2/2"}) {
    Varkendel::MonsterCharacterEntity* wolf = SpawnWolf(static_cast<uint32_t>(100 + killed));
    ASSERT_NE(wolf, nullptr);
    ASSERT_NO_FATAL_FAILURE(Swing());
    ASSERT_TRUE(worlds.clock.StepUntil([&] {
      Engine::World::Scope scope(worlds.host.world);
      return annOnHost->Quests().At(0)->CountKillMonster(wolfId) == killed + 1;
    })) << "the host counted no kill";
    ++killed;
    // The view redraws when the dialog is shown again: Ann talks to the warden once more.
    Talk();
    ASSERT_NO_FATAL_FAILURE(Choose("The wolves again?"));
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return progress() == shown; })) << progress();
    if (killed < 2) {
      ASSERT_TRUE(Click(kDialog + "/Close"));
    }
  }
  EXPECT_TRUE(Active(kDialog + "/Quest/TasksComplete"));
  EXPECT_TRUE(MenuRow("Abandon").empty());
  ASSERT_NO_FATAL_FAILURE(Choose("Complete"));
  ASSERT_TRUE(OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return p.Gold() == 125; }));
  ASSERT_EQ(annOnHost->Quests().Count(), 1u);
  EXPECT_TRUE(annOnHost->Quests().At(0)->isComplete);
  EXPECT_EQ(annOnHost->Quests().At(0)->CountKillMonster(wolfId), 2);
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
