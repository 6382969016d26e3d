// The refine, dismantle, repair and socket dialogs and the equipment window as a client's player
// meets them in a LAN session, every gesture through the UI driver: a sword refined through a
// three-level table with a forced failure on the way, refusals shown as notices with the host's
// records unchanged, a brittle dagger destroyed by a failed refine, a partial dismantle of a
// stack, repairs at half and at 99% durability, an enhancer socketed, and a weapon-set switch
// that a dialog on the right hand follows. Every step reads the host's records and the texts shown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/ItemRefine.h"
#include "definitions/items/JunkItem.h"
#include "definitions/items/SocketEnhancerItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "engine/core/Random.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/items/UINonEquipItems.h"
#include "support/ItemSessionWorlds.h"
#include "support/NamedRecord.h"

namespace {

using TestSupport::Named;
using TestSupport::SessionPeer;

// The definitions every world of the session knows, under the same ids.
struct DialogItems {
  std::unique_ptr<ItemRefine> forged = Named<ItemRefine>("SessionForged");
  std::unique_ptr<ItemRefine> brittle = Named<ItemRefine>("SessionBrittle");
  std::unique_ptr<WeaponType> bladeType = Named<WeaponType>("SessionBladeType");
  std::unique_ptr<WeaponItem> sword = Named<WeaponItem>("SessionRefineSword");
  std::unique_ptr<WeaponItem> dagger = Named<WeaponItem>("SessionBrittleDagger");
  std::unique_ptr<WeaponItem> stick = Named<WeaponItem>("SessionStick");
  std::unique_ptr<SocketEnhancerItem> gem = Named<SocketEnhancerItem>("SessionGem");
  std::unique_ptr<JunkItem> pelt = Named<JunkItem>("SessionPelt");
  std::unique_ptr<EquipmentSet> set = Named<EquipmentSet>("SessionSet");

  explicit DialogItems(SessionPeer& peer) {
    Engine::World::Scope scope(peer.world);
    // Three refine levels, each a piece of ore and 100 gold at even odds; a failure keeps the level.
    for (int i = 0; i < 3; ++i) {
      ItemRefineLevel level;
      level.successRate = 0.5f;
      level.requireItems = {ItemAmount{peer.ore.get(), 1}};
      level.requireGold = 100;
      forged->levels.push_back(level);
    }
    forged->repairPrices = {{0.6f, 60}, {1.0f, 100}};
    ItemRefineLevel risky;
    risky.successRate = 0.5f;
    risky.requireItems = {ItemAmount{pelt.get(), 4}};
    risky.refineFailDestroyItem = true;
    brittle->levels = {risky, risky};
    set->entityName = "Session set";
    set->effects.resize(2);
    set->effects[0].stats.hp = 5;
    set->effects[1].stats.hp = 10;
    for (WeaponItem* weapon : {sword.get(), dagger.get(), stick.get()}) {
      weapon->weaponType = bladeType.get();
      weapon->maxDurability = 100;
    }
    sword->entityName = "Session sword";
    sword->itemRefine = forged.get();
    sword->maxSocket = 1;
    sword->equipmentSet = set.get();
    dagger->itemRefine = brittle.get();
    gem->entityName = "Session gem";
    gem->maxStack = 10;
    gem->socketEnhanceEffect.stats.hp = 7;
    pelt->maxStack = 20;
    pelt->entityName = "Session pelt";
    peer.ore->entityName = "Ore";
    peer.ore->dismantleReturnGold = 2;
    Varkendel::GameInstance::AddItems(
        std::vector<BaseItem*>{sword.get(), dagger.get(), stick.get(), gem.get(), pelt.get()});
  }
};

using Worlds = TestSupport::ItemSessionWorlds<DialogItems>;

const std::string kInventory = "GamePlayUi/Inventory";
const std::string kRows = kInventory + "/Rows/Container";
const std::string kCard = kInventory + "/Dialog";
const std::string kButtons = kCard + "/Buttons/";
const std::string kRefine = "GamePlayUi/RefineItem";
const std::string kDismantle = "GamePlayUi/DismantleItem";
const std::string kRepair = "GamePlayUi/RepairItem";
const std::string kSocket = "GamePlayUi/EnhanceSocketItem";
const std::string kEquipment = "GamePlayUi/Equipment";

class ItemDialogsSessionTest : public ::testing::Test {
 protected:
  Worlds worlds;
  Engine::ScriptedRandom* hostRandom = nullptr;

  void SetUp() override {
    worlds.configure = [](SessionPeer& peer) {
      Engine::World::Scope scope(peer.world);
      peer.gameInstance->canRefineItemByPlayer = true;
      peer.gameInstance->canDismantleItemByPlayer = true;
      peer.gameInstance->canRepairItemByPlayer = true;
      peer.gameInstance->dismantleFilter.includeJunk = true;
    };
    std::string failure;
    ASSERT_TRUE(worlds.Start(
        [](PlayerCharacterData& record, const DialogItems& known) {
          auto sword = CharacterItem::Create(*known.sword, 1, 1);
          sword->durability = 50;
          record.nonEquipItems.Add(sword);
          record.nonEquipItems.Add(CharacterItem::Create(*known.dagger, 1, 1));
          record.nonEquipItems.Add(CharacterItem::Create(*known.stick, 1, 1));
          record.nonEquipItems.Add(CharacterItem::Create(*known.gem, 1, 2));
          record.nonEquipItems.Add(
              CharacterItem::Create(known.forged->levels[0].requireItems[0].item->DataId(), 1, 10));
          record.nonEquipItems.Add(CharacterItem::Create(*known.pelt, 1, 3));
          record.SetGold(250);
        },
        failure))
        << failure;
    Engine::World::Scope scope(worlds.host.world);
    auto scripted = std::make_unique<Engine::ScriptedRandom>();
    hostRandom = scripted.get();
    worlds.host.world.SetRandom(std::move(scripted));
  }

  const DialogItems& Known() const { return worlds.ClientItems(); }
  // Selects the row of `id` in the inventory and clicks the detail card's `button`.
  void CardAction(const std::string& id, const std::string& button) {
    const std::string row = worlds.Row(kRows, id);
    ASSERT_FALSE(row.empty()) << id;
    ASSERT_TRUE(worlds.Click(row));
    ASSERT_TRUE(worlds.IsActive(kButtons + button)) << button;
    ASSERT_TRUE(worlds.Click(kButtons + button));
  }
  CharacterItemPtr HostSword() {
    return worlds.OnHostWorld([&](Varkendel::PlayerCharacterEntity& p) {
      const int32_t at = Worlds::IndexOf(p, Known().sword->Id());
      return at >= 0 ? p.NonEquipItems()[static_cast<size_t>(at)] : CharacterItemPtr{};
    });
  }
  int32_t HostGold() {
    return worlds.OnHostWorld([](Varkendel::PlayerCharacterEntity& p) { return p.Gold(); });
  }
  int32_t HostCarried(const std::string& id) {
    return worlds.OnHostWorld([&](Varkendel::PlayerCharacterEntity& p) { return Worlds::Carried(p, id); });
  }
  // Until the client's dialog text at `path` reads `text`.
  bool ShowsText(const std::string& path, const std::string& text) {
    return worlds.OnClientUntil([&] { return worlds.Ui().ReadRichText(path) == text; });
  }
};

TEST_F(ItemDialogsSessionTest, RefineFailsOnceRefusesWhatCannotBePaidAndDestroysABrittleItem) {
  const DialogItems& known = Known();
  const std::string ore = known.forged->levels[0].requireItems[0].item->Id();
  ASSERT_TRUE(worlds.Click("GamePlayUi/Hud/AvatarControls/InventoryButton"));

  // The sword's detail card reads its set and its empty socket.
  ASSERT_TRUE(worlds.Click(worlds.Row(kRows, known.sword->Id())));
  EXPECT_EQ(worlds.Read(kCard + "/Details/Sockets/All"), "(1) - Empty");
  const std::string setText = worlds.Read(kCard + "/Details/EquipmentSet/All");
  EXPECT_EQ(setText.rfind("<color=#ffa500ff>Session set</color>\n(1) ", 0), 0u) << setText;
  EXPECT_NE(setText.find("\n(2) "), std::string::npos) << setText;

  // Level 1 to 2: the dialog shows the first entry, the roll succeeds.
  ASSERT_TRUE(worlds.Click(kButtons + "Refine"));
  ASSERT_TRUE(worlds.IsActive(kRefine));
  EXPECT_EQ(worlds.Read(kRefine + "/SuccessRate"), "Success rate: 50.00");
  EXPECT_EQ(worlds.Read(kRefine + "/RequireGold"), "250/100");
  EXPECT_EQ(worlds.Read(kRefine + "/RefiningLevel"), "Refining level: 1");
  EXPECT_EQ(worlds.Read(kRefine + "/RequireItems/All"), "Ore: 10/1");
  hostRandom->PushValues({0.0f});
  ASSERT_TRUE(worlds.Click(kRefine + "/Refine"));
  ASSERT_TRUE(worlds.OnHostUntil(
      [&](Varkendel::PlayerCharacterEntity& p) { return Worlds::Carried(p, ore) == 9 && p.Gold() == 150; }));
  EXPECT_EQ(HostSword()->level, 2);
  EXPECT_TRUE(ShowsText(kRefine + "/RefiningLevel", "Refining level: 2"));
  EXPECT_EQ(worlds.LastNotice(), "RefineSuccess");

  // A forced failure: the cost is paid, the level stays, the dialog keeps the sword.
  hostRandom->PushValues({0.99f});
  ASSERT_TRUE(worlds.Click(kRefine + "/Refine"));
  ASSERT_TRUE(worlds.OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return p.Gold() == 50; }));
  EXPECT_EQ(HostSword()->level, 2);
  EXPECT_TRUE(ShowsText(kRefine + "/RequireGold", "<color=red>50/100</color>"));
  EXPECT_TRUE(worlds.OnClientUntil([&] { return worlds.LastNotice() == "RefineFail"; }));

  // Too little gold: refused, nothing changes on the host.
  ASSERT_TRUE(worlds.Click(kRefine + "/Refine"));
  EXPECT_TRUE(worlds.OnClientUntil([&] { return worlds.LastNotice() == "NotEnoughGold"; }));
  EXPECT_EQ(HostGold(), 50);
  EXPECT_EQ(HostSword()->level, 2);
  EXPECT_EQ(HostCarried(ore), 8);

  // With gold from the host, the last step succeeds and the table is at its end.
  worlds.OnHostWorld([](Varkendel::PlayerCharacterEntity& p) { p.SetGold(600); });
  EXPECT_TRUE(ShowsText(kRefine + "/RequireGold", "600/100"));
  hostRandom->PushValues({0.0f});
  ASSERT_TRUE(worlds.Click(kRefine + "/Refine"));
  ASSERT_TRUE(worlds.OnHostUntil([&](Varkendel::PlayerCharacterEntity&) { return HostSword()->level == 3; }));
  EXPECT_TRUE(ShowsText(kRefine + "/SuccessRate", "Success rate: 0.00"));
  EXPECT_EQ(worlds.Read(kRefine + "/RequireGold"), "0/0");
  EXPECT_EQ(worlds.Read(kRefine + "/RefiningLevel"), "Refining level: 2");
  ASSERT_TRUE(worlds.Click(kRefine + "/Close"));

  // The brittle dagger wants four pelts of the three carried: refused.
  CardAction(known.dagger->Id(), "Refine");
  ASSERT_TRUE(worlds.IsActive(kRefine));
  EXPECT_EQ(worlds.Read(kRefine + "/RequireItems/All"), "Session pelt: <color=red>3/4</color>");
  ASSERT_TRUE(worlds.Click(kRefine + "/Refine"));
  EXPECT_TRUE(worlds.OnClientUntil([&] { return worlds.LastNotice() == "NotEnoughItems"; }));
  EXPECT_EQ(HostCarried(known.pelt->Id()), 3);
  // A fourth pelt, then a failed roll destroys the dagger and empties the dialog.
  worlds.OnHostWorld([&](Varkendel::PlayerCharacterEntity& p) {
    return CharacterInventoryExtension::IncreaseItems(p, *CharacterItem::Create(*worlds.HostItems().pelt, 1, 1));
  });
  EXPECT_TRUE(ShowsText(kRefine + "/RequireItems/All", "Session pelt: 4/4"));
  hostRandom->PushValues({0.99f});
  ASSERT_TRUE(worlds.Click(kRefine + "/Refine"));
  ASSERT_TRUE(worlds.OnHostUntil(
      [&](Varkendel::PlayerCharacterEntity& p) { return Worlds::IndexOf(p, known.dagger->Id()) < 0; }));
  EXPECT_TRUE(worlds.OnClientUntil([&] { return !worlds.Ui().IsActive(kRefine + "/Item"); }));
  EXPECT_TRUE(worlds.IsActive(kRefine + "/NoItem"));
  EXPECT_EQ(worlds.Read(kRefine + "/RequireGold"), "0/0");
}

TEST_F(ItemDialogsSessionTest, DismantleRepairAndSocketAsTheHostRecordsThem) {
  const DialogItems& known = Known();
  const std::string ore = known.forged->levels[0].requireItems[0].item->Id();
  ASSERT_TRUE(worlds.Click("GamePlayUi/Hud/AvatarControls/InventoryButton"));

  // Three of the ten ore dismantled through the amount dialog.
  CardAction(ore, "Dismantle");
  ASSERT_TRUE(worlds.IsActive(kDismantle));
  EXPECT_EQ(worlds.Read(kDismantle + "/Amount"), "10");
  EXPECT_EQ(worlds.Read(kDismantle + "/ReturnGold"), "20");
  ASSERT_TRUE(worlds.Click(kDismantle + "/SetAmount"));
  {
    Engine::World::Scope scope(worlds.ann->World());
    const std::string input = "GlobalDialog/InputDialog/Window/Input";
    ASSERT_TRUE(worlds.Ui().IsActive("GlobalDialog/InputDialog/Window"));
    EXPECT_EQ(worlds.Ui().InputText(input), "10");
    worlds.Ui().Click(input);
    worlds.Ui().PressKey(Engine::KeyCode::Backspace);
    worlds.Ui().PressKey(Engine::KeyCode::Backspace);
    EXPECT_EQ(worlds.Ui().Type(input, "3"), 1);
  }
  ASSERT_TRUE(worlds.Click("GlobalDialog/InputDialog/Window/Confirm"));
  EXPECT_EQ(worlds.Read(kDismantle + "/Amount"), "3");
  ASSERT_TRUE(worlds.Click(kDismantle + "/Dismantle"));
  ASSERT_TRUE(worlds.OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return Worlds::Carried(p, ore) == 7; }));
  EXPECT_EQ(HostGold(), 256);
  ASSERT_TRUE(worlds.Click(kDismantle + "/Close"));

  // The sword at half durability costs the 60 band; repaired, the same sword shows full and free.
  CardAction(known.sword->Id(), "Repair");
  ASSERT_TRUE(worlds.IsActive(kRepair));
  EXPECT_EQ(worlds.Read(kRepair + "/Durability"), "Durability: 50/100");
  EXPECT_EQ(worlds.Read(kRepair + "/RequireGold"), "256/60");
  ASSERT_TRUE(worlds.Click(kRepair + "/Repair"));
  ASSERT_TRUE(worlds.OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) { return p.Gold() == 196; }));
  EXPECT_EQ(HostSword()->durability, 100);
  EXPECT_TRUE(ShowsText(kRepair + "/Durability", "Durability: 100/100"));
  // At 99% the repair costs nothing.
  worlds.OnHostWorld([&](Varkendel::PlayerCharacterEntity&) { HostSword()->durability = 99; });
  worlds.OnHostWorld([&](Varkendel::PlayerCharacterEntity& p) {
    // A list change carries the durability to the client.
    const int32_t at = Worlds::IndexOf(p, known.sword->Id());
    p.NonEquipItems().Set(static_cast<size_t>(at), p.NonEquipItems()[static_cast<size_t>(at)]);
  });
  EXPECT_TRUE(ShowsText(kRepair + "/Durability", "Durability: 99/100"));
  EXPECT_EQ(worlds.Read(kRepair + "/RequireGold"), "196/0");
  ASSERT_TRUE(worlds.Click(kRepair + "/Repair"));
  ASSERT_TRUE(worlds.OnHostUntil([&](Varkendel::PlayerCharacterEntity&) { return HostSword()->durability == 100; }));
  EXPECT_EQ(HostGold(), 196);
  ASSERT_TRUE(worlds.Click(kRepair + "/Close"));
  // A stick without repair prices cannot be repaired: refused, unchanged.
  CardAction(known.stick->Id(), "Repair");
  EXPECT_EQ(worlds.Read(kRepair + "/RequireGold"), "0/0");
  ASSERT_TRUE(worlds.Click(kRepair + "/Repair"));
  EXPECT_TRUE(worlds.OnClientUntil([&] { return worlds.LastNotice() == "CannotRepair"; }));
  EXPECT_EQ(HostGold(), 196);
  ASSERT_TRUE(worlds.Click(kRepair + "/Close"));

  // A gem into the sword's one socket; a second finds no empty socket.
  CardAction(known.sword->Id(), "SocketEnhance");
  ASSERT_TRUE(worlds.IsActive(kSocket));
  const std::string gemRow = worlds.Row(kSocket + "/Enhancers/Container", known.gem->Id());
  ASSERT_FALSE(gemRow.empty());
  EXPECT_TRUE(worlds.Row(kSocket + "/Enhancers/Container", ore).empty());
  ASSERT_TRUE(worlds.Click(gemRow));
  ASSERT_TRUE(worlds.Click(kSocket + "/Enhance"));
  ASSERT_TRUE(worlds.OnHostUntil(
      [&](Varkendel::PlayerCharacterEntity& p) { return Worlds::Carried(p, known.gem->Id()) == 1; }));
  EXPECT_EQ(HostSword()->sockets, std::vector<int32_t>{known.gem->DataId()});
  // The picker rebuilt for the change has the gem selected again.
  ASSERT_TRUE(worlds.OnClientUntil([&] {
    auto* picker = worlds.Ui().Find(kSocket + "/Enhancers").GetComponent<Varkendel::UINonEquipItems>();
    Varkendel::UICharacterItem* selected = picker->CacheItemSelectionManager()->SelectedUI();
    return selected && selected->Item() && selected->Item()->Id() == known.gem->Id();
  }));
  ASSERT_TRUE(worlds.Click(kSocket + "/Enhance"));
  EXPECT_TRUE(worlds.OnClientUntil([&] { return worlds.LastNotice() == "NoEmptySocket"; }));
  EXPECT_EQ(HostCarried(known.gem->Id()), 1);
  ASSERT_TRUE(worlds.Click(kSocket + "/Close"));
  // The card reads the filled socket.
  ASSERT_TRUE(worlds.Click(worlds.Row(kRows, known.sword->Id())));
  const std::string sockets = worlds.Read(kCard + "/Details/Sockets/All");
  EXPECT_EQ(sockets.rfind("<color=#800080ff>(1) - Session gem\n", 0), 0u) << sockets;
}

TEST_F(ItemDialogsSessionTest, ADialogOnTheRightHandFollowsTheWeaponSetSwitch) {
  const DialogItems& known = Known();
  ASSERT_TRUE(worlds.Click("GamePlayUi/Hud/AvatarControls/InventoryButton"));
  CardAction(known.sword->Id(), "Equip");
  ASSERT_TRUE(worlds.OnHostUntil([&](Varkendel::PlayerCharacterEntity& p) {
    const CharacterItemPtr& right = p.EquipWeapons()->rightHand;
    return right && right->GetItem() && right->GetItem()->Id() == known.sword->Id();
  }));
  ASSERT_TRUE(worlds.Click("GamePlayUi/Hud/AvatarControls/EquipmentButton"));
  ASSERT_TRUE(worlds.IsActive(kEquipment));
  const std::string right0 = kEquipment + "/WeaponSets/Slots0/Right0";
  ASSERT_TRUE(worlds.OnClientUntil([&] {
    auto* slot = worlds.Ui().Find(right0).GetComponent<Varkendel::UICharacterItem>();
    return slot->Item() && slot->Item()->Id() == known.sword->Id();
  }));
  // The slot's detail card opens the repair dialog on the current set's right hand.
  ASSERT_TRUE(worlds.Click(right0));
  ASSERT_TRUE(worlds.IsActive(kEquipment + "/Dialog/Buttons/Repair"));
  ASSERT_TRUE(worlds.Click(kEquipment + "/Dialog/Buttons/Repair"));
  ASSERT_TRUE(worlds.IsActive(kRepair));
  EXPECT_EQ(worlds.Read(kRepair + "/Durability"), "Durability: 50/100");

  // The second set's toggle asks the host to switch: its right hand is empty, and so is the dialog.
  ASSERT_TRUE(worlds.Click(kEquipment + "/WeaponSets/WeaponSet1"));
  ASSERT_TRUE(worlds.OnHostUntil([](Varkendel::PlayerCharacterEntity& p) { return p.EquipWeaponSet() == 1; }));
  EXPECT_TRUE(worlds.OnClientUntil([&] { return worlds.Ui().IsActive(kRepair + "/NoItem"); }));
  EXPECT_EQ(worlds.Read(kRepair + "/Durability"), "Durability: 0/0");
  EXPECT_TRUE(worlds.IsActive(kEquipment + "/WeaponSets/Slots1"));
  EXPECT_FALSE(worlds.IsActive(kEquipment + "/WeaponSets/Slots0"));
  // Back to the first set: the dialog shows the sword again.
  ASSERT_TRUE(worlds.Click(kEquipment + "/WeaponSets/WeaponSet0"));
  EXPECT_TRUE(ShowsText(kRepair + "/Durability", "Durability: 50/100"));
  EXPECT_TRUE(worlds.OnClientUntil([&] { return !worlds.Ui().IsActive(kRepair + "/NoItem"); }));
}

}  // namespace
