// The item card's action matrix, the drop targets and the button activator over a stand-in for
// the owning character's requests, with the game's shared amount dialog.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ItemWindowsFixture.h"
#include "control/controller/NearbyEntityDetector.h"
#include "control/controller/UIPickupItemManager.h"
#include "definitions/world/NpcDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Localization.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TermLookup.h"
#include "engine/ui/Text.h"
#include "entities/drops/ItemDropEntity.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/UINpcDialog.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/items/ButtonsActivatorForUICharacterItem.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/ItemDropHandlers.h"
#include "screens/items/ItemsComponentKinds.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemDragHandler.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/items/UINonEquipItems.h"
#include "screens/items/UIPickupItemList.h"
#include "support/RecordingItemRequests.h"
#include "support/SharedDialogs.h"
#include "ui/kit/InputDialog.h"
#include "ui/kit/TextWrapper.h"

namespace {

using namespace Varkendel;
using Source = UICharacterItemDragHandler::SourceLocation;

// Every test here works on the same members: ore, sword, potion, helmet, data, controller,
// gameInstance and requests. Changes to an item definition or a switch last until the end of the
// test, so within one test the order of cases can matter.
class ItemCardTest : public ItemWindowsTesting::ItemWindowsTest {
 protected:
  // The base set-up runs first, so the values below are laid over whatever it prepares.
  void SetUp() override {
    ItemWindowsTest::SetUp();
    // The limit of 10 is what the stack lines of the later tests read, as in "3/10".
    ore->maxStack = 10;
    // With all three switches on, the action matrix can dismantle, refine and repair without
    // opening a window first. Tests about the buttons set the switches again for themselves.
    gameInstance->canDismantleItemByPlayer = true;
    gameInstance->canRefineItemByPlayer = true;
    gameInstance->canRepairItemByPlayer = true;
  }

  // The items' names, and the windows' terms translated through the game's tables as the running
  // game looks them up, with `own` first.
  void NameItemsAndTranslate() {
    // The name is made equal to the id, so that a title can be compared with plain text such as
    // "Ore". The helmet is not in this list, so a test that reads a helmet's title has to name it
    // itself.
    for (BaseItem* item : std::vector<BaseItem*>{ore.get(), sword.get(), potion.get()}) item->entityName = item->Id();
    Translate({});
  }
  // The transparent std::less<> lets find() take the string_view directly, with no temporary
  // string for each lookup.
  void Translate(std::map<std::string, std::string, std::less<>> own) {
    Engine::Localization* texts = &world.Service<Engine::Localization>();
    // The closure owns the moved map but holds the localization service only by pointer, so the
    // service has to outlive the lookup. A term found in neither place gives nullopt, which is
    // different from a translation that is an empty text.
    Engine::TermLookup::Of(world).SetLookup(
        [texts, own = std::move(own)](std::string_view term) -> std::optional<std::string> {
          if (auto it = own.find(term); it != own.end()) return it->second;
          std::string out;
          if (texts->TryGetTranslation(term, out)) return out;
          return std::nullopt;
        });
  }

  // A card of `amount` pieces of `item` at index 3 of the list `type`, of the owning character
  // or of nobody.
  UICharacterItem* Card(const BaseItem& item, int16_t amount, InventoryType type, bool owning) {
    // The owner's record is set even for a card of nobody. When such a card sends nothing, the
    // cause is therefore the null character given to Setup and not a missing record.
    controller.record = &data;
    // Each call adds a new object and leaves the earlier ones in the world, so a loop over cases
    // gathers cards unless it destroys them.
    Engine::GameObject* go = Child("Card");
    auto* card = go->AddComponent<UICharacterItem>();
    const ICharacterData* character = nullptr;
    if (owning) character = &data;
    UICharacterItemData shown(CharacterItem::Create(item, 1, amount), type);
    // Index 3 is the number that comes back in the requests, as in "Equip 3" or "Drop 3 1". It
    // differs from the usual amount of 1, so swapped arguments would show.
    card->Setup(shown, character, 3);
    return card;
  }
};

// What one action sends, or which amount dialog it opens, by place, owner and stack.
TEST_F(ItemCardTest, ActionMatrixSendsOnlyForTheOwnersItemsAndAsksForTheAmountOfAStack) {
  using Action = void (UICharacterItem::*)();
  struct Case {
    const char* name;
    // The action is called through a member pointer. The two storage moves are cast to this type
    // in the table, which picks their form without arguments.
    Action action;
    const BaseItem* item;
    InventoryType type;
    bool owning;
    int16_t stack;
    std::string sent;           // the request, empty for none
    // The default lets a row leave the title out, which means that no dialog may open.
    std::string dialogTitle{};  // the amount dialog it opens instead
  };
  const auto NonEquip = InventoryType::NonEquipItems;
  const auto Equip = InventoryType::EquipItems;
  const auto Storage = InventoryType::StorageItems;
  // The numbers can be traced from the card. "Drop 3 1" is index 3 and one piece. "Refine 1 3" and
  // "Repair 0 3" begin with the place, 1 for the equipped list and 0 for the bag, and then give
  // the index. "ToStorage 3 1 -1" ends in -1 because a click names no target slot, while a drop on
  // slot 7 ends in 7.
  const std::vector<Case> cases = {
      {"equip", &UICharacterItem::OnClickEquip, sword.get(), NonEquip, true, 1, "Equip 3"},
      {"equip an equipped item", &UICharacterItem::OnClickEquip, sword.get(), Equip, true, 1, ""},
      {"equip another's", &UICharacterItem::OnClickEquip, sword.get(), NonEquip, false, 1, ""},
      {"unequip", &UICharacterItem::OnClickUnEquip, helmet.get(), Equip, true, 1, "UnEquip 1 3 0"},
      {"unequip from the bag", &UICharacterItem::OnClickUnEquip, helmet.get(), NonEquip, true, 1, ""},
      {"drop one", &UICharacterItem::OnClickDrop, ore.get(), NonEquip, true, 1, "Drop 3 1"},
      {"drop a stack", &UICharacterItem::OnClickDrop, ore.get(), NonEquip, true, 5, "", "_Throw out"},
      {"drop from storage", &UICharacterItem::OnClickDrop, ore.get(), Storage, true, 1, ""},
      {"drop another's", &UICharacterItem::OnClickDrop, ore.get(), NonEquip, false, 5, ""},
      {"sell one", &UICharacterItem::OnClickSell, ore.get(), NonEquip, true, 1, "Sell 3 1"},
      {"sell a stack", &UICharacterItem::OnClickSell, ore.get(), NonEquip, true, 2, "", "_Sell item"},
      {"sell equipped", &UICharacterItem::OnClickSell, helmet.get(), Equip, true, 1, ""},
      {"offer one", &UICharacterItem::OnClickSetDealingItem, ore.get(), NonEquip, true, 1, "Offer 3 1"},
      {"offer a stack", &UICharacterItem::OnClickSetDealingItem, ore.get(), NonEquip, true, 4, "", "_Offer item"},
      {"store one", static_cast<Action>(&UICharacterItem::OnClickMoveToStorage), ore.get(), NonEquip, true, 1,
       "ToStorage 3 1 -1"},
      {"store a stack", static_cast<Action>(&UICharacterItem::OnClickMoveToStorage), ore.get(), NonEquip, true, 3, "",
       "_Move to storage"},
      {"take one out", static_cast<Action>(&UICharacterItem::OnClickMoveFromStorage), ore.get(), Storage, true, 1,
       "FromStorage 3 1 -1"},
      {"take a bag item out", static_cast<Action>(&UICharacterItem::OnClickMoveFromStorage), ore.get(), NonEquip, true,
       1, ""},
      {"dismantle one", &UICharacterItem::OnClickDismantleItem, sword.get(), NonEquip, true, 1, "Dismantle 3 1"},
      {"refine directly", &UICharacterItem::OnClickRefineItem, sword.get(), Equip, true, 1, "Refine 1 3"},
      {"refine junk", &UICharacterItem::OnClickRefineItem, ore.get(), NonEquip, true, 1, ""},
      {"repair directly", &UICharacterItem::OnClickRepairItem, helmet.get(), NonEquip, true, 1, "Repair 0 3"},
      {"repair another's", &UICharacterItem::OnClickRepairItem, helmet.get(), NonEquip, false, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    requests.sent.clear();
    // The dialog is shared by all cases. Left open by "drop a stack", it would still be visible in
    // the next case, which expects none.
    Amount().Hide();
    UICharacterItem* card = Card(*c.item, c.stack, c.type, c.owning);
    (card->*c.action)();
    // A frame passes before the checks, so anything the action leaves for the next frame is
    // counted too.
    world.Step(1.0f / 60);
    // An empty expectation becomes an empty list, not a list holding one empty string. Comparing
    // the whole list also catches a request that is sent twice.
    EXPECT_EQ(requests.sent, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
    // This must be an ASSERT: the checks below read the dialog's fields, which mean nothing for
    // this case unless the dialog is open. The first mismatch ends the whole test, so later rows
    // do not run.
    ASSERT_EQ(Amount().IsVisible(), !c.dialogTitle.empty());
    if (c.dialogTitle.empty()) continue;
    EXPECT_EQ(Amount().Title(), c.dialogTitle);
    EXPECT_EQ(Amount().intMinAmount, 1);
    // The range runs from 1 to the stack and the whole stack is proposed. Offering a stack of 4
    // gives minimum 1, maximum 4 and default 4.
    EXPECT_EQ(Amount().intMaxAmount, c.stack);
    EXPECT_EQ(Amount().intDefaultAmount, c.stack);
  }
}

// Whatever the dialog hands back, only an amount from 1 to the stack is sent; a card rebuilt
// with another record meanwhile sends nothing.
TEST_F(ItemCardTest, AnAmountOutsideTheStackNeverLeavesTheCard) {
  UICharacterItem* card = Card(*ore, 5, InventoryType::NonEquipItems, true);
  // For a stack of 5, the values 0 and 6 lie just outside the range, and 5 and 1 are its two ends.
  // 40000 does not fit the int16_t a stack is created with: cut to 16 bits it would become -25536,
  // so it has to be judged at its full width.
  for (int32_t amount : {0, -1, 6, 40000, 5, 1}) {
    card->OnClickDrop();
    // An unset callback ends the test here instead of being called on the next line.
    ASSERT_TRUE(static_cast<bool>(Amount().onConfirmInteger));
    Amount().onConfirmInteger(amount);
  }
  // Six confirmations leave two requests, in the order in which the accepted amounts came: first
  // 5, then 1.
  EXPECT_EQ(requests.sent, (std::vector<std::string>{"Drop 3 5", "Drop 3 1"}));

  card->OnClickDrop();
  // The callback is copied, so it can still be called after the card has changed, as a late click
  // on an open dialog would do.
  auto confirm = Amount().onConfirmInteger;
  // The new record has the same item, level, amount and index as the old one, and the confirmed 2
  // lies within the stack. Only the identity of the record differs, so a check of index or amount
  // alone would let the request through.
  card->Setup(UICharacterItemData(CharacterItem::Create(*ore, 1, 5), InventoryType::NonEquipItems), &data, 3);
  confirm(2);  // nothing: the card shows another record now
  card->OnClickDrop();
  confirm = Amount().onConfirmInteger;
  // The frame after Destroy lets the removal take effect before the kept callback runs. The
  // callback must then notice that its card no longer exists rather than reach into it.
  world.Destroy(&card->GetGameObject());
  world.Step(1.0f / 60);
  confirm(2);  // nothing: the card is gone
  EXPECT_EQ(requests.sent.size(), 2u);
}

// A drop target gets the drop only inside its rectangle and from an item drag no one took.
class DropTargetTest : public ItemCardTest {
 protected:
  // The square of 100 by 100 decides what counts as a hit: a drop at (0, 0) lands inside it and
  // one at (500, 500) does not.
  Engine::GameObject* Target(const char* name) {
    Engine::GameObject* go = Child(name);
    auto* rect = go->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({100, 100});
    return go;
  }
  // The fields are filled in by hand and no drag gesture runs. The source is given apart from the
  // card, so the caller has to keep it in step with the inventory type the card was set up with.
  UICharacterItemDragHandler* Drag(UICharacterItem* card, Source source) {
    auto* drag = card->GetGameObject().AddComponent<UICharacterItemDragHandler>();
    drag->sourceLocation = source;
    drag->uiCharacterItem = card;
    return drag;
  }
  // OnDrop is called directly, with no raycast choosing the target, so the target itself has to
  // test the position. It can reach the drag handler only through pointerDrag.
  void Drop(Engine::IDropHandler& target, UICharacterItemDragHandler& drag, Engine::Vector2 at = {0, 0}) {
    Engine::PointerEventData e;
    e.position = at;
    e.pointerDrag = &drag.GetGameObject();
    target.OnDrop(e);
  }
};

// Each case drops the same drag twice, first outside and then inside. The first drop must leave
// the drag as it was, or the second would find it already taken.
TEST_F(DropTargetTest, EachTargetActsOnTheSourcesItTakes) {
  struct Case {
    const char* target;
    Source source;
    std::string sent;
    // Being marked and sending are separate results. The sell target marks a drag from storage yet
    // sends nothing, while the world target sends "Drop 3 1" and leaves the drag unmarked.
    bool marked;
  };
  const std::vector<Case> cases = {
      {"world", Source::NonEquipItems, "Drop 3 1", false},
      {"world", Source::StorageItems, "", false},
      {"sell", Source::NonEquipItems, "Sell 3 1", true},
      {"sell", Source::StorageItems, "", true},
      {"sell", Source::EquipItems, "", true},
      {"offer", Source::NonEquipItems, "Offer 3 1", true},
      {"storage", Source::NonEquipItems, "ToStorage 3 1 -1", true},
      {"storage", Source::EquipItems, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + " from " + std::to_string(static_cast<int>(c.source)));
    requests.sent.clear();
    const bool equipped = c.source == Source::EquipItems;
    // One piece is enough for the request to go out at once, where a stack would open the amount
    // dialog. The nested choice gives the card the inventory type that matches the drag's source.
    UICharacterItem* card =
        Card(*ore, 1,
             equipped ? InventoryType::EquipItems
                      : (c.source == Source::StorageItems ? InventoryType::StorageItems : InventoryType::NonEquipItems),
             true);
    UICharacterItemDragHandler* drag = Drag(card, c.source);
    Engine::GameObject* go = Target(c.target);
    ItemDropTarget* target = nullptr;
    const std::string name = c.target;
    // Exactly one of these lines applies to each case. A new target name in the table needs its
    // own line here, because target would otherwise stay null and is dereferenced below.
    if (name == "world") target = go->AddComponent<DropItemDropHandler>();
    if (name == "sell") target = go->AddComponent<UISellItemDropHandler>();
    if (name == "offer") target = go->AddComponent<UIDealingItemDropHandler>();
    if (name == "storage") target = go->AddComponent<UIStorageDropHandler>();
    Drop(*target, *drag, {500, 500});  // outside: ignored
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_FALSE(drag->isDropped);
    Drop(*target, *drag);
    EXPECT_EQ(requests.sent, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
    EXPECT_EQ(drag->isDropped, c.marked);
  }
}

// Dropped on item cards: equip into a slot of the right kind, move, swap and merge; on itself
// nothing, and the drag stays untaken.
TEST_F(DropTargetTest, CardTargetsEquipMoveSwapAndRefuseTheWrongSlot) {
  struct Case {
    const char* name;
    const BaseItem* dragged;
    Source source;
    InventoryType targetType;
    std::string slotPosition;  // set up as an equipment slot when not empty
    std::string sent;
  };
  // The helmet fits a slot by this text: it equals the position the head slot is set up with and
  // differs from that of the hand slot.
  helmet->equipPosition = "Head";
  const std::string head = "Head";
  // In "EquipInto 3 1 2", 3 is the dragged card's index, 1 the slot's inventory type and 2 the set
  // given to SetupAsEquipSlot. The left hand slot differs only in its type, giving "EquipInto 3 3
  // 2". In "ToStorage 3 4 7", the whole stack of 4 goes to index 7 without a question about the
  // amount.
  const std::vector<Case> cases = {
      {"helmet on the head slot", helmet.get(), Source::NonEquipItems, InventoryType::EquipItems, head,
       "EquipInto 3 1 2"},
      {"helmet on a hand slot", helmet.get(), Source::NonEquipItems, InventoryType::EquipWeaponRight, "<RIGHT_HAND>",
       ""},
      {"sword on a hand slot", sword.get(), Source::NonEquipItems, InventoryType::EquipWeaponLeft, "<LEFT_HAND>",
       "EquipInto 3 3 2"},
      {"sword on the head slot", sword.get(), Source::NonEquipItems, InventoryType::EquipItems, head, ""},
      {"bag onto bag", ore.get(), Source::NonEquipItems, InventoryType::NonEquipItems, "", "Swap 3 7"},
      {"bag into storage", ore.get(), Source::NonEquipItems, InventoryType::StorageItems, "", "ToStorage 3 4 7"},
      {"storage onto bag", ore.get(), Source::StorageItems, InventoryType::NonEquipItems, "", "FromStorage 3 4 7"},
      {"storage onto storage", ore.get(), Source::StorageItems, InventoryType::StorageItems, "", "SwapStorage 3 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    requests.sent.clear();
    // Four pieces rather than one, so that a move which sent a single piece, or asked for the
    // amount, would not match the expected text.
    UICharacterItem* card =
        Card(*c.dragged, 4,
             c.source == Source::StorageItems ? InventoryType::StorageItems : InventoryType::NonEquipItems, true);
    UICharacterItemDragHandler* drag = Drag(card, c.source);
    Engine::GameObject* go = Target("Slot");
    auto* slot = go->AddComponent<UICharacterItem>();
    // The slot is filled at index 7, away from the dragged card's 3, so the two ends of a swap can
    // be told apart in "Swap 3 7".
    slot->Setup(UICharacterItemData(CharacterItem::Create(*ore, 1, 1), c.targetType), &data, 7);
    if (!c.slotPosition.empty()) slot->SetupAsEquipSlot(c.slotPosition, 2);
    ItemDropTarget* target = go->AddComponent<UICharacterItemDropHandler>();
    world.Step(1.0f / 60);  // the target takes its card when it starts
    Drop(*target, *drag);
    EXPECT_EQ(requests.sent, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
  }
  // On itself: nothing, and the drag is left for its own end-of-drag rule.
  requests.sent.clear();
  UICharacterItem* card = Card(*ore, 4, InventoryType::NonEquipItems, true);
  // Card() adds no rectangle, so the card gets one here. The drop at (0, 0) then counts as inside,
  // and what stops it is that target and dragged card are the same.
  card->GetGameObject().AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 100});
  UICharacterItemDragHandler* drag = Drag(card, Source::NonEquipItems);
  auto* self = card->GetGameObject().AddComponent<UICharacterItemDropHandler>();
  world.Step(1.0f / 60);
  Drop(*self, *drag);
  EXPECT_TRUE(requests.sent.empty());
  EXPECT_FALSE(drag->isDropped);
}

// The buttons a card offers by its kind, and the context buttons while windows are open.
TEST_F(ItemCardTest, ButtonsFollowTheCardKindAndTheGameSwitches) {
  struct Case {
    const char* name;
    const BaseItem* item;
    InventoryType type;
    bool allowed;  // refine, dismantle and repair anywhere
    // The expected names must stand in the order of the names list below, because the result is
    // gathered in that order and compared as a whole.
    std::vector<std::string> on;
  };
  // No window is open in this test, so Sell, Offer and MoveToStorage appear in no row. The worn
  // helmet shows neither Dismantle nor Drop, even with every switch on.
  const std::vector<Case> cases = {
      {"bag sword, all allowed",
       sword.get(),
       InventoryType::NonEquipItems,
       true,
       {"Equip", "Refine", "Dismantle", "Repair", "SocketEnhance", "Drop"}},
      {"bag sword, none allowed", sword.get(), InventoryType::NonEquipItems, false, {"Equip", "SocketEnhance", "Drop"}},
      {"worn helmet", helmet.get(), InventoryType::EquipItems, true, {"UnEquip", "Refine", "Repair", "SocketEnhance"}},
      {"potion", potion.get(), InventoryType::NonEquipItems, false, {"Use", "Drop"}},
      {"ore, which the default dismantle filter leaves out", ore.get(), InventoryType::NonEquipItems, true, {"Drop"}},
      {"storage ore", ore.get(), InventoryType::StorageItems, true, {"MoveFromStorage"}},
  };
  // This list and the list of button fields below are matched by position. A button added to one
  // has to be added at the same place in the other, or the results carry the wrong names.
  const std::vector<std::string> names = {"Equip",           "UnEquip",       "Use",  "Refine", "Dismantle",
                                          "Repair",          "SocketEnhance", "Sell", "Offer",  "MoveToStorage",
                                          "MoveFromStorage", "Drop"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gameInstance->canRefineItemByPlayer = gameInstance->canDismantleItemByPlayer = gameInstance->canRepairItemByPlayer =
        c.allowed;
    Engine::GameObject* go = Child("Card");
    auto* card = go->AddComponent<UICharacterItem>();
    auto* activator = go->AddComponent<ButtonsActivatorForUICharacterItem>();
    // Pointers to the activator's fields are kept, not copies, so that the next loop can fill the
    // fields themselves.
    std::vector<Engine::Ref<Engine::Button>*> buttons = {&activator->buttonEquip,
                                                         &activator->buttonUnEquip,
                                                         &activator->buttonUse,
                                                         &activator->buttonRefine,
                                                         &activator->buttonDismantle,
                                                         &activator->buttonRepair,
                                                         &activator->buttonSocketEnhance,
                                                         &activator->buttonSell,
                                                         &activator->buttonOffer,
                                                         &activator->buttonMoveToStorage,
                                                         &activator->buttonMoveFromStorage,
                                                         &activator->buttonDrop};
    for (size_t i = 0; i < buttons.size(); ++i) *buttons[i] = Child(names[i], go)->AddComponent<Engine::Button>();
    world.Step(1.0f / 60);
    // No frame runs between this call and the reading of the buttons, so the activator has to
    // update them within Setup itself.
    card->Setup(UICharacterItemData(CharacterItem::Create(*c.item, 1, 1), c.type), &data, 0);
    std::vector<std::string> on;
    for (size_t i = 0; i < buttons.size(); ++i)
      if ((*buttons[i])->GetGameObject().ActiveSelf()) on.push_back(names[i]);
    EXPECT_EQ(on, c.on);
  }
}

// The buttons a card shows while windows of the gameplay root are open beside it: a window adds
// its own button to a card of the owner's bag, and a card of the storage or of someone else enters
// no window's context at all. The buttons are found by their names, as the shipped card has them.
TEST_F(ItemCardTest, ButtonsFollowTheWindowsOpenBesideTheCardAndAStorageCardEntersNone) {
  // With the switches off, a Refine button can come only from the open refine window.
  gameInstance->canRefineItemByPlayer = gameInstance->canDismantleItemByPlayer = gameInstance->canRepairItemByPlayer =
      false;
  TempFolder preferences;  // the gameplay root reads them: never from the home folder
  world.Service<Engine::StorageService>().SetRoot(preferences.Path());
  Engine::GameObject* root = Child("GamePlayUi");
  // The root stays inactive while it is being built, so that its components come alive with the
  // whole tree in place. The preferences folder is set earlier still, before anything here can
  // read it.
  root->SetActive(false);
  for (const char* name : {"RefineItem", "PlayerStorageItems"}) Child(name, root)->AddComponent<UiPanelBase>();
  auto* npc = Child("NpcDialog", root)->AddComponent<UINpcDialog>();
  root->AddComponent<GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi>();
  root->SetActive(true);
  // All windows are closed after the root has started, so each case begins with none open and
  // opens just the one it names.
  for (Engine::Transform* window : root->GetTransform().Children()) window->GetGameObject().SetActive(false);
  // The dialog data is handed over by address, so it is declared outside the loop and lives
  // through all the cases.
  NpcDialog shop;
  shop.type = NpcDialogType::Shop;

  struct Case {
    const char* name;
    const BaseItem* item;
    InventoryType type;
    bool owning;
    const char* window;  // the window open beside the card, none for null
    std::vector<std::string> on;
  };
  const auto Bag = InventoryType::NonEquipItems;
  // The owner and the place matter as much as the window. At the shop, ore from the bag gains
  // Sell, ore from the storage keeps only MoveFromStorage, and someone else's ore keeps only Drop.
  // The refiner adds Refine to the sword but not to the ore.
  const std::vector<Case> cases = {
      {"bag ore alone", ore.get(), Bag, true, nullptr, {"Drop"}},
      {"bag ore at the shop", ore.get(), Bag, true, "NpcDialog", {"Sell", "Drop"}},
      {"bag ore by a storage", ore.get(), Bag, true, "PlayerStorageItems", {"MoveToStorage", "Drop"}},
      {"bag sword at the refiner", sword.get(), Bag, true, "RefineItem", {"Equip", "Refine", "SocketEnhance", "Drop"}},
      {"bag ore at the refiner", ore.get(), Bag, true, "RefineItem", {"Drop"}},
      {"storage ore by a storage",
       ore.get(),
       InventoryType::StorageItems,
       true,
       "PlayerStorageItems",
       {"MoveFromStorage"}},
      {"storage ore at the shop", ore.get(), InventoryType::StorageItems, true, "NpcDialog", {"MoveFromStorage"}},
      {"someone else's ore at the shop", ore.get(), Bag, false, "NpcDialog", {"Drop"}},
  };
  const std::vector<std::string> names = {"Equip",           "UnEquip",       "Use",  "Refine", "Dismantle",
                                          "Repair",          "SocketEnhance", "Sell", "Offer",  "MoveToStorage",
                                          "MoveFromStorage", "Drop"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::GameObject* go = Child("Card");
    // The activator's fields are not assigned in this test; it has to find the buttons by name.
    // The card therefore stays inactive until all of them exist.
    go->SetActive(false);
    auto* card = go->AddComponent<UICharacterItem>();
    go->AddComponent<ButtonsActivatorForUICharacterItem>();
    Engine::GameObject* buttons = Child("Buttons", go);
    for (const std::string& name : names) Child(name, buttons)->AddComponent<Engine::Button>();
    go->SetActive(true);
    world.Step(1.0f / 60);
    if (c.window) {
      Engine::GameObject* window = NamedChildren::Find(*root, c.window);
      window->SetActive(true);
      // The name is compared as a std::string, since two char pointers would be compared by
      // address. The cast picks the SetData that takes a BaseNpcDialog.
      if (c.window == std::string("NpcDialog")) npc->SetData(static_cast<const BaseNpcDialog*>(&shop));
    }
    controller.record = &data;
    card->Setup(UICharacterItemData(CharacterItem::Create(*c.item, 1, 1), c.type), c.owning ? &data : nullptr, 0);
    // 0.6 seconds at 60 frames a second are 36 frames. A single frame would not be sure to reach
    // the periodic redraw.
    world.StepSeconds(0.6f, 1.0f / 60);  // the card's periodic redraw reads the open windows
    std::vector<std::string> on;
    for (const std::string& name : names)
      if (NamedChildren::Find(*buttons, name)->ActiveSelf()) on.push_back(name);
    EXPECT_EQ(on, c.on);
    // The window is closed and the card destroyed before the next case, so neither can add to its
    // result.
    if (c.window) NamedChildren::Find(*root, c.window)->SetActive(false);
    world.Destroy(go);
    world.Step(1.0f / 60);
  }
}

// Which of the owner's items the inventory lists, by the window's category and item types; the
// pooled rows of other categories are hidden, not left showing an old item.
TEST_F(ItemCardTest, TheInventoryListsOnlyItsCategoryAndItemTypes) {
  // Only the sword and the ore get a category. The potion and the helmet keep their default, which
  // the cases below find under None.
  sword->filterCategory = FilterCategory::Weapon;
  ore->filterCategory = FilterCategory::Material;
  data.nonEquipItems.Clear();
  for (const BaseItem* item : std::vector<const BaseItem*>{sword.get(), ore.get(), potion.get(), helmet.get()})
    data.nonEquipItems.Add(CharacterItem::Create(*item, 1, 1));
  Engine::GameObject* window = Child("Inventory");
  Engine::GameObject* container = Child("Container", window);
  // The template row stands outside the container and is inactive, so it is never counted among
  // the listed rows.
  Engine::GameObject* row = Child("Row");
  auto* prefab = row->AddComponent<UICharacterItem>();
  row->SetActive(false);
  auto* inventory = window->AddComponent<UINonEquipItems>();
  inventory->uiCharacterItemPrefab = prefab;

  struct Case {
    FilterCategory category;
    std::vector<ItemType> types;
    std::vector<std::string> shown;
  };
  // None is a category of its own and not a wildcard: it lists the potion and the helmet but not
  // the sword or the ore. An empty type list sets no limit. Both filters must agree, so Weapon
  // with the type Potion shows nothing. Rows keep the order of the owner's list, whatever the
  // order of the types.
  const std::vector<Case> cases = {
      {FilterCategory::None, {}, {"Potion", "Helmet"}},
      {FilterCategory::Weapon, {}, {"Sword"}},
      {FilterCategory::Material, {}, {"Ore"}},
      {FilterCategory::None, {ItemType::Potion}, {"Potion"}},
      {FilterCategory::None, {ItemType::Armor, ItemType::Potion}, {"Potion", "Helmet"}},
      {FilterCategory::Weapon, {ItemType::Potion}, {}},
      {FilterCategory::None, {}, {"Potion", "Helmet"}},  // back again after the others
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "category " << static_cast<int>(c.category) << ", " << c.types.size()
                                    << " types");
    inventory->filterCategory = c.category;
    inventory->filterItemTypes = c.types;
    inventory->UpdateData(&data);
    std::vector<std::string> shown;
    for (Engine::Transform* child : container->GetTransform().Children()) {
      auto* card = child->GetGameObject().GetComponent<UICharacterItem>();
      // Hidden rows stay in the container for reuse and may still hold an old card, so a row
      // counts only while it is active and has an item.
      if (card && child->GetGameObject().ActiveSelf() && card->Item()) shown.push_back(card->Item()->Id());
    }
    EXPECT_EQ(shown, c.shown);
  }
}

// What a card with title, level, stack and durability lines reads, line by line ("-" for a hidden
// line).
std::vector<std::string> Lines(const UICharacterItem& card) {
  std::vector<std::string> lines;
  // All four texts have to be present on the card, as each is dereferenced without a check.
  for (const TextWrapper* text :
       {card.uiTextTitle.Get(), card.uiTextLevel.Get(), card.uiTextStack.Get(), card.uiTextDurability.Get()}) {
    // The const is cast away only to call the getters; nothing on the card is changed.
    auto* self = const_cast<TextWrapper*>(text);
    // A hidden line and a shown but empty one are kept apart: an empty slot reads "" for its title
    // and "-" for the other three lines.
    lines.push_back(self->GetGameObject().ActiveSelf() ? self->Text() : "-");
  }
  return lines;
}

// One card redrawn again and again, as a pooled row is on every rebuild: each line follows what
// its record holds now, whether the record changed in place, another record took the row or the
// language changed.
TEST_F(ItemCardTest, ARedrawnCardShowsWhatItsRecordHoldsNow) {
  NameItemsAndTranslate();
  controller.record = &data;
  Engine::GameObject* go = Child("Card");
  // The labels are created before the card component, which is given no references and has to find
  // them by name.
  for (const char* name : {"Title", "Level", "Stack", "Durability"}) Label(name, go);
  auto* card = go->AddComponent<UICharacterItem>();
  const CharacterItemPtr stack = CharacterItem::Create(*ore, 1, 3);
  const CharacterItemPtr blade = CharacterItem::Create(*sword, 1, 1);
  auto show = [&](const CharacterItemPtr& record) {
    card->Setup(UICharacterItemData(record, InventoryType::NonEquipItems), &data, 0);
  };
  struct Step {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> lines;  // title, level, stack, durability
  };
  // The steps build on each other and cannot be reordered: the amount 7, the stack limit 1 and the
  // single-amount flag all carry over to later steps. The level line counts from zero, so level 1
  // reads "+0" with a plain title, and level 3 reads "+2" with the title "Sword +2".
  const std::vector<Step> steps = {
      {"a stack", [&] { show(stack); }, {"Ore", "-", "3/10", "-"}},
      {"drawn again unchanged", [&] { show(stack); }, {"Ore", "-", "3/10", "-"}},
      {"its amount changed in place",
       [&] {
         // The record is the same object as before, so a card that redrew only for a new record
         // would still read "3/10".
         stack->amount = 7;
         show(stack);
       },
       {"Ore", "-", "7/10", "-"}},
      {"a sword takes the row", [&] { show(blade); }, {"Sword", "+0", "-", "Durability: 100/100"}},
      {"worn in place",
       [&] {
         // 19.6 reads as 20, so the fraction is not simply cut off, which would give 19.
         blade->durability = 19.6f;
         show(blade);
       },
       {"Sword", "+0", "-", "Durability: 20/100"}},
      {"refined in place",
       [&] {
         blade->level = 3;
         show(blade);
       },
       {"Sword +2", "+2", "-", "Durability: 20/100"}},
      {"the stack back", [&] { show(stack); }, {"Ore", "-", "7/10", "-"}},
      {"its definition stacks no more",
       [&] {
         // This changes the shared definition and not the record, which still holds 7 pieces. The
         // line disappears because the limit is now 1.
         ore->maxStack = 1;
         show(stack);
       },
       {"Ore", "-", "-", "-"}},
      {"a card showing single amounts",
       [&] {
         card->showAmountWhenMaxIsOne = true;
         show(stack);
       },
       {"Ore", "-", "7/1", "-"}},
      {"another language",
       [&] {
         // Neither record nor definition changes here, only the lookup. A card that kept its
         // finished title would still read "Ore".
         Engine::TermLookup::Of(world).SetLookup([](std::string_view term) -> std::optional<std::string> {
           if (term == "Ore") return std::string("Erz");
           return std::nullopt;
         });
         show(stack);
       },
       {"Erz", "-", "7/1", "-"}},
      {"an empty slot", [&] { show(nullptr); }, {"", "-", "-", "-"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    EXPECT_EQ(Lines(*card), step.lines);
  }
}

// The rows of the inventory after the owner's list changed: a row taken by another record shows
// that record, a stack changed in place shows its new amount, and the selection follows the
// record it was on.
TEST_F(ItemCardTest, TheInventoryRowsFollowTheListAcrossRebuilds) {
  NameItemsAndTranslate();
  controller.record = &data;
  data.nonEquipItems.Clear();
  const CharacterItemPtr stack = CharacterItem::Create(*ore, 1, 3);
  const CharacterItemPtr blade = CharacterItem::Create(*sword, 1, 1);
  const CharacterItemPtr drink = CharacterItem::Create(*potion, 1, 2);
  for (const CharacterItemPtr& record : {stack, blade, drink}) data.nonEquipItems.Add(record);
  Engine::GameObject* window = Child("Inventory");
  // The window stays closed until the container, the labelled template row and the records are
  // ready, because opening it fills the list at once.
  window->SetActive(false);
  Engine::GameObject* container = Child("Container", window);
  Engine::GameObject* row = Child("Row");
  for (const char* name : {"Title", "Level", "Stack", "Durability"}) Label(name, row);
  auto* prefab = row->AddComponent<UICharacterItem>();
  row->SetActive(false);
  auto* inventory = window->AddComponent<UINonEquipItems>();
  inventory->uiCharacterItemPrefab = prefab;
  window->SetActive(true);  // opening it lists the owner's items
  UICharacterItemSelectionManager* manager = inventory->CacheItemSelectionManager();
  // Index 1 is the sword, the second of three records. It can be selected only because opening the
  // window has already built the rows.
  manager->Get(1)->OnClickSelect();

  struct Step {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> rows;  // each shown row's lines joined by "|"
    std::string selected;           // the selected row's title
  };
  // The steps are cumulative. The sword moves from index 1 to 0 when the ore goes, back to 1 in
  // the swap, and to 2 when the ore is put in front again. A selection kept by index would end on
  // another item, yet each step expects "Sword".
  const std::vector<Step> steps = {
      {"nothing changed", [] {}, {"Ore|-|3/10|-", "Sword|+0|-|Durability: 100/100", "Potion|-|2/10|-"}, "Sword"},
      {"the first record gone",
       [&] { data.nonEquipItems.RemoveAt(0); },
       {"Sword|+0|-|Durability: 100/100", "Potion|-|2/10|-"},
       "Sword"},
      {"a stack changed in place",
       [&] { drink->amount = 9; },
       {"Sword|+0|-|Durability: 100/100", "Potion|-|9/10|-"},
       "Sword"},
      {"the records swapped",
       [&] {
         // Between the two calls the potion stands in the list twice and the sword not at all. The
         // local pointers still hold both records, and the rows are rebuilt only after the second
         // call.
         data.nonEquipItems.Set(0, drink);
         data.nonEquipItems.Set(1, blade);
       },
       {"Potion|-|9/10|-", "Sword|+0|-|Durability: 100/100"},
       "Sword"},
      {"the first record back",
       [&] { data.nonEquipItems.Insert(0, stack); },
       {"Ore|-|3/10|-", "Potion|-|9/10|-", "Sword|+0|-|Durability: 100/100"},
       "Sword"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    inventory->UpdateData(&data);
    std::vector<std::string> rows;
    for (Engine::Transform* child : container->GetTransform().Children()) {
      if (!child->GetGameObject().ActiveSelf()) continue;
      std::string joined;
      // The separator is left out while the joined text is empty, which works because each title
      // here has text.
      for (const std::string& line : Lines(*child->GetGameObject().GetComponent<UICharacterItem>()))
        joined += (joined.empty() ? "" : "|") + line;
      rows.push_back(joined);
    }
    EXPECT_EQ(rows, step.rows);
    UICharacterItem* selected = manager->SelectedUI();
    // Without a selected card the next line would dereference null, so a lost selection ends the
    // test here.
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->uiTextTitle->Text(), step.selected);
  }
}

// The pickup list shows while a drop is within the pick-up distance, with its signal objects on,
// and hides once the last drop has left it.
TEST_F(ItemCardTest, LeavingThePickupRadiusHidesThePickupList) {
  // The distance is set before the manager is switched on, and the detector is expected to have
  // taken it as its radius.
  gameInstance->pickUpItemDistance = 3;
  Engine::GameObject* holder = Child("PickupItemManager");
  holder->SetActive(false);
  Engine::GameObject* listObject = Child("PickupItems", holder);
  Child("Container", listObject);
  Engine::GameObject* row = Child("Row");
  auto* prefab = row->AddComponent<UICharacterItem>();
  row->SetActive(false);
  auto* list = listObject->AddComponent<UIPickupItemList>();
  list->uiCharacterItemPrefab = prefab;
  // The list itself starts hidden, so the manager has to find it below itself even while it is
  // inactive.
  listObject->SetActive(false);
  Engine::GameObject* signal = Child("Signal");
  auto* manager = holder->AddComponent<UIPickupItemManager>();
  manager->signalObjects.push_back(signal);
  holder->SetActive(true);
  ASSERT_EQ(manager->uiList.Get(), list);  // found below the manager
  NearbyEntityDetector* detector = manager->ItemDropEntityDetector();
  ASSERT_NE(detector, nullptr);
  EXPECT_EQ(detector->detectingRadius, 3);

  Engine::GameObject* near = Child("Drop");
  near->AddComponent<ItemDropEntity>();
  Engine::GameObject* other = Child("OtherDrop");
  other->AddComponent<ItemDropEntity>();
  struct Step {
    Engine::GameObject* drop;
    bool enters;
    bool shown;
  };
  // The number of drops in reach runs 1, 2, 1, 0, 1. The third step is the telling one: one drop
  // leaves while the other remains, and the list must stay. The last step shows that the list
  // opens again after it was hidden.
  for (const Step& step : {Step{near, true, true}, Step{other, true, true}, Step{near, false, true},
                           Step{other, false, false}, Step{near, true, true}}) {
    SCOPED_TRACE(step.drop->Name() + (step.enters ? " enters" : " leaves"));
    // Entering and leaving are reported to the detector's lists directly, with no movement or
    // collision. No frame runs before the checks, so the list and the signal have to change within
    // the call.
    if (step.enters) detector->lists.Enter(*step.drop, step.drop, nullptr);
    else detector->lists.Exit(*step.drop, step.drop, nullptr);
    EXPECT_EQ(list->IsVisible(), step.shown);
    EXPECT_EQ(signal->ActiveSelf(), step.shown);
  }
}

}  // namespace
