// The storage and campfire windows over the owning player's record and a stand-in for its
// storage requests: the counters and labels against the storage's limits, the selection kept
// across a change of contents, empty slots, the one close request, and the campfire's burn time
// and switches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../character/CharacterViewsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "entities/building/CampFireEntity.h"
#include "entities/building/StorageEntity.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/storage/IStorageRequests.h"
#include "screens/storage/StorageComponentKinds.h"
#include "screens/storage/UICampfireItems.h"
#include "screens/storage/UIStorageItems.h"
#include "support/RecordingStorageRequests.h"

namespace {

using namespace Varkendel;

class StorageWindowsTest : public CharacterViewsTesting::CharacterViewsTest {
 protected:
  TestSupport::RecordingStorageRequests requests;

  void SetUp() override {
    CharacterViewsTest::SetUp();
    RegisterStorageComponentKinds();
    world.RegisterSingle<IStorageRequests>(&requests);
    controller.record = &data;
    ore->weight = 1.5f;
    sword->weight = 4;
  }
  void TearDown() override {
    world.UnregisterSingle<IStorageRequests>(&requests);
    CharacterViewsTest::TearDown();
  }

  // A window of kind T with its card template, rows' parent, detail card and both limit texts.
  template <class T>
  T* MakeWindow(const std::string& name) {
    Engine::GameObject* go = Child(name);
    Child("Container", go);
    Engine::GameObject* dialog = Child("Dialog", go);
    dialog->AddComponent<UICharacterItem>();
    dialog->SetActive(false);
    Label("Weight", go);
    Label("Slots", go);
    Engine::GameObject* row = Child("Row");
    auto* prefab = row->AddComponent<UICharacterItem>();
    row->SetActive(false);
    go->SetActive(false);
    T* window = go->AddComponent<T>();
    window->uiCharacterItemPrefab = prefab;
    return window;
  }
  static std::vector<UICharacterItem*> Cards(UIStorageItems& window) {
    std::vector<UICharacterItem*> cards;
    for (Engine::Transform* child : window.uiCharacterItemContainer->Children()) {
      auto* card = child->GetGameObject().GetComponent<UICharacterItem>();
      if (card && child->GetGameObject().ActiveSelf()) cards.push_back(card);
    }
    return cards;
  }
  // The storage as the server sends it: the stacks, then empty slots up to `slots` when above 0.
  static std::vector<CharacterItemPtr> Padded(std::vector<CharacterItemPtr> items, int slots) {
    while (static_cast<int>(items.size()) < slots) items.push_back(CharacterItem::CreateEmptySlot());
    return items;
  }
};

// Limits and contents against the cards, the counters and the two labels.
TEST_F(StorageWindowsTest, CountersAndLabelsFollowTheLimits) {
  struct Case {
    const char* name;
    int16_t weightLimit, slotLimit;
    std::vector<CharacterItemPtr> items;
    size_t cards;
    int16_t usedSlots;
    float weight;
    std::string weightText, slotText;
  };
  const std::vector<Case> cases = {
      {"unlimited and empty", 0, 0, {}, 0, 0, 0, "Unlimited weight", "Unlimited slots"},
      {"negative limits are unlimited",
       -1,
       -5,
       {CharacterItem::Create(*ore, 1, 2)},
       1,
       1,
       3,
       "Unlimited weight",
       "Unlimited slots"},
      {"three stacks in twenty slots", 100, 20,
       Padded({CharacterItem::Create(*ore, 1, 10), CharacterItem::Create(*sword, 1, 1),
               CharacterItem::Create(*potion, 1, 3)},
              20),
       20, 3, 19, "Weight: 19.00/100.00", "Slots: 3/20"},
      {"a stack of ten at one and a half",
       50,
       0,
       {CharacterItem::Create(*ore, 1, 10)},
       1,
       1,
       15,
       "Weight: 15.00/50.00",
       "Unlimited slots"},
      {"thousands are grouped with a blank", 1500, 2000, Padded({CharacterItem::Create(*ore, 1, 10)}, 2000), 2000, 1,
       15, "Weight: 15.00/1 500.00", "Slots: 1/2 000"},
      {"only empty slots", 10, 4, Padded({}, 4), 4, 0, 0, "Weight: 0.00/10.00", "Slots: 0/4"},
  };
  auto* window = MakeWindow<UIStorageItems>("Storage");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->Show(StorageType::Player, nullptr, c.weightLimit, c.slotLimit);
    window->UpdateData(c.items, &data);
    EXPECT_EQ(Cards(*window).size(), c.cards);
    EXPECT_EQ(window->UsedSlots(), c.usedSlots);
    EXPECT_FLOAT_EQ(window->TotalWeight(), c.weight);
    EXPECT_EQ(window->uiTextWeightLimit->Text(), c.weightText);
    EXPECT_EQ(window->uiTextSlotLimit->Text(), c.slotText);
    window->Hide();
  }
  // Each hide closed the storage it showed.
  EXPECT_EQ(requests.sent, std::vector<std::string>(cases.size(), "Close"));
}

// The storage closes on the server once: a second hide, or a hide of a window never shown for a
// storage, sends nothing, and the window forgets the storage it showed.
TEST_F(StorageWindowsTest, HidingClosesTheStorageOnce) {
  auto* window = MakeWindow<UIStorageItems>("Storage");
  window->Show(StorageType::Guild, nullptr, 10, 5);
  window->UpdateData(Padded({CharacterItem::Create(*ore, 1, 1)}, 5), &data);
  window->Hide();
  window->Hide();
  EXPECT_EQ(requests.sent, std::vector<std::string>{"Close"});
  EXPECT_EQ(window->GetStorageType(), StorageType::None);
  EXPECT_EQ(window->WeightLimit(), 0);
  EXPECT_EQ(window->SlotLimit(), 0);

  // Shown as a plain panel (no storage open): hiding it sends nothing.
  window->UiPanelBase::Show();
  window->Hide();
  EXPECT_EQ(requests.sent, std::vector<std::string>{"Close"});
}

// The selected record stays selected when the contents change and it is still there (at another
// place); an empty slot's card selects nothing and shows no detail; closing the detail deselects.
TEST_F(StorageWindowsTest, SelectionFollowsTheRecordAndSkipsEmptySlots) {
  auto* window = MakeWindow<UIStorageItems>("Storage");
  const CharacterItemPtr oreStack = CharacterItem::Create(*ore, 1, 4);
  const CharacterItemPtr swordItem = CharacterItem::Create(*sword, 1, 1);
  window->Show(StorageType::Building, nullptr, 0, 3);
  UICharacterItem* detail = window->uiItemDialog.Get();  // the child "Dialog"
  ASSERT_NE(detail, nullptr);
  window->UpdateData({swordItem, oreStack, CharacterItem::CreateEmptySlot()}, &data);
  UICharacterItemSelectionManager* manager = window->CacheItemSelectionManager();

  Cards(*window)[1]->OnClickSelect();
  ASSERT_EQ(manager->SelectedUI(), Cards(*window)[1]);
  EXPECT_TRUE(detail->GetGameObject().ActiveSelf());
  EXPECT_EQ(detail->Item(), ore.get());

  // The server moved the sword out and the ore to the front.
  window->OnStorageItemsChange({oreStack, CharacterItem::CreateEmptySlot(), CharacterItem::CreateEmptySlot()});
  ASSERT_NE(manager->SelectedUI(), nullptr);
  EXPECT_EQ(manager->SelectedUI(), Cards(*window)[0]);
  EXPECT_EQ(detail->Item(), ore.get());
  EXPECT_EQ(detail->IndexOfData(), 0);
  EXPECT_TRUE(detail->GetGameObject().ActiveSelf());

  // The stack left the storage: nothing is selected and the detail is gone.
  window->OnStorageItemsChange({CharacterItem::CreateEmptySlot(), CharacterItem::CreateEmptySlot()});
  EXPECT_EQ(manager->SelectedUI(), nullptr);
  EXPECT_FALSE(detail->GetGameObject().ActiveSelf());

  Cards(*window)[1]->OnClickSelect();
  EXPECT_EQ(manager->SelectedUI(), nullptr);
  EXPECT_FALSE(detail->GetGameObject().ActiveSelf());

  window->OnStorageItemsChange({oreStack});
  Cards(*window)[0]->OnClickSelect();
  ASSERT_TRUE(detail->GetGameObject().ActiveSelf());
  detail->Hide();
  EXPECT_EQ(manager->SelectedUI(), nullptr);
}

TEST_F(StorageWindowsTest, BurnTimeReadsAsHoursMinutesAndSecondsOfTheDay) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0, "00:00:00"},    {59.9f, "00:00:59"}, {61, "00:01:01"},
      {3661, "01:01:01"}, {86399, "23:59:59"}, {90000, "01:00:00"},  // 25 hours: the hours are those of the day
      {-3, "00:00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UICampfireItems::ElapsedText(seconds), text) << seconds;
}

// A campfire's window shows its burn time and switches its objects with the fire; its buttons
// send with the fire's id. A target that is not a campfire, or a campfire destroyed while the
// window is open, leaves the storage part alone working and the buttons send nothing.
TEST_F(StorageWindowsTest, CampfireWindowFollowsTheFireAndOnlyTheFire) {
  auto* window = MakeWindow<UICampfireItems>("Campfire");
  Engine::GameObject* on = Child("Flames", &window->GetGameObject());
  Engine::GameObject* off = Child("Ashes", &window->GetGameObject());
  window->turnOnObjects = {on};
  window->turnOffObjects = {off};
  window->uiTextTurnOnElapsed = Label("Elapsed", &window->GetGameObject());
  auto* fire = Child("CampFire")->AddComponent<CampFireEntity>();
  fire->SetIsTurnOn(true);
  fire->SetTurnOnElapsed(3725);

  window->Show(StorageType::Building, fire, 0, 4);
  window->UpdateData(Padded({CharacterItem::Create(*plank, 1, 2)}, 4), &data);
  ASSERT_EQ(window->CampFire(), fire);
  world.Step(0.02f);
  EXPECT_EQ(window->uiTextTurnOnElapsed->Text(), "01:02:05");
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  fire->SetIsTurnOn(false);
  world.Step(0.02f);
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(off->ActiveSelf());
  window->OnClickTurnOn();
  window->OnClickTurnOff();
  const std::string id = std::to_string(fire->ObjectId());
  EXPECT_EQ(requests.sent, (std::vector<std::string>{"TurnOn " + id, "TurnOff " + id}));
  window->Hide();
  EXPECT_EQ(window->CampFire(), nullptr);

  // A plain storage building as the target.
  requests.sent.clear();
  auto* box = Child("StorageBox")->AddComponent<StorageEntity>();
  window->Show(StorageType::Building, box, 0, 2);
  window->UpdateData(Padded({CharacterItem::Create(*ore, 1, 3)}, 2), &data);
  world.Step(0.02f);
  EXPECT_EQ(window->CampFire(), nullptr);
  EXPECT_EQ(window->UsedSlots(), 1);
  EXPECT_EQ(window->uiTextSlotLimit->Text(), "Slots: 1/2");
  EXPECT_EQ(window->uiTextTurnOnElapsed->Text(), "01:02:05");  // left as it was
  window->OnClickTurnOn();
  window->OnClickTurnOff();
  EXPECT_TRUE(requests.sent.empty());
  window->Hide();

  // The fire burns down to nothing while its window is open.
  requests.sent.clear();
  window->Show(StorageType::Building, fire, 0, 4);
  world.DestroyImmediate(&fire->GetGameObject());
  world.Step(0.02f);
  window->OnClickTurnOn();
  EXPECT_TRUE(requests.sent.empty());
  window->Hide();
  EXPECT_EQ(requests.sent, std::vector<std::string>{"Close"});
}

}  // namespace
