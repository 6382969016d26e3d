/*
 * Feeds dialog nodes of different types to one NPC dialog window through SetData and reads back
 * the menu rows, goods, sub-views and events that result. The fixture supplies the window, the
 * character data, the items and a client that records what is sent. A test builds its nodes with
 * Dialog and Menu, changes character or client state where needed, and then calls SetData or
 * clicks a row. Menu and buy clicks end in the client's recorded lists, so a request that must not
 * go out shows as a missing entry there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/TermLookup.h"
#include "engine/ui/UiDriver.h"
#include "rpg_ui/character/NpcDialogWindowFixture.h"
#include "screens/character/UINpcSellItemSelectionManager.h"
#include "screens/items/ItemsComponentKinds.h"
#include "screens/items/UICharacterItem.h"
#include "support/SharedDialogs.h"
#include "ui/kit/InputDialog.h"

namespace NpcDialogWindowTesting {
namespace {

// Builds one menu entry. A minLevel above zero adds a single level condition; zero or less adds
// none, so the entry is shown to everyone. Menu("Secret", 5), for example, stays hidden until the
// character's level is at least 5.
NpcDialogMenu Menu(const std::string& title, int32_t minLevel = 0) {
  NpcDialogMenu m;
  m.title = title;
  if (minLevel > 0) m.showConditions = {{NpcDialogConditionType::LevelMoreThanOrEqual, nullptr, nullptr, minLevel, {}}};
  return m;
}

TEST_F(NpcDialogWindowTest, NormalNodeListsOnlyTheMenusThatPassTheirConditions) {
  NpcDialog* greeting = Dialog("Greeting", NpcDialogType::Normal);
  greeting->icon = Engine::AssetReference("SmithFace");
  greeting->menus = {Menu("Work"), Menu("Secret", 5), Menu("Bye")};
  window->SetData(greeting);
  EXPECT_EQ(Title(), "Greeting title");
  EXPECT_EQ(Description(), "Greeting text");
  EXPECT_TRUE(icon->GetGameObject().ActiveSelf());
  EXPECT_EQ(icon->sprite, "SmithFace");
  EXPECT_TRUE(menuRoot->ActiveSelf());
  // A row carries its index in the node's own menu list, not its place among the visible rows.
  // "Bye" is the second row shown but the third entry, so it keeps 2; renumbering the rows would
  // make a click send the wrong entry.
  EXPECT_EQ(MenuRows(), (std::vector<Row>{{"Work", 0}, {"Bye", 2}}));
  EXPECT_FALSE(shopRoot->ActiveSelf());

  NpcDialog* locked = Dialog("Locked", NpcDialogType::Normal);
  // With no entry left to show, the menu root itself goes off instead of staying as an empty
  // frame. This node has no icon either, so the icon object of the greeting before it has to
  // disappear.
  locked->menus = {Menu("Secret", 5), Menu("Vault", 9)};
  window->SetData(locked);
  EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
  EXPECT_FALSE(menuRoot->ActiveSelf());
  EXPECT_TRUE(MenuRows().empty());

  // Level 9 passes both conditions, 5 and 9, so a level equal to the limit counts as enough. The
  // node is set again because the conditions are checked against the level when the rows are
  // built.
  data.level = 9;
  window->SetData(locked);
  EXPECT_EQ(MenuRows(), (std::vector<Row>{{"Secret", 0}, {"Vault", 1}}));
}

// Three states of one quest are run through the same node. The row numbers stand for fixed actions
// and not for positions: "Abandon" is 2 and "Complete" is 3 even though each is the sole row of
// its case.
TEST_F(NpcDialogWindowTest, QuestNodeOffersWhatTheQuestStateAllows) {
  NpcDialog* offer = Dialog("Offer", NpcDialogType::Quest);
  offer->quest = oreQuest.get();
  struct Case {
    const char* name;
    bool taken;
    int16_t oreCarried;
    std::vector<Row> rows;
    // Position of the quest in the character's quest list, or -1 while it has not been taken.
    int32_t questIndex;
  };
  const Case cases[] = {
      {"not taken", false, 0, {{"Accept", 0}, {"Decline", 1}}, -1},
      {"taken", true, 1, {{"Abandon", 2}}, 0},
      {"all tasks done", true, 2, {{"Complete", 3}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one character. Without clearing, the third case would hold the quest twice
    // and carry 1 + 2 = 3 ore instead of 2.
    data.quests.Clear();
    data.nonEquipItems.Clear();
    if (c.taken) data.quests.Add(CharacterQuest::Create(*oreQuest));
    // One ore leaves the quest unfinished, two complete its tasks; that difference alone turns
    // "Abandon" into "Complete".
    if (c.oreCarried > 0) Carry(*ore, c.oreCarried);
    window->SetData(offer);
    EXPECT_EQ(MenuRows(), c.rows);
    EXPECT_TRUE(questView->IsVisible());
    // Stops the test here, because the next line dereferences the pointer.
    ASSERT_NE(questView->Data(), nullptr);
    EXPECT_EQ(questView->Data()->dataId, oreQuest->DataId());
    EXPECT_EQ(questView->IndexOfData(), c.questIndex);
    // Compares addresses: the view has to work on the window's own character, not on a copy that
    // would miss later changes.
    EXPECT_EQ(questView->Character(), &data);
  }
}

TEST_F(NpcDialogWindowTest, ShopNodeListsTheGoodsAndShowsTheSelectedOnesBeside) {
  // Answers for the price term alone and gives nothing for other terms. The amount goes in at {0}
  // with its thousands set apart, so 1500 reads "Price: 1 500".
  Engine::TermLookup::Of(world).SetLookup([](std::string_view term) -> std::optional<std::string> {
    if (term == "_Price:") return "Price: {0}";
    return std::nullopt;
  });
  NpcDialog* shop = Dialog("Shop", NpcDialogType::Shop);
  shop->sellItems = {{sword.get(), 1500}, {ore.get(), 5}};
  window->SetData(shop);
  EXPECT_TRUE(shopRoot->ActiveSelf());
  EXPECT_FALSE(menuRoot->ActiveSelf());
  EXPECT_TRUE(MenuRows().empty());
  // The detail view waits for a selection; listing the goods does not select the first one.
  EXPECT_FALSE(shopDetail->IsVisible());
  const std::vector<UINpcSellItem*> rows = ShopRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->indexOfData, 0);
  EXPECT_EQ(rows[1]->indexOfData, 1);
  EXPECT_EQ(rows[1]->Data().item, ore.get());
  EXPECT_EQ(rows[0]->uiTextSellPrice->Text(), "Price: 1 500");

  UINpcSellItemSelectionManager* manager = window->CacheSellItemSelectionManager();
  EXPECT_EQ(manager->Count(), 2);
  // Selection is exclusive and the single detail view follows it: clicking row 1 fills the view
  // with index 1, and clicking row 0 then deselects row 1 and refills the view with index 0.
  rows[1]->OnClickSelect();
  EXPECT_TRUE(rows[1]->IsSelected());
  EXPECT_TRUE(shopDetail->IsVisible());
  EXPECT_EQ(shopDetail->indexOfData, 1);
  EXPECT_EQ(shopDetail->Data().item, ore.get());
  rows[0]->OnClickSelect();
  EXPECT_FALSE(rows[1]->IsSelected());
  EXPECT_EQ(shopDetail->indexOfData, 0);

  // Closing the detail view deselects the goods; deselecting hides the view.
  shopDetail->Hide();
  EXPECT_FALSE(rows[0]->IsSelected());
  EXPECT_EQ(manager->SelectedUI(), nullptr);
  // Clicking a selected row again deselects it, which hides the detail view just opened by the
  // first click.
  rows[1]->OnClickSelect();
  rows[1]->OnClickSelect();
  EXPECT_FALSE(shopDetail->IsVisible());

  // Showing the shop again fills the manager anew.
  window->SetData(shop);
  // Rows of the earlier showing must leave the manager, or the count would grow to 2 + 2 = 4.
  EXPECT_EQ(manager->Count(), 2);
}

// The goods' item card shows one item at level 1, whatever the stack, for the owning character,
// and is hidden for goods without an item.
TEST_F(NpcDialogWindowTest, ShopEntryShowsTheGoodsAsOneItemCard) {
  RegisterItemsComponentKinds();
  Engine::GameObject* cardObject = Child("Card", &shopDetail->GetGameObject());
  auto* card = cardObject->AddComponent<UICharacterItem>();
  // The card is attached before the shop is shown, so that it is there when a selection fills the
  // detail view.
  shopDetail->uiCharacterItem = cardObject;
  NpcDialog* shop = Dialog("Shop", NpcDialogType::Shop);
  // Goods without an item still get a row and can be selected, which is how the card's empty case
  // is reached below.
  shop->sellItems = {{ore.get(), 5}, {nullptr, 1}};
  window->SetData(shop);
  const std::vector<UINpcSellItem*> rows = ShopRows();
  ASSERT_EQ(rows.size(), 2u);
  rows[0]->OnClickSelect();
  ASSERT_TRUE(card->IsVisible());
  ASSERT_NE(card->GetCharacterItem(), nullptr);
  EXPECT_EQ(card->Item(), ore.get());
  EXPECT_EQ(card->GetCharacterItem()->level, 1);
  EXPECT_EQ(card->GetCharacterItem()->amount, 1);
  // The card is not tied to a slot of the character's inventory, hence -1, while the inventory
  // type still follows the kind of item.
  EXPECT_EQ(card->IndexOfData(), -1);
  EXPECT_EQ(card->InventoryType(), InventoryType::NonEquipItems);
  rows[1]->OnClickSelect();
  EXPECT_FALSE(card->IsVisible());
}

// Goods that stack ask for the amount in the shared integer dialog, bounded by one stack, which
// the dialog's description names.
TEST_F(NpcDialogWindowTest, BuyingAStackAsksTheSharedDialogForAtMostOneStack) {
  TestSupport::SharedDialogs dialogs(world);
  // Everything below reads the dialog through this service, so the test ends here if the dialogs
  // did not load and prints the loading report.
  ASSERT_NE(dialogs.service, nullptr) << dialogs.report.ToString();
  InputDialog* input = dialogs.service->inputDialog.Get();
  Engine::UiDriver ui(world);
  const std::string field = "GlobalDialog/InputDialog/Window/Input";
  NpcDialog* shop = Dialog("Shop", NpcDialogType::Shop);
  // The three goods cover the three paths of a buy click: an item that does not stack, one that
  // stacks to 20, and one without an item.
  shop->sellItems = {{sword.get(), 1500}, {ore.get(), 5}, {nullptr, 1}};
  window->SetData(shop);
  const std::vector<UINpcSellItem*> rows = ShopRows();
  ASSERT_EQ(rows.size(), 3u);

  rows[0]->OnClickBuy();  // a single-stack item goes at once
  EXPECT_FALSE(input->IsVisible());
  rows[1]->OnClickSelect();
  shopDetail->OnClickBuy();  // the detail view buys what is selected in the list
  world.Step(1.0f / 60);
  ASSERT_TRUE(input->IsVisible());
  EXPECT_EQ(input->Title(), "_Buy item");
  // The cap is said in the dialog: a typed amount above it turns into it.
  EXPECT_EQ(input->Description(), "_Enter amount of items\n_At most 20 at once");
  EXPECT_EQ(ui.InputText(field), "1");
  ui.Type(field, "25");
  EXPECT_EQ(ui.InputText(field), "20");  // one stack at most
  EXPECT_TRUE(ui.Click("GlobalDialog/InputDialog/Window/Confirm"));
  EXPECT_FALSE(input->IsVisible());

  // A second purchase through the same dialog: 3 lies below the cap, so it is sent as typed, and
  // nothing of the earlier 20 is left over.
  shopDetail->OnClickBuy();
  world.Step(1.0f / 60);
  ui.Type(field, "3");
  ui.Click("GlobalDialog/InputDialog/Window/Confirm");

  // The capture starts before the click so that the message falls into it. The refused purchase
  // leaves no entry for index 2 in the list checked at the end.
  Engine::LogCapture log;
  rows[2]->OnClickBuy();
  EXPECT_TRUE(log.Contains("Cannot buy item, the item data is empty"));

  // Row 0 bought at once earlier; with the character dead the same click sends nothing, so {0, 1}
  // appears once.
  client.alive = false;
  rows[0]->OnClickBuy();
  // Pairs of goods index and amount, in the order sent: the sword at once, 25 ore cut to 20, then
  // 3 ore.
  EXPECT_EQ(client.buys, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 20}, {1, 3}}));
}

TEST_F(NpcDialogWindowTest, CraftNodeSetsUpTheRecipeViewForAnNpcCrafter) {
  NpcDialog* craft = Dialog("Craft", NpcDialogType::CraftItem);
  craft->itemCraft.craftingItem = shield.get();
  craft->itemCraft.requireGold = 100;
  window->SetData(craft);
  EXPECT_TRUE(craftView->IsVisible());
  EXPECT_EQ(craftView->GetCrafterType(), CrafterType::Npc);
  // With an NPC as crafter there is no target entity for the recipe view to refer to.
  EXPECT_EQ(craftView->TargetEntity(), nullptr);
  EXPECT_EQ(craftView->Data().CraftingItem(), shield.get());
  EXPECT_EQ(craftView->Data().requireGold, 100);
  EXPECT_EQ(MenuRows(), (std::vector<Row>{{"Craft", 0}, {"Cancel", 1}}));
}

// Seven node types share one pattern: the switch event of the type is raised, and a confirm entry
// with its own wording is offered next to "Cancel".
TEST_F(NpcDialogWindowTest, ConfirmNodesRaiseTheirSwitchEventAndOfferConfirmAndCancel) {
  struct Case {
    NpcDialogType type;
    Engine::Event<>* event;
    const char* confirm;
  };
  const Case cases[] = {
      {NpcDialogType::SaveRespawnPoint, &window->onSwitchToSaveRespawnPointDialog, "Confirm"},
      {NpcDialogType::Warp, &window->onSwitchToWarpDialog, "Confirm"},
      {NpcDialogType::RefineItem, &window->onSwitchToRefineItemDialog, "Refine Item"},
      {NpcDialogType::PlayerStorage, &window->onSwitchToPlayerStorageDialog, "Open Storage"},
      {NpcDialogType::GuildStorage, &window->onSwitchToGuildStorageDialog, "Open Storage"},
      {NpcDialogType::DismantleItem, &window->onSwitchToDismantleItemDialog, "Dismantle Item"},
      {NpcDialogType::RepairItem, &window->onSwitchToRepairItemDialog, "Repair Item"},
  };
  std::vector<int32_t> raised(std::size(cases), 0);
  // The index is copied into each handler because the loop variable changes, while the counters
  // are shared by reference.
  for (size_t i = 0; i < std::size(cases); ++i) cases[i].event->Add([&raised, i] { ++raised[i]; });
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(static_cast<int>(cases[i].type));
    window->SetData(Dialog("Confirm" + std::to_string(i), cases[i].type));
    // After node i the counters 0 to i stand at 1 and the rest at 0; for i = 2 that is {1, 1, 1,
    // 0, 0, 0, 0}. Comparing the whole list catches a missing event, a repeated one and one raised
    // for the wrong type.
    std::vector<int32_t> expected(std::size(cases), 0);
    for (size_t j = 0; j <= i; ++j) expected[j] = 1;
    EXPECT_EQ(raised, expected);
    EXPECT_EQ(MenuRows(), (std::vector<Row>{{cases[i].confirm, 0}, {"Cancel", 1}}));
  }
}

TEST_F(NpcDialogWindowTest, TheNextNodeHidesWhatThePreviousOneShowed) {
  NpcDialog* shop = Dialog("Shop", NpcDialogType::Shop);
  shop->sellItems = {{ore.get(), 5}};
  NpcDialog* offer = Dialog("Offer", NpcDialogType::Quest);
  offer->quest = oreQuest.get();
  NpcDialog* craft = Dialog("Craft", NpcDialogType::CraftItem);
  craft->itemCraft.craftingItem = shield.get();
  NpcDialog* plain = Dialog("Plain", NpcDialogType::Normal);
  plain->menus = {Menu("Back")};

  window->SetData(shop);
  // Opens the detail view first, so that leaving the shop has both a view and a selection to undo.
  ShopRows()[0]->OnClickSelect();
  ASSERT_TRUE(shopDetail->IsVisible());
  window->SetData(plain);
  EXPECT_FALSE(shopRoot->ActiveSelf());
  EXPECT_FALSE(shopDetail->IsVisible());
  EXPECT_EQ(window->CacheSellItemSelectionManager()->SelectedUI(), nullptr);
  EXPECT_EQ(MenuRows(), (std::vector<Row>{{"Back", 0}}));

  // The quest and recipe views are each opened and then left for the plain node, which uses
  // neither.
  for (NpcDialog* node : {offer, craft}) {
    window->SetData(node);
    window->SetData(plain);
    EXPECT_FALSE(questView->IsVisible());
    EXPECT_FALSE(craftView->IsVisible());
    EXPECT_EQ(window->LastData(), plain);
  }

  // No node: the error texts and nothing of the node before.
  window->SetData(offer);
  window->SetData(nullptr);
  EXPECT_EQ(Title(), "_Error");
  EXPECT_EQ(Description(), "_Error");
  EXPECT_FALSE(menuRoot->ActiveSelf());
  EXPECT_FALSE(questView->IsVisible());
  EXPECT_EQ(window->LastData(), nullptr);
}

TEST_F(NpcDialogWindowTest, WindowWithoutQuestOrRecipeViewOffersNoMenusForThem) {
  NpcDialog* offer = Dialog("Offer", NpcDialogType::Quest);
  offer->quest = oreQuest.get();
  NpcDialog* craft = Dialog("Craft", NpcDialogType::CraftItem);
  craft->itemCraft.craftingItem = shield.get();
  // Both views are optional for the window. The untaken quest would otherwise offer "Accept" and
  // "Decline", but without the view to show it no entry may appear and the menu root stays off.
  window->uiCharacterQuest = nullptr;
  window->uiCraftItem = nullptr;
  for (NpcDialog* node : {offer, craft}) {
    window->SetData(node);
    EXPECT_TRUE(MenuRows().empty());
    EXPECT_FALSE(menuRoot->ActiveSelf());
  }
}

TEST_F(NpcDialogWindowTest, MenuClickSendsTheIndexOnlyWhileTheCharacterIsAlive) {
  NpcDialog* greeting = Dialog("Greeting", NpcDialogType::Normal);
  greeting->menus = {Menu("Work"), Menu("Bye")};
  window->SetData(greeting);
  Engine::GameObject& second = menuContainer->GetTransform().GetChild(1)->GetGameObject();
  UINpcDialogMenu* bye = second.GetComponent<UINpcDialogMenu>();
  EXPECT_EQ(bye->uiNpcDialog.Get(), window);
  bye->OnClickMenu();
  // The obstacles are tried one at a time and undone before the next, so a click that stays silent
  // has one cause: a dead character, then no character, then no registered client.
  client.alive = false;
  bye->OnClickMenu();
  client.alive = true;
  client.character = nullptr;
  bye->OnClickMenu();
  client.character = &data;
  INpcDialogClient::Unregister(world, &client);
  bye->OnClickMenu();
  // The client is registered again so that the last click would be recorded if it were sent.
  INpcDialogClient::Register(world, &client);

  // An index that does not fit the request's byte is never sent as another menu.
  UINpcDialogMenuAction wide{"Far", 256};
  // Cut down to a byte, 256 would become 0 and choose "Work" instead.
  bye->SetData(wide);
  bye->OnClickMenu();
  // Of the five clicks, the first alone got through, carrying index 1 for "Bye".
  EXPECT_EQ(client.menus, (std::vector<int32_t>{1}));
}

TEST_F(NpcDialogWindowTest, RowsWriteTheirTitleIntoTheirOwnNamedLabel) {
  // A row with a hint above its title: the title is the second label, so no search finds it.
  Engine::GameObject* rowTemplate = Child("TwoLabelTemplate", nullptr);
  rowTemplate->SetActive(false);
  UINpcDialogMenu* menuPrefab = rowTemplate->AddComponent<UINpcDialogMenu>();
  TextWrapper* templateHint = Label(Child("Hint", rowTemplate));
  TextWrapper* templateTitle = Label(Child("Title", rowTemplate));
  templateHint->SetText("hint");
  templateTitle->SetText("template title");
  // The template names its title label explicitly. In a row made from it this reference has to
  // point to the row's own copy of the label.
  menuPrefab->uiTextTitle = templateTitle;
  // Replaced before SetData, which makes the rows from this template.
  window->uiMenuPrefab = menuPrefab;

  NpcDialog* greeting = Dialog("Greeting", NpcDialogType::Normal);
  greeting->menus = {Menu("Work"), Menu("Bye")};
  window->SetData(greeting);

  ASSERT_EQ(menuContainer->GetTransform().ChildCount(), 2u);
  const char* titles[] = {"Work", "Bye"};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(titles[i]);
    Engine::Transform& row = *menuContainer->GetTransform().GetChild(i);
    ASSERT_EQ(row.ChildCount(), 2u);
    TextWrapper* hint = row.GetChild(0)->GetGameObject().GetComponent<TextWrapper>();
    TextWrapper* title = row.GetChild(1)->GetGameObject().GetComponent<TextWrapper>();
    // The row's reference must be its own second child; one still pointing at the template would
    // write both titles into the same label.
    EXPECT_EQ(row.GetGameObject().GetComponent<UINpcDialogMenu>()->uiTextTitle.Get(), title);
    EXPECT_EQ(title->Text(), titles[i]);
    EXPECT_EQ(hint->Text(), "hint");
  }
  // Unchanged template texts show that no row wrote back into the template, which would leak into
  // rows made later.
  EXPECT_EQ(templateTitle->Text(), "template title");
  EXPECT_EQ(templateHint->Text(), "hint");
}

}  // namespace
}  // namespace NpcDialogWindowTesting
