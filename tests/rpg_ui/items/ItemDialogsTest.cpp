// The owning-item dialogs, the bulk windows, the repair-all window, the equipment window and the
// bonus texts over the item-operations world, with a stand-in for the owning character's requests
// and the game's shared amount dialog.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemWindowsFixture.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/ItemsComponentKinds.h"
#include "screens/items/UIAmmoAmount.h"
#include "screens/items/UIBaseEquipmentBonus.h"
#include "screens/items/UIBulkItems.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/items/UIDismantleItem.h"
#include "screens/items/UIEnhanceSocketItem.h"
#include "screens/items/UIEquipItems.h"
#include "screens/items/UIEquipWeaponsManager.h"
#include "screens/items/UIEquipmentSet.h"
#include "screens/items/UIItemAmounts.h"
#include "screens/items/UINonEquipItems.h"
#include "screens/items/UIRefineItem.h"
#include "screens/items/UIRepairEquipItems.h"
#include "screens/items/UIRepairItem.h"
#include "support/RecordingItemRequests.h"
#include "support/SharedDialogs.h"
#include "ui/kit/InputDialog.h"

namespace {

using namespace Varkendel;

// Fixture for the dialogs and windows of the owning character. A test puts items into `data`,
// builds a dialog with the helpers below, opens it on a place (inventory type plus index), then
// reads the label texts back and compares `requests.sent` with the expected request lines. Nothing
// here carries a request out, so each test plays the server itself by changing `data` and then
// calling the dialog's update method or stepping the world by a frame.
class ItemDialogsTest : public ItemWindowsTesting::ItemWindowsTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the items renamed below are dereferenced at once. Their
    // names end up in the expected texts, such as "Ore: 5/2".
    ItemWindowsTest::SetUp();
    controller.record = &data;
    ore->entityName = "Ore";
    plank->entityName = "Plank";
    ruby->entityName = "Ruby";
  }
  // Turns a label into one comparable string. A null label reads "(none)" and one that is not
  // active in the hierarchy reads "(hidden)", so a label under an inactive parent counts as hidden
  // even if its own object is active.
  static std::string Read(TextWrapper* text) {
    if (!text) return "(none)";
    return text->GetGameObject().ActiveInHierarchy() ? text->Text() : "(hidden)";
  }
  // A dialog object with labels of the given child names, then the dialog on it (which binds
  // them by name as it wakes).
  template <class D>
  D* Dialog(const std::vector<std::string>& labels) {
    Engine::GameObject* go = Child("Dialog");
    for (const std::string& name : labels) Label(name, go);
    return go->AddComponent<D>();
  }
  // Creates the "All" label before the component, for the same reason as in Dialog: the view finds
  // its label when it wakes.
  UIItemAmounts* Amounts(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* go = Child(name, parent);
    Label("All", go);
    return go->AddComponent<UIItemAmounts>();
  }
  template <class D>
  void Open(D* dialog, InventoryType type, int32_t index) {
    // The dialog gets a place, not a record. It has to look the record up itself, and index -1
    // stands for an empty place. The data is set before Show so that the dialog opens on the new
    // place.
    dialog->SetData(UIOwningCharacterItemData(type, index));
    dialog->Show();
  }
  // Gives the right hand of the weapon set that `data.equipWeaponSet` selects at the time of the
  // call. To fill another set, a test changes `equipWeaponSet` first and then calls this again.
  CharacterItemPtr& RightHand() { return data.EquipWeapons()->rightHand; }
};

// ---- bonus texts ----

TEST_F(ItemDialogsTest, BonusTextsWriteEverySignWithAPlusOnlyBeforeValuesNotNegative) {
  struct Case {
    const char* name;
    EquipmentBonus bonus;
    std::string text;
  };
  // Starts from a default bonus and lets the caller fill in just the fields a case is about, so
  // the other parts stay empty and add no text.
  auto with = [](auto fill) {
    EquipmentBonus b;
    fill(b);
    return b;
  };
  // Attribute and armour values are printed as they are (5 gives "+5%", 12000 gives "+12,000%"),
  // while rates and resistances are fractions that are scaled by 100 (0.25 gives "+25%"). In a
  // damage range only the minimum carries a sign: {-2, 1500} gives "-2~1 500", and a minimum of
  // zero counts as not negative, so {0, 3} gives "+0~3".
  const std::vector<Case> cases = {
      {"nothing", {}, ""},
      {"attribute up", with([&](EquipmentBonus& b) {
         b.attributes = {{agility.get(), 5}};
       }),
       "Agility: +5%"},
      {"attribute down", with([&](EquipmentBonus& b) {
         b.attributes = {{agility.get(), -3}};
       }),
       "Agility: -3%"},
      {"attribute zero left out", with([&](EquipmentBonus& b) {
         b.attributes = {{agility.get(), 0}};
       }),
       ""},
      {"attribute without attribute", with([&](EquipmentBonus& b) {
         b.attributes = {{nullptr, 4}};
       }),
       ""},
      {"attribute rate", with([&](EquipmentBonus& b) {
         b.attributesRate = {{vitality.get(), 0.25f}};
       }),
       "Vitality: +25%"},
      {"resistance down", with([&](EquipmentBonus& b) {
         b.resistances = {{{fire.get(), -0.1f}}};
       }),
       "Fire: -10%"},
      {"armour large, grouped by commas", with([&](EquipmentBonus& b) {
         b.armors = {{{ice.get(), 12000}}};
       }),
       "Ice: +12,000%"},
      {"damage of the default element, max grouped by a blank", with([&](EquipmentBonus& b) {
         // A damage entry without an element falls back to the default element's name, whereas an
         // attribute or a skill entry with a null pointer is dropped.
         b.damages = {{{nullptr, {-2, 1500}}}};
       }),
       "Physical : -2~1 500"},
      {"damage with only a max", with([&](EquipmentBonus& b) {
         b.damages = {{{fire.get(), {0, 3}}}};
       }),
       "Fire : +0~3"},
      {"skill level without a skill", with([&](EquipmentBonus& b) {
         b.skills = {{nullptr, 2}};
       }),
       ""},
      {"parts in their order", with([&](EquipmentBonus& b) {
         // Filled out of order on purpose: the text runs attributes, resistances, armours,
         // whatever the order of assignment.
         b.armors = {{{fire.get(), 1}}};
         b.attributes = {{agility.get(), 1}};
         b.resistances = {{{ice.get(), 0.5f}}};
       }),
       "Agility: +1%\nIce: +50%\nFire: +1%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EquipmentBonusText(c.bonus), c.text);
  }
}

// Effect number n counts as applied once n pieces are worn, and only then is its line coloured.
// With 2 worn, effect 1 is coloured and effect 3 stays plain, since 2 is less than 3. The set's
// name is always coloured in these cases, even with nothing worn.
TEST_F(ItemDialogsTest, SetEffectsAreNumberedAndAppliedUpToTheWornCount) {
  EquipmentSet set;
  set.entityName = "Knight";
  set.effects.resize(3);
  set.effects[0].attributes = {{agility.get(), 1}};
  // The second effect has no text: it is left out but keeps its number.
  set.effects[2].attributes = {{vitality.get(), 3}};
  struct Case {
    int32_t worn;
    std::string text;
  };
  const Case cases[] = {
      {0, "<color=#ffa500ff>Knight</color>\n(1) Agility: +1%\n(3) Vitality: +3%"},
      {2, "<color=#ffa500ff>Knight</color>\n<color=#ffa500ff>(1) Agility: +1%</color>\n(3) Vitality: +3%"},
      {3,
       "<color=#ffa500ff>Knight</color>\n<color=#ffa500ff>(1) Agility: +1%</color>\n<color=#ffa500ff>(3) "
       "Vitality: +3%</color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worn);
    Engine::GameObject* go = Child("Set");
    // The label is in place before the view is added, so that the view can find it by name.
    TextWrapper* all = Label("All", go);
    auto* view = go->AddComponent<UIEquipmentSet>();
    view->SetData(UIEquipmentSetData(&set, c.worn));
    EXPECT_EQ(Read(all), c.text);
  }
  // A set whose effects all lack text shows nothing.
  EquipmentSet bare;
  // Two effects, both left at their defaults, yield no text. The label is then hidden as a whole
  // instead of showing a title on its own.
  bare.effects.resize(2);
  Engine::GameObject* go = Child("Set");
  TextWrapper* all = Label("All", go);
  go->AddComponent<UIEquipmentSet>()->SetData(UIEquipmentSetData(&bare, 2));
  EXPECT_EQ(Read(all), "(hidden)");
}

// The number of lines follows `maxSocket`, not the number of stored ids: missing ids are padded
// with "Empty" lines and surplus ids are cut off. An id has to lead to a registered item that is a
// socket enhancer; otherwise its socket reads as empty.
TEST_F(ItemDialogsTest, SocketsShowRegisteredEnhancersAndEmptyForAnythingElse) {
  // Gives the ruby an effect, so that a filled socket has a second line with the bonus text under
  // the enhancer's name.
  ruby->socketEnhanceEffect.attributes = {{agility.get(), 2}};
  struct Case {
    const char* name;
    std::vector<int32_t> sockets;
    int32_t maxSocket;
    std::string text;
  };
  const std::string empty2 = "(2) - Empty", empty3 = "(3) - Empty";
  const std::string filled1 = "<color=#800080ff>(1) - Ruby\nAgility: +2%</color>";
  const Case cases[] = {
      {"one of three filled", {ruby->DataId()}, 3, filled1 + "\n" + empty2 + "\n" + empty3},
      {"an id of no registered item", {424242}, 1, "(1) - Empty"},
      {"an item that is no enhancer", {ore->DataId()}, 1, "(1) - Empty"},
      {"more ids than sockets", {ruby->DataId(), ruby->DataId()}, 1, filled1},
      {"no sockets", {}, 0, "(hidden)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::GameObject* go = Child("Sockets");
    TextWrapper* all = Label("All", go);
    auto* view = go->AddComponent<UIEquipmentSockets>();
    // Each view gets its own shared copy of the ids, as the table of cases is const.
    view->SetData(UIEquipmentSocketsData(std::make_shared<std::vector<int32_t>>(c.sockets), c.maxSocket));
    EXPECT_EQ(Read(all), c.text);
  }
}

TEST_F(ItemDialogsTest, ItemAmountsCompareWithTheCarriedItemsAsRequirements) {
  // Raised before Carry, so that a stack of 200 stays within the limit.
  ore->maxStack = 2000;
  Carry(*ore, 200);
  struct Case {
    const char* name;
    bool asRequirement;
    int16_t amount;
    std::string text;
  };
  // As a requirement the text is carried/needed, in red when short: 200 of 1500 gives a red "200/1
  // 500", and 200 of 200 is already enough. Without the requirement flag only the amount given in
  // the data appears.
  const Case cases[] = {
      {"short", true, 1500, "Ore: <color=red>200/1 500</color>"},
      {"met", true, 200, "Ore: 200/200"},
      {"plain", false, 1500, "Ore: 1 500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIItemAmounts* view = Amounts("Amounts", nullptr);
    TextWrapper* fixed = Label("OreText");
    // The fixed label is tied to one item and is written beside the combined "All" label. Both
    // fields are set ahead of SetData, which writes the texts.
    view->textAmounts = {{ore.get(), fixed}};
    view->showAsRequirement = c.asRequirement;
    view->SetData(ItemDictionary{{ore.get(), c.amount}});
    EXPECT_EQ(Read(view->uiTextAllAmounts.Get()), c.text);
    EXPECT_EQ(fixed->Text(), c.text);
    // Empty data treats the two labels differently: the combined one is hidden, while the fixed
    // one stays visible and falls back to "Ore: 0/0", with or without the requirement flag.
    view->SetData(ItemDictionary{});
    EXPECT_EQ(Read(view->uiTextAllAmounts.Get()), "(hidden)");
    EXPECT_EQ(fixed->Text(), "Ore: 0/0");
  }
}

// ---- refine, dismantle, repair, socket ----

TEST_F(ItemDialogsTest, RefineShowsTheNextLevelsCostsAndStopsAtTheTop) {
  // Three levels allow two refinements: 1 to 2 and 2 to 3. The costs and the rate are those of the
  // level the item has now, so 0.755 on the first entry shows as 75.50 for an item of level 1.
  rare->levels.resize(3);
  rare->levels[0].successRate = 0.755f;
  auto* refine = Dialog<UIRefineItem>({"RequireGold", "SuccessRate", "RefiningLevel"});
  refine->uiRequireItemAmounts = Amounts("RequireItems", &refine->GetGameObject());
  CharacterItemPtr sword1 = Carry(*sword);
  Carry(*ore, 5);
  struct Case {
    const char* name;
    int16_t level;
    int32_t gold;
    bool canRefine, reachedMax;
    std::string gold_, rate, refining, items;
  };
  // The refining number is one less than the level being aimed at: level 1 aims at 2 and shows 1,
  // level 2 aims at 3 and shows 2. At the top there is nothing left to aim at, so level 3 also
  // shows 2, with the costs at zero and the item list hidden.
  const Case cases[] = {
      {"level 1, enough", 1, 1000, true, false, "1 000/100", "Success rate: 75.50", "Refining level: 1", "Ore: 5/2"},
      {"level 2, too little gold", 2, 50, false, false, "<color=red>50/100</color>", "Success rate: 50.00",
       "Refining level: 2", "Ore: 5/2"},
      {"level 3, the top", 3, 1000, false, true, "0/0", "Success rate: 0.00", "Refining level: 2", "(hidden)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sword1->level = c.level;
    data.gold = c.gold;
    // Opened again for each case, so that the dialog takes in the level and the gold just changed.
    Open(refine, InventoryType::NonEquipItems, IndexOf(sword1));
    EXPECT_EQ(refine->CanRefine(), c.canRefine);
    EXPECT_EQ(refine->ReachedMaxLevel(), c.reachedMax);
    EXPECT_EQ(Read(refine->uiTextRequireGold.Get()), c.gold_);
    EXPECT_EQ(Read(refine->uiTextSuccessRate.Get()), c.rate);
    EXPECT_EQ(Read(refine->uiTextRefiningLevel.Get()), c.refining);
    EXPECT_EQ(Read(refine->uiRequireItemAmounts->uiTextAllAmounts.Get()), c.items);
  }
  // The request goes out for the place; a refine that destroyed the item leaves the dialog
  // empty at the next change, and a second click sends nothing.
  sword1->level = 1;
  data.gold = 1000;
  Open(refine, InventoryType::NonEquipItems, IndexOf(sword1));
  // Taken while the record is still carried; it is needed below to remove the record, after which
  // there is nothing left to look up.
  const int32_t index = IndexOf(sword1);
  refine->OnClickRefine();
  EXPECT_EQ(requests.sent, std::vector<std::string>{"Refine 0 " + std::to_string(index)});
  data.nonEquipItems.RemoveAt(static_cast<size_t>(index));
  Carry(*shield);  // another record now lies at the place
  refine->OnUpdateCharacterItems();
  // The old index is still occupied, so a check for an empty place would not be enough. If the
  // dialog stayed on the index, the next click would ask to refine a different item.
  EXPECT_EQ(refine->IndexOfData(), -1);
  EXPECT_FALSE(refine->HasItem());
  EXPECT_EQ(Read(refine->uiTextRequireGold.Get()), "0/0");
  requests.sent.clear();
  refine->OnClickRefine();
  EXPECT_TRUE(requests.sent.empty());
}

// The amount starts at the full stack and scales the returns. Ten ore at 3 gold each give 30;
// after choosing 4 the gold is 4 x 3 = 12 and the planks are 4 x 2 = 8.
TEST_F(ItemDialogsTest, DismantleTakesTheWholeStackOrAnAmountFromOneToTheStack) {
  ore->dismantleReturnGold = 3;
  ore->dismantleReturnItems = {ItemAmount{plank.get(), 2}};
  auto* dismantle = Dialog<UIDismantleItem>({"ReturnGold", "Amount"});
  dismantle->uiReturnItems = Amounts("ReturnItems", &dismantle->GetGameObject());
  CharacterItemPtr single = Carry(*sword);
  single->sockets = {ruby->DataId()};
  CharacterItemPtr stack = Carry(*ore, 10);

  // A stack of one is set at once; its returns hold the socketed enhancer.
  Open(dismantle, InventoryType::NonEquipItems, IndexOf(single));
  dismantle->OnClickSetDismantleAmount();
  EXPECT_FALSE(Amount().IsVisible());
  EXPECT_EQ(dismantle->DismantleAmount(), 1);
  // Searched by parts, so the test does not depend on the order in which the returned items are
  // listed.
  const std::string returns = Read(dismantle->uiReturnItems->uiTextAllAmounts.Get());
  EXPECT_NE(returns.find("Ruby: 1"), std::string::npos) << returns;
  EXPECT_NE(returns.find("Ore: 3"), std::string::npos) << returns;

  // Ten ore: the dialog offers 1 to 10, default 10; an answer outside is ignored.
  Open(dismantle, InventoryType::NonEquipItems, IndexOf(stack));
  EXPECT_EQ(dismantle->DismantleAmount(), 10);
  EXPECT_EQ(Read(dismantle->uiTextReturnGold.Get()), "30");
  dismantle->OnClickSetDismantleAmount();
  // An assertion that ends the test, because the limits read next mean nothing if the amount
  // dialog was never opened.
  ASSERT_TRUE(Amount().IsVisible());
  EXPECT_EQ(Amount().intMinAmount, 1);
  EXPECT_EQ(Amount().intMaxAmount, 10);
  EXPECT_EQ(Amount().intDefaultAmount, 10);
  // Calls the callback directly, past the limits of the amount dialog. The dismantle dialog
  // therefore has to check the range itself, and keeps 10 when it is given 11.
  Amount().onConfirmInteger(11);
  EXPECT_EQ(dismantle->DismantleAmount(), 10);
  Amount().onConfirmInteger(4);
  EXPECT_EQ(dismantle->DismantleAmount(), 4);
  EXPECT_EQ(Read(dismantle->uiTextDismantleAmount.Get()), "4");
  // The chosen amount has to survive an update of the items: the returns are rebuilt for 4, not
  // for the full stack of 10.
  dismantle->OnUpdateCharacterItems();
  EXPECT_EQ(Read(dismantle->uiTextReturnGold.Get()), "12");
  EXPECT_EQ(Read(dismantle->uiReturnItems->uiTextAllAmounts.Get()), "Plank: 8");
  dismantle->OnClickDismantle();
  EXPECT_EQ(requests.sent, std::vector<std::string>{"Dismantle " + std::to_string(IndexOf(stack)) + " 4"});

  // Only carried items are dismantled.
  requests.sent.clear();
  // The sword in the hand could be dismantled if it were carried, so the missing request is due to
  // the kind of place alone.
  RightHand() = CharacterItem::Create(*sword);
  Open(dismantle, InventoryType::EquipWeaponRight, 0);
  dismantle->OnClickDismantle();
  EXPECT_TRUE(requests.sent.empty());
}

TEST_F(ItemDialogsTest, RepairPricesByDurabilityBand) {
  auto* repair = Dialog<UIRepairItem>({"RequireGold", "Durability"});
  CharacterItemPtr worn = Carry(*sword);
  CharacterItemPtr junk = Carry(*ore);
  struct Case {
    const char* name;
    // Points at one of the two record variables above, so one table can cover both the sword and
    // the ore.
    const CharacterItemPtr* record;
    float durability;
    int32_t gold;
    bool canRepair;
    std::string price, durabilityText;
  };
  // Half durability costs 60 here, and 10 gold is too little for it. At 99 of 100 the price is 0
  // but the repair is still allowed, so a price of zero does not mean that nothing can be
  // repaired. The ore is no equipment: its durability and even the gold figure show as 0, although
  // the character owns 1000.
  const Case cases[] = {
      {"at half", &worn, 50, 1000, true, "1 000/60", "Durability: 50/100"},
      {"at half, too little gold", &worn, 50, 10, false, "<color=red>10/60</color>", "Durability: 50/100"},
      {"at 99%", &worn, 99, 1000, true, "1 000/0", "Durability: 99/100"},
      {"no equipment", &junk, 0, 1000, false, "0/0", "Durability: 0/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (*c.record)->durability = c.durability;
    data.gold = c.gold;
    Open(repair, InventoryType::NonEquipItems, IndexOf(*c.record));
    EXPECT_EQ(repair->CanRepair(), c.canRepair);
    EXPECT_EQ(Read(repair->uiTextRequireGold.Get()), c.price);
    EXPECT_EQ(Read(repair->uiTextDurability.Get()), c.durabilityText);
  }
}

// The dialog lists possible enhancers in an item list of its own and takes the id to send from
// that list's selection. Without a selection the click sends nothing.
TEST_F(ItemDialogsTest, SocketDialogListsEnhancersAndSendsTheSelectedOne) {
  auto* socket = Dialog<UIEnhanceSocketItem>({});
  Engine::GameObject* pickerGo = Child("Enhancers", &socket->GetGameObject());
  pickerGo->SetActive(false);  // the rows' template is set before the picker first lists
  Engine::GameObject* container = Child("Container", pickerGo);
  Engine::GameObject* row = Child("Row");
  row->AddComponent<UICharacterItem>();
  row->SetActive(false);
  // Added while the object is inactive, so the list does not wake until its row template and
  // container are set.
  auto* picker = pickerGo->AddComponent<UINonEquipItems>();
  picker->uiCharacterItemPrefab = row->GetComponent<UICharacterItem>();
  picker->uiCharacterItemContainer = &container->GetTransform();
  socket->uiSocketEnhancerItems = picker;
  pickerGo->SetActive(true);
  CharacterItemPtr target = Carry(*sword);
  // Carried to show that the list filters: ore is no enhancer and must not get a row.
  Carry(*ore, 3);
  Carry(*ruby, 2);

  Open(socket, InventoryType::NonEquipItems, IndexOf(target));
  EXPECT_EQ(socket->MaxSocket(), 2);
  EXPECT_TRUE(socket->CanEnhance());
  // Nothing picked: nothing sent.
  socket->OnClickEnhanceSocket();
  EXPECT_TRUE(requests.sent.empty());
  UICharacterItemSelectionManager* manager = picker->CacheItemSelectionManager();
  // Two rubies form one stack and so one row. The count is asserted before row 0 is used.
  ASSERT_EQ(manager->Count(), 1);  // the ruby only
  manager->Get(0)->OnClickSelect();
  EXPECT_EQ(socket->SelectedEnhancerId(), ruby->DataId());
  socket->OnClickEnhanceSocket();
  EXPECT_EQ(requests.sent, std::vector<std::string>{"Socket 0 " + std::to_string(IndexOf(target)) + " " +
                                                    std::to_string(ruby->DataId())});
  // Fills both sockets on the record without opening the dialog again; CanEnhance has to look at
  // the record as it is now.
  target->sockets = {ruby->DataId(), ruby->DataId()};
  EXPECT_FALSE(socket->CanEnhance());
}

// A hand dialog keeps to its place and shows whatever the active set holds there, unlike the
// refine dialog above, which empties when its carried item is gone.
TEST_F(ItemDialogsTest, AHandPlaceFollowsTheWeaponSetSwitch) {
  auto* repair = Dialog<UIRepairItem>({"RequireGold", "Durability"});
  Engine::GameObject* noItem = Child("NoItem", &repair->GetGameObject());
  repair->noItemObjects = {noItem};
  // Set 0 gets the sword at 50 of 100 and set 1 the shield at 10 of 50, so the durability text
  // alone tells which set is shown.
  data.equipWeaponSet = 0;
  RightHand() = CharacterItem::Create(*sword);
  RightHand()->durability = 50;
  data.equipWeaponSet = 1;
  RightHand() = CharacterItem::Create(*shield);
  RightHand()->durability = 10;
  data.equipWeaponSet = 0;
  Open(repair, InventoryType::EquipWeaponRight, 0);
  EXPECT_EQ(Read(repair->uiTextDurability.Get()), "Durability: 50/100");
  data.equipWeaponSet = 1;
  repair->OnUpdateCharacterItems();
  EXPECT_EQ(Read(repair->uiTextDurability.Get()), "Durability: 10/50");
  // The no-item objects are checked after a frame has run, as they are switched by the frame
  // update.
  world.Step(1.0f / 60);
  EXPECT_FALSE(noItem->ActiveSelf());
  // The empty place shows its no-item objects.
  Open(repair, InventoryType::NonEquipItems, -1);
  world.Step(1.0f / 60);
  EXPECT_TRUE(noItem->ActiveSelf());
}

// The total is sword 60 + shield 30 + helmet 0 = 90. The damaged sword in set 1 would raise it if
// the inactive set were counted.
TEST_F(ItemDialogsTest, RepairAllCountsWornItemsAndOnlyTheCurrentWeaponSet) {
  auto* all = Dialog<UIRepairEquipItems>({"RequireGold"});
  data.equipWeaponSet = 1;
  RightHand() = CharacterItem::Create(*sword);  // another set: not counted
  RightHand()->durability = 10;
  data.equipWeaponSet = 0;
  RightHand() = CharacterItem::Create(*sword);
  RightHand()->durability = 50;  // 60
  data.EquipWeapons()->leftHand = CharacterItem::Create(*shield);
  data.EquipWeapons()->leftHand->durability = 10;  // 30
  // Gives the helmet refine data and a maximum durability, so that it is a real candidate for
  // repair and adds 0 only because it is undamaged.
  helmet->itemRefine = rare.get();
  helmet->maxDurability = 100;
  data.equipItems.Add(CharacterItem::Create(*helmet));
  data.equipItems.At(0)->durability = 100;  // 0
  data.gold = 80;
  world.Step(1.0f / 60);
  EXPECT_EQ(UIRepairEquipItems::RepairPrice(), 90);
  EXPECT_EQ(Read(all->uiTextRequireGold.Get()), "<color=red>80/90</color>");
  // The character has 80 gold and the price is 90, yet the request goes out: the window colours
  // the price but leaves the refusal to the receiver.
  all->OnClickRepairEquipItems();
  EXPECT_EQ(requests.sent, std::vector<std::string>{"RepairAll"});
}

// ---- bulk windows ----

class BulkItemsTest : public ItemDialogsTest {
 protected:
  UINonEquipItems* inventory = nullptr;

  void SetUp() override {
    ItemDialogsTest::SetUp();
    Engine::GameObject* go = Child("Inventory");
    go->SetActive(false);  // the rows' template is set before the window first lists
    Child("Container", go);
    Engine::GameObject* row = Child("Row");
    row->AddComponent<UICharacterItem>();
    row->SetActive(false);
    inventory = go->AddComponent<UINonEquipItems>();
    inventory->uiCharacterItemPrefab = row->GetComponent<UICharacterItem>();
    go->SetActive(true);
  }
  // Builds the window on an inactive object and hands it back hidden, so a test can wire further
  // fields before Show activates it.
  template <class W>
  W* Window() {
    Engine::GameObject* go = Child("Bulk");
    go->SetActive(false);
    Label("ReturnGold", go);
    auto* window = go->AddComponent<W>();
    window->uiNonEquipItems = inventory;
    return window;
  }
  // Gives the row at a position in the list's selection manager. Rows exist only after the list
  // was updated with the carried items.
  UICharacterItem* Card(size_t i) { return inventory->CacheItemSelectionManager()->Get(static_cast<int32_t>(i)); }
};

TEST_F(BulkItemsTest, BulkSellSumsTheSelectedStacksAndSendsOneRequest) {
  ore->sellPrice = 100;
  plank->sellPrice = 100;
  Carry(*ore, 3);
  Carry(*sword);
  Carry(*plank, 3);
  // Builds the rows for the items carried after the set-up; without it there would be no cards to
  // click.
  inventory->UpdateOwningCharacterData();
  auto* sell = Window<UIBulkSellItems>();
  sell->Show();
  world.Step(1.0f / 60);
  // Multiple selection has to be on before the clicks below, or the second card would replace the
  // first instead of joining it.
  EXPECT_EQ(inventory->CacheItemSelectionManager()->selectionMode, UISelectionMode::SelectMultiple);
  Card(0)->OnClickSelect();
  Card(2)->OnClickSelect();
  world.Step(1.0f / 60);
  // Two stacks of 3 at 100 each: 300 + 300 = 600. The sword between them is not selected, so it
  // adds nothing and its index 1 is missing from the request.
  EXPECT_EQ(Read(sell->uiTextReturnGold.Get()), "600");
  sell->OnClickSellItems();
  EXPECT_EQ(requests.sent, std::vector<std::string>{"SellAll 0 2"});
  // Nothing selected: nothing sent.
  inventory->CacheItemSelectionManager()->DeselectAll();
  requests.sent.clear();
  sell->OnClickSellItems();
  // With an empty selection the recorded line is the bare request name without any index.
  EXPECT_EQ(requests.sent, std::vector<std::string>{"SellAll"});
  sell->Hide();
  // Hiding the window gives the shared list back in its single mode, at once and without a frame
  // in between.
  EXPECT_EQ(inventory->CacheItemSelectionManager()->selectionMode, UISelectionMode::SelectSingle);
}

TEST_F(BulkItemsTest, BulkDismantleListsReturnsWithSocketedEnhancers) {
  sword->dismantleReturnGold = 7;
  CharacterItemPtr socketed = Carry(*sword);
  // The socketed ruby has to come back next to the sword's own returns, so the expected list mixes
  // both sources.
  socketed->sockets = {ruby->DataId()};
  inventory->UpdateOwningCharacterData();
  auto* dismantle = Window<UIBulkDismantleItems>();
  dismantle->uiReturnItems = Amounts("ReturnItems", &dismantle->GetGameObject());
  dismantle->Show();
  world.Step(1.0f / 60);
  Card(0)->OnClickSelect();
  world.Step(1.0f / 60);
  EXPECT_EQ(Read(dismantle->uiTextReturnGold.Get()), "7");
  const std::string returns = Read(dismantle->uiReturnItems->uiTextAllAmounts.Get());
  EXPECT_NE(returns.find("Ruby: 1"), std::string::npos) << returns;
  EXPECT_NE(returns.find("Plank: 1"), std::string::npos) << returns;
  dismantle->OnClickDismantleItems();
  EXPECT_EQ(requests.sent, std::vector<std::string>{"DismantleAll 0"});
}

// ---- ammo ----

TEST_F(ItemDialogsTest, AmmoShowsLoadedAndCarriedForWeaponsThatNeedIt) {
  bow->ammoCapacity = 30;
  Engine::GameObject* go = Child("Ammo");
  auto* ammo = go->AddComponent<UIAmmoAmount>();
  ammo->uiRightHandAmmoRoot = Child("Right", go);
  ammo->uiTextRightHandCurrentAmmo = Label("Current", ammo->uiRightHandAmmoRoot.Get());
  ammo->uiTextRightHandReserveAmmo = Label("Reserve", ammo->uiRightHandAmmoRoot.Get());
  RightHand() = CharacterItem::Create(*bow);
  RightHand()->ammo = 12;
  Carry(*arrows, 99);
  Carry(*arrows, 99);
  Carry(*arrows, 42);
  // The reserve adds up all carried arrow stacks, 99 + 99 + 42 = 240, and leaves out the 12 that
  // are loaded in the bow.
  ammo->UpdateOwningCharacterData();
  EXPECT_TRUE(ammo->uiRightHandAmmoRoot->ActiveSelf());
  EXPECT_EQ(Read(ammo->uiTextRightHandCurrentAmmo.Get()), "12");
  EXPECT_EQ(Read(ammo->uiTextRightHandReserveAmmo.Get()), "240");
  // A sword uses no ammunition, so the whole right-hand block is switched off instead of showing
  // zeros.
  RightHand() = CharacterItem::Create(*sword);
  ammo->UpdateOwningCharacterData();
  EXPECT_FALSE(ammo->uiRightHandAmmoRoot->ActiveSelf());
}

// ---- equipment window ----

class EquipItemsTest : public ItemDialogsTest {
 protected:
  UICharacterItem* Slot(const std::string& name, Engine::GameObject* parent) {
    return Child(name, parent)->AddComponent<UICharacterItem>();
  }
};

// Slots are keyed by equipment type and index, such as "Head:0". The first slot given for a key
// wins and a later one with the same key stays empty. A selection belongs to the worn record, not
// to the slot, and so moves along with it.
TEST_F(EquipItemsTest, SlotsFollowTheFirstPairPerKeyAndReselectWhereverTheRecordLies) {
  Engine::GameObject* go = Child("Equipment");
  go->SetActive(false);
  auto* window = go->AddComponent<UIEquipItems>();
  UICharacterItem* head0 = Slot("Head0", go);
  UICharacterItem* headDup = Slot("HeadDup", go);
  UICharacterItem* head1 = Slot("Head1", go);
  window->rightHandSlot = Slot("Right", go);
  window->leftHandSlot = Slot("Left", go);
  window->otherEquipSlots = {{headType.get(), 0, head0}, {headType.get(), 0, headDup}, {headType.get(), 1, head1}};
  // The helmet's position has to equal the type's id, as that is how the piece finds its slot key.
  helmet->equipPosition = headType->Id();
  CharacterItemPtr worn = CharacterItem::Create(*helmet);
  data.equipItems.Add(worn);
  RightHand() = CharacterItem::Create(*sword);
  data.equipWeaponSet = 1;
  RightHand() = CharacterItem::Create(*bow);  // set 1 has no slots: not shown
  data.equipWeaponSet = 0;
  // Activated last, so the window wakes with its slots and the worn items already in place.
  go->SetActive(true);

  const auto& slots = window->CacheEquipItemSlots();
  // Right hand, left hand, "Head:0" and "Head:1"; the duplicate adds no entry.
  EXPECT_EQ(slots.size(), 4u);
  EXPECT_EQ(slots.at("Head:0").Get(), head0);
  EXPECT_EQ(head0->Item(), helmet.get());
  EXPECT_TRUE(headDup->IsEmptySlot());
  EXPECT_EQ(window->rightHandSlot->Item(), sword.get());
  EXPECT_EQ(window->rightHandSlot->InventoryType(), InventoryType::EquipWeaponRight);
  EXPECT_TRUE(window->leftHandSlot->IsEmptySlot());
  EXPECT_EQ(UIEquipItems::GetEquipSlotIndexFromEquipPosition("Head:1"), 1);

  // Selected in slot 0, the helmet moves to slot 1: slot 1 is selected after the rebuild.
  head0->OnClickSelect();
  EXPECT_EQ(window->CacheItemSelectionManager()->SelectedUI(), head0);
  // Stands for a move made by the server: the same record, now with another slot index.
  worn->equipSlotIndex = 1;
  window->UpdateOwningCharacterData();
  EXPECT_EQ(window->CacheItemSelectionManager()->SelectedUI(), head1);
  EXPECT_TRUE(head0->IsEmptySlot());
  // An empty slot never stays selected.
  head0->OnClickSelect();
  EXPECT_EQ(window->CacheItemSelectionManager()->SelectedUI(), nullptr);
  // A piece whose slot index matches no slot is not shown.
  worn->equipSlotIndex = 5;
  window->UpdateOwningCharacterData();
  EXPECT_TRUE(head0->IsEmptySlot());
  EXPECT_TRUE(head1->IsEmptySlot());
}

// The toggles mirror `data.equipWeaponSet` and not the click. A click only sends a request, and
// the toggles go back at once, before the next frame.
TEST_F(EquipItemsTest, TheWeaponSetToggleAsksToSwitchAndShowsTheActiveSet) {
  Engine::GameObject* go = Child("Sets");
  auto* set0 = Child("WeaponSet0", go)->AddComponent<Engine::Toggle>();
  auto* set1 = Child("WeaponSet1", go)->AddComponent<Engine::Toggle>();
  go->AddComponent<UIEquipWeaponsManager>();
  world.Step(1.0f / 60);
  EXPECT_TRUE(set0->IsOn());
  EXPECT_FALSE(set1->IsOn());
  set1->SetIsOn(true);
  EXPECT_EQ(requests.sent, std::vector<std::string>{"SwitchSet 1"});
  // Until the server switched, the toggles show set 0.
  EXPECT_TRUE(set0->IsOn());
  EXPECT_FALSE(set1->IsOn());
  data.equipWeaponSet = 1;
  world.Step(1.0f / 60);
  EXPECT_FALSE(set0->IsOn());
  EXPECT_TRUE(set1->IsOn());
  // The manager itself has set the toggles by now, when undoing the click and when following the
  // switch. The count of one shows that these changes did not send further requests.
  EXPECT_EQ(requests.sent.size(), 1u);
}

}  // namespace
