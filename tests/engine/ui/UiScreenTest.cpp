/*
 * Plays a user at a small shop screen: a driver clicks, types and drags by object path, and the
 * tests compare what the listeners and drag handlers wrote down with what should have happened.
 * The fixture builds the screen anew for each test, and its callbacks append to string lists, so
 * the order of events can be checked too. Some tests send bare pointer positions to the world's
 * EventSystem instead. Positions given below assume a 1920 x 1080 screen, with Window centred at
 * (960, 540).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

namespace Engine {
namespace {
using UiTest::Element;

// A small shop screen built in code: a buy button with a status line, a PIN field, an item
// that drags onto a slot, and a locked panel over a button.
class ShopScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* root = UiTest::RootCanvas(world, "Shop");
    GameObject* window = Element(world, "Window", root, {0, 0}, {800, 600});
    window->AddComponent<CanvasGroup>();

    GameObject* status = Element(world, "Status", window, {0, 250}, {400, 40});
    statusText = status->AddComponent<Text>();
    statusText->text = "Ready";

    GameObject* buy = Element(world, "Buy", window, {-300, 200}, {120, 40});
    buy->AddComponent<Image>();
    buyButton = buy->AddComponent<Button>();
    buyButton->onClick.Add([this] { clicks.push_back("charge"); });
    buyButton->onClick.Add([this] {
      clicks.push_back("report");
      statusText->text = "<color=#00FF00>Bought</color>";
    });

    GameObject* pin = Element(world, "Pin", window, {0, 100}, {200, 40});
    pin->AddComponent<Image>();
    pinField = pin->AddComponent<InputField>();
    GameObject* pinLabel = Element(world, "Text", pin, {0, 0}, {200, 40});
    auto* label = pinLabel->AddComponent<Text>();
    // The label covers the whole field; with its target flag off the pointer meets Pin's own Image
    // instead.
    label->raycastTarget = false;
    pinField->textComponent = label;
    pinField->SetContentType(InputContentType::Pin);
    pinField->SetCharacterLimit(4);
    pinField->onValueChanged.Add([this](const std::string& t) { pinChanges.push_back(t); });
    pinField->onEndEdit.Add([this](const std::string& t) { pinEnded.push_back(t); });

    GameObject* item = Element(world, "Item", window, {-300, -100}, {80, 80});
    item->AddComponent<Image>();
    // DragItem and DropSlot write through this pointer without a null check, so it has to be set
    // before a drag starts.
    item->AddComponent<UiTest::DragItem>()->journal = &journal;

    GameObject* slot = Element(world, "Slot", window, {300, -100}, {100, 100});
    slot->AddComponent<Image>();
    GameObject* done = Element(world, "Done", window, {300, -200}, {100, 30});
    done->AddComponent<Text>()->text = "Equipped";
    done->SetActive(false);
    auto* drop = slot->AddComponent<UiTest::DropSlot>();
    drop->journal = &journal;
    drop->shown = done;

    GameObject* behind = Element(world, "Behind", window, {300, 200}, {200, 100});
    behind->AddComponent<Image>();
    behind->AddComponent<Button>()->onClick.Add([this] { clicks.push_back("behind"); });
    // Same centre and size as Behind but added after it, which puts Sell on top: a click at (1260,
    // 740) meets Sell first, and Behind only if the group lets the pointer through.
    GameObject* locked = Element(world, "Locked", window, {300, 200}, {200, 100});
    lockedGroup = locked->AddComponent<CanvasGroup>();
    lockedGroup->interactable = false;
    GameObject* sell = Element(world, "Sell", locked, {0, 0}, {200, 100});
    sell->AddComponent<Image>();
    sell->AddComponent<Button>()->onClick.Add([this] { clicks.push_back("sell"); });
    world.Step(1.0f / 60);
  }

  // Has to stay above ui: members are built in declaration order, and the driver is built from the
  // world.
  World world;
  UiDriver ui{world};
  Text* statusText = nullptr;
  Button* buyButton = nullptr;
  InputField* pinField = nullptr;
  CanvasGroup* lockedGroup = nullptr;
  std::vector<std::string> clicks, pinChanges, pinEnded, journal;
};

TEST_F(ShopScreen, ClickRunsListenersInOrderAndTheTextKeepsItsTags) {
  EXPECT_TRUE(ui.Click("Shop/Window/Buy"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"charge", "report"}));
  EXPECT_EQ(ui.ReadText("Shop/Window/Status"), "Bought");
  EXPECT_EQ(ui.ReadRichText("Shop/Window/Status"), "<color=#00FF00>Bought</color>");
}

TEST_F(ShopScreen, ANonInteractableButtonOrGroupTakesNoClick) {
  buyButton->interactable = false;
  // Click answers whether the pointer reached the object, not whether the object acted on it, so
  // it is true here while clicks stays empty.
  EXPECT_TRUE(ui.Click("Shop/Window/Buy"));
  EXPECT_FALSE(ui.IsInteractable("Shop/Window/Buy"));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ShopScreen, LockedGroupSwallowsTheClickAndShieldsWhatIsBehind) {
  EXPECT_TRUE(ui.Click("Shop/Window/Locked/Sell"));  // the pointer reached it...
  EXPECT_FALSE(ui.IsInteractable("Shop/Window/Locked/Sell"));
  EXPECT_TRUE(clicks.empty());  // ...but neither it nor the button behind reacted

  lockedGroup->interactable = true;
  ui.Click("Shop/Window/Locked/Sell");
  EXPECT_EQ(clicks, (std::vector<std::string>{"sell"}));

  // A group that lets the pointer through reveals the button behind.
  lockedGroup->blocksRaycasts = false;
  // False because the pointer, aimed at Sell's centre, lands on Behind; Behind does take the
  // click, so the list grows.
  EXPECT_FALSE(ui.Click("Shop/Window/Locked/Sell"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"sell", "behind"}));
}

TEST_F(ShopScreen, PinFieldRefusesNonDigitsKeepsTheLimitAndMasks) {
  // Of the eight characters, a, - and the space are refused and the 5 comes after the limit of 4
  // is reached, so 1, 2, 3 and 4 go in and Type returns 4.
  EXPECT_EQ(ui.Type("Shop/Window/Pin", "12a-3 45"), 4);
  EXPECT_EQ(ui.InputText("Shop/Window/Pin"), "1234");
  EXPECT_EQ(ui.ReadText("Shop/Window/Pin"), "****");
  EXPECT_EQ(ui.ReadText("Shop/Window/Pin/Text"), "****");
  EXPECT_EQ(pinChanges, (std::vector<std::string>{"1", "12", "123", "1234"}));
  EXPECT_TRUE(pinField->IsFocused());

  ui.PressKey(KeyCode::Backspace);
  EXPECT_EQ(ui.InputText("Shop/Window/Pin"), "123");
  ui.PressKey(KeyCode::Return);  // ends the edit
  EXPECT_FALSE(pinField->IsFocused());
  EXPECT_EQ(pinEnded, (std::vector<std::string>{"123"}));

  // Set from code: checked the same way, and value-changed is raised.
  pinChanges.clear();
  // x and - are dropped, and the whole assignment raises one event, not one for each digit.
  pinField->SetText("9x87-6");
  EXPECT_EQ(pinField->GetText(), "9876");
  EXPECT_EQ(pinChanges, (std::vector<std::string>{"9876"}));
  pinField->SetText("9876");  // no change, no event
  EXPECT_EQ(pinChanges.size(), 1u);
}

// DropSlot::OnDrop sets isDropped on the item and DragItem::OnEndDrag reads it, so the drop has to
// be delivered first; in the other order the item would note end:nothing.
TEST_F(ShopScreen, DragOntoTheSlotDropsBeforeTheDragEnds) {
  EXPECT_FALSE(ui.IsActive("Shop/Window/Done"));
  ui.DragOnto("Shop/Window/Item", "Shop/Window/Slot");
  // Begin, at least one drag, drop and end; it also keeps the size() - 2 index below in range.
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(journal.front(), "begin");
  EXPECT_EQ(journal[journal.size() - 2], "drop:Item");
  EXPECT_EQ(journal.back(), "end:dropped");
  EXPECT_TRUE(ui.IsActive("Shop/Window/Done"));
  EXPECT_EQ(ui.ReadText("Shop/Window/Done"), "Equipped");
}

TEST_F(ShopScreen, DragOntoNothingEndsWithoutADrop) {
  // (5, 5) is near the bottom left corner of the screen, outside Window, whose area begins at
  // (560, 240).
  ui.DragTo("Shop/Window/Item", {5, 5});
  EXPECT_EQ(journal.front(), "begin");
  EXPECT_EQ(journal.back(), "end:nothing");
  // rfind from position 0 matches only at the start, so this looks for drop: entries and would
  // pass over the word inside end:dropped.
  for (const auto& j : journal) EXPECT_EQ(j.rfind("drop", 0), std::string::npos);
  EXPECT_FALSE(ui.IsActive("Shop/Window/Done"));
}

TEST_F(ShopScreen, SmallPointerMovesStayAClick) {
  EventSystem& es = EventSystem::Of(world);
  const Vector2 c = ui.CenterOf("Shop/Window/Buy");
  es.PointerDown(c);
  es.PointerMove(c + Vector2{3, 2});  // under the drag threshold
  es.PointerUp(c + Vector2{3, 2});
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ShopScreen, PointerOverUiAndSelection) {
  EventSystem& es = EventSystem::Of(world);
  EXPECT_TRUE(es.IsPointerOverGameObject(ui.CenterOf("Shop/Window/Buy")));
  EXPECT_FALSE(es.IsPointerOverGameObject({2000, 2000}));
  // The window itself has no graphic: empty space there is not over UI.
  EXPECT_FALSE(es.IsPointerOverGameObject(ui.CenterOf("Shop/Window") + Vector2{0, -20}));

  ui.Click("Shop/Window/Buy");
  EXPECT_EQ(es.CurrentSelectedGameObject(), &ui.Find("Shop/Window/Buy"));
  ui.Click("Shop/Window/Pin");  // selecting the field focuses it
  EXPECT_EQ(es.CurrentSelectedGameObject(), &ui.Find("Shop/Window/Pin"));
  EXPECT_TRUE(pinField->IsFocused());
  ui.ClickAt({5, 5});  // empty space clears the selection and ends the edit
  EXPECT_EQ(es.CurrentSelectedGameObject(), nullptr);
  EXPECT_FALSE(pinField->IsFocused());
  EXPECT_EQ(pinEnded.size(), 1u);
}

TEST_F(ShopScreen, ClosedCanvasTakesNoPointer) {
  // Only the Canvas component is switched off, not its object, so paths and centres still resolve.
  ui.Find("Shop").GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_FALSE(ui.Click("Shop/Window/Buy"));
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(EventSystem::Of(world).IsPointerOverGameObject(ui.CenterOf("Shop/Window/Buy")));
}

TEST_F(ShopScreen, HigherSortingOrderCoversTheScreen) {
  // Cover spans the whole screen at order 10, above the Shop canvas at 0; at -1 it falls behind,
  // and Buy takes the click and runs its two listeners.
  GameObject* overlay = UiTest::RootCanvas(world, "Overlay", 10);
  GameObject* cover = Element(world, "Cover", overlay, {0, 0}, {1920, 1080});
  cover->AddComponent<Image>();
  EXPECT_FALSE(ui.Click("Shop/Window/Buy"));
  EXPECT_TRUE(clicks.empty());
  overlay->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_TRUE(ui.Click("Shop/Window/Buy"));
  EXPECT_EQ(clicks.size(), 2u);
}

TEST(UiDriver, UnknownPathIsAFault) {
  World world;
  UiDriver ui{world};
  // Find throws for a path that leads nowhere, so a mistyped path fails a test at once; TryFind
  // suits a caller for whom absence is a valid answer.
  EXPECT_THROW(ui.Find("Nowhere/Button"), std::runtime_error);
  EXPECT_EQ(ui.TryFind("Nowhere"), nullptr);
}

}  // namespace
}  // namespace Engine
