/*
 * Checks the inventory rules: adding, removing, refusing and finding item stacks, in a bag with or
 * without a slot limit. Many tests work on a bare list written as numbers, run one rule with
 * explicit limits and turn the list back into numbers to compare. The others go through the
 * character record, where the limits come from the game mode and the class, so SetLimitSlots has
 * to run before the rule under test. Adding follows a fixed order: ask whether the items would
 * overwhelm the bag, increase, then reshape the empty slots.
 */
#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "records/character/rules/RulesTestFixture.h"

namespace RulesTesting {
namespace {

using Inv = CharacterInventoryExtension;

class InventoryTest : public CharacterRulesTest {
 protected:
  // A list written as amounts of ore: 0 is an empty slot, a negative number a rock stack.
  PlainList<CharacterItemPtr> List(const std::vector<int>& amounts) {
    PlainList<CharacterItemPtr> list;
    for (int a : amounts) {
      if (a == 0) list.Add(CharacterItem::CreateEmptySlot());
      else
        list.Add(CharacterItem::Create(a > 0 ? *static_cast<BaseItem*>(ore.get()) : *rock, 1,
                                       static_cast<int16_t>(a > 0 ? a : -a)));
    }
    return list;
  }
  // The reverse of List: an item heavier than 1 is taken for rock and written as a negative
  // amount. Another heavy item in a list would look like rock as well.
  static std::vector<int> Shape(const IList<CharacterItemPtr>& list) {
    std::vector<int> out;
    for (const CharacterItemPtr& item : list) {
      if (CharacterRelatesDataExtension::IsEmptySlot(item)) out.push_back(0);
      else out.push_back(item->GetItem()->GetWeight() > 1 ? -item->amount : item->amount);
    }
    return out;
  }
  void SetLimitSlots(bool on, float slotLimit) {
    gameInstance->inventorySystem = on ? InventorySystem::LimitSlots : InventorySystem::Simple;
    warrior->stats.baseStats.slotLimit = slotLimit;
    // The mode and the class are changed outside the record, so a setter of `data` follows to have
    // sums cached under the old limit made again.
    data.SetLevel(1);
  }
  // The pattern of a server handler giving items to the character.
  GameMessage::Type Give(const BaseItem& item, int16_t amount) {
    // This test has to come first: IncreaseItems on a list knows no limit and appends whatever
    // does not fit, so a later refusal would leave the items in the bag.
    if (Inv::IncreasingItemsWillOverwhelming(data, item.DataId(), amount)) return GameMessage::Type::CannotCarryAnymore;
    Inv::IncreaseItems(data, *CharacterItem::Create(item, 1, amount));
    // Runs after the increase, so that the bag is brought back to the shape its mode asks for.
    Inv::FillEmptySlots(data, true);
    return GameMessage::Type::None;
  }
};

struct FillCase {
  std::string name;
  bool limit;
  int16_t slotLimit;
  std::vector<int> before;
  std::vector<int> after;
};

// With a limit, empty slots between stacks keep their place as long as the list is not too long:
// eight slots are padded to ten at the end. Six stacks and one empty slot under a limit of 5 lose
// the empty slot only, so the list stays at six.
TEST_F(InventoryTest, FillEmptySlotsShapesTheList) {
  const FillCase cases[] = {
      {"limited pads to the limit", true, 10, {3, 0, 0, 0, 4, 0, 0, 7}, {3, 0, 0, 0, 4, 0, 0, 7, 0, 0}},
      {"limited never removes occupied slots", true, 5, {1, 2, 3, 4, 5, 0, 6}, {1, 2, 3, 4, 5, 6}},
      {"limited trims trailing empties", true, 3, {1, 0, 0, 0, 0}, {1, 0, 0}},
      {"unlimited removes every empty slot", false, 10, {0, 1, 0, 2, 0, 0, 3, 0}, {1, 2, 3}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlainList<CharacterItemPtr> list = List(c.before);
    Inv::FillEmptySlots(list, c.limit, c.slotLimit);
    EXPECT_EQ(Shape(list), c.after);
  }
}

struct IncreaseCase {
  std::string name;
  std::vector<int> before;
  int16_t adding;
  std::vector<int> after;
};

// Existing stacks go before empty slots, even when the empty slot has the lower index. Ore stacks
// hold 20, so adding 10 to {0, 15, 18} puts 5 in slot 1 and 2 in slot 2, and the last 3 land in
// slot 0.
TEST_F(InventoryTest, IncreaseItemsStacksAcrossStacksThenEmptySlotsThenAppends) {
  const IncreaseCase cases[] = {
      {"tops up both stacks, rest into the first empty slot", {0, 15, 18}, 10, {3, 20, 20}},
      {"no stack: empty slots in order, then appended", {0, -1, 0}, 50, {20, -1, 20, 10}},
      {"fits in the first stack", {5, 5}, 10, {15, 5}},
      {"a full stack is left and the rest appended", {20}, 25, {20, 20, 5}},
      {"unlimited list: appended", {}, 45, {20, 20, 5}},
  };
  for (const IncreaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlainList<CharacterItemPtr> list = List(c.before);
    EXPECT_TRUE(Inv::IncreaseItems(list, *CharacterItem::Create(*ore, 1, c.adding)));
    EXPECT_EQ(Shape(list), c.after);
  }
}

TEST_F(InventoryTest, StackSumsNeverWrapAt16Bits) {
  PlainList<CharacterItemPtr> list;
  list.Add(CharacterItem::Create(*sand, 1, 32000));
  // 64000 in total: the first stack is filled to 32767 and the remaining 31233 are appended as a
  // second stack.
  EXPECT_TRUE(Inv::IncreaseItems(list, *CharacterItem::Create(*sand, 1, 32000)));
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.At(0)->amount, 32767);
  EXPECT_EQ(list.At(1)->amount, 31233);
  // The second stack has room for 32767 - 31233 = 1534, so 31233 of the new sand need one more
  // slot. A limit of 3 allows that, a limit of 2 does not.
  EXPECT_FALSE(Inv::IncreasingItemsWillOverwhelming(list, sand->DataId(), 32767, false, 0, 0, true, 3));
  EXPECT_TRUE(Inv::IncreasingItemsWillOverwhelming(list, sand->DataId(), 32767, false, 0, 0, true, 2));
}

TEST_F(InventoryTest, NothingToAddIsRefused) {
  PlainList<CharacterItemPtr> list;
  // Both the empty item and an amount of 0 return false and leave no slot behind in the list.
  EXPECT_FALSE(Inv::IncreaseItems(list, CharacterItem::Empty()));
  EXPECT_FALSE(Inv::IncreaseItems(list, *CharacterItem::Create(*ore, 1, 0)));
  EXPECT_EQ(list.Count(), 0u);
}

struct OverwhelmCase {
  std::string name;
  bool limitSlot;
  int16_t slotLimit;
  float weightLimit;
  float totalWeight;
  std::vector<int> list;
  int32_t adding;
  bool overwhelmed;
};

TEST_F(InventoryTest, OverwhelmingTests) {
  // The parentheses matter: they make ten elements of -1, while braces would make the two elements
  // 10 and -1.
  const std::vector<int> tenRocks(10, -1);
  std::vector<int> nineRocksAnd19 = std::vector<int>(9, -1);
  nineRocksAnd19.push_back(19);
  const OverwhelmCase cases[] = {
      {"over the weight limit", false, 0, 100, 100.5f, {}, 1, true},
      {"0.1 under the limit, whatever comes", false, 0, 100, 99.9f, {}, 20, false},
      {"unlimited slots", false, 0, 100, 0, tenRocks, 500, false},
      {"limit 10, ten other stacks", true, 10, 100, 0, tenRocks, 1, true},
      {"stack 19 of 20, adding 1", true, 10, 100, 0, nineRocksAnd19, 1, false},
      {"stack 19 of 20, adding 2", true, 10, 100, 0, nineRocksAnd19, 2, true},
      {"empty slot takes a full stack", true, 3, 100, 0, {-1, 0}, 20, false},
      {"two new stacks need two slots", true, 3, 100, 0, {-1, 0}, 21, false},
      {"three new stacks do not fit", true, 3, 100, 0, {-1, 0}, 41, true},
      {"nothing to add", true, 0, 100, 0, tenRocks, 0, false},
  };
  for (const OverwhelmCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlainList<CharacterItemPtr> list = List(c.list);
    // The weight test looks at what is carried already and not at what comes: 99.9 of 100 accepts
    // 20 more, 100.5 refuses even one. For slots, {-1, 0} under a limit of 3 offers the empty slot
    // and one yet to be appended, 2 x 20 = 40 ore, so 21 fit and 41 do not.
    EXPECT_EQ(Inv::IncreasingItemsWillOverwhelming(list, ore->DataId(), c.adding, true, c.weightLimit, c.totalWeight,
                                                   c.limitSlot, c.slotLimit),
              c.overwhelmed);
  }
  PlainList<CharacterItemPtr> list;
  // An unknown id is never overwhelming, although the weight of 1 is over the limit of 0 and no
  // slot is allowed.
  EXPECT_FALSE(Inv::IncreasingItemsWillOverwhelming(list, 424242, 5, true, 0, 1, true, 0));  // no such item
}

TEST_F(InventoryTest, HandlersRefuseWithCannotCarryAnymore) {
  SetLimitSlots(true, 2);
  EXPECT_EQ(Give(*ore, 30), GameMessage::Type::None);
  EXPECT_EQ(Shape(data.nonEquipItems), (std::vector<int>{20, 10}));
  // The second stack has room for 10, so 15 are refused as a whole and nothing is added in part;
  // the 10 of the next call fit exactly.
  EXPECT_EQ(Give(*ore, 15), GameMessage::Type::CannotCarryAnymore);
  EXPECT_EQ(Give(*ore, 10), GameMessage::Type::None);
  // Pins the number behind the name, so inserting or reordering message types before it fails
  // here.
  EXPECT_EQ(static_cast<int>(GameMessage::Type::CannotCarryAnymore), 7);

  // Over the weight limit (100) nothing more is taken in.
  SetLimitSlots(false, 0);
  // The 40 ore from above are still carried and weigh 40, so the second rock is tested at 90,
  // still under the limit.
  EXPECT_EQ(Give(*rock, 1), GameMessage::Type::None);
  EXPECT_EQ(Give(*rock, 1), GameMessage::Type::None);  // 40 + 50 + 50 crosses the limit: accepted
  EXPECT_EQ(Give(*ore, 1), GameMessage::Type::CannotCarryAnymore);
}

TEST_F(InventoryTest, SequentialTestCountsEarlierEntries) {
  SetLimitSlots(true, 2);
  ItemAmount ores{ore.get(), 20};
  const std::vector<ItemAmount> two{ores, ores};
  const std::vector<ItemAmount> three{ores, ores, ores};
  // Each entry of 20 would fit the empty bag alone. Two fill both slots, and the third is refused
  // only because the earlier ones are counted.
  EXPECT_FALSE(Inv::IncreasingItemsWillOverwhelming(data, &two));
  EXPECT_TRUE(Inv::IncreasingItemsWillOverwhelming(data, &three));
  EXPECT_EQ(data.nonEquipItems.Count(), 0u);  // the test works on a copy
  // A null list means nothing to add; the cast gives the bare null pointer the type of the list
  // parameter.
  EXPECT_FALSE(Inv::IncreasingItemsWillOverwhelming(data, static_cast<const std::vector<ItemAmount>*>(nullptr)));
}

// The pairs in `taken` are slot index and amount, in the order in which the stacks were drained.
struct DecreaseCase {
  std::string name;
  bool limit;
  std::vector<int> before;
  int32_t amount;
  bool ok;
  Inv::DecreasedSlots taken;
  std::vector<int> after;
};

// For 30 ore, slot 5 gives its 20 and slot 2 gives 10. Going from the highest index down, removing
// an emptied stack does not shift the slots still to be visited. In the unlimited case just that
// stack goes; the slots that were empty before stay. With 40 ore in the list, a request for 50
// fails before anything is taken.
TEST_F(InventoryTest, DecreaseItemsTakesByDataIdFromTheHighestIndex) {
  const DecreaseCase cases[] = {
      {"limited: an emptied stack leaves an empty slot",
       true,
       {-1, 0, 20, 0, 0, 20},
       30,
       true,
       {{5, 20}, {2, 10}},
       {-1, 0, 10, 0, 0, 0}},
      {"unlimited: an emptied stack is removed",
       false,
       {-1, 0, 20, 0, 0, 20},
       30,
       true,
       {{5, 20}, {2, 10}},
       {-1, 0, 10, 0, 0}},
      {"not enough: nothing changes", false, {20, -1, 20}, 50, false, {}, {20, -1, 20}},
      {"zero succeeds without change", false, {20}, 0, true, {}, {20}},
  };
  for (const DecreaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlainList<CharacterItemPtr> list = List(c.before);
    // Starts with a junk entry, so the comparison below also shows that the call clears the
    // output, even when it fails or takes nothing.
    Inv::DecreasedSlots taken{{99, 99}};
    EXPECT_EQ(Inv::DecreaseItems(list, ore->DataId(), c.amount, c.limit, taken), c.ok);
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(Shape(list), c.after);
  }
}

TEST_F(InventoryTest, DecreaseByIndexChecksItsArguments) {
  PlainList<CharacterItemPtr> list = List({5, 0});
  EXPECT_FALSE(Inv::DecreaseItemsByIndex(list, -1, 1, false));
  EXPECT_FALSE(Inv::DecreaseItemsByIndex(list, 2, 1, false));
  EXPECT_FALSE(Inv::DecreaseItemsByIndex(list, 1, 1, false));   // empty slot
  EXPECT_FALSE(Inv::DecreaseItemsByIndex(list, 0, 6, false));   // holds less
  EXPECT_FALSE(Inv::DecreaseItemsByIndex(list, 0, -3, false));  // would add items
  EXPECT_TRUE(Inv::DecreaseItemsByIndex(list, 0, 2, false));
  // 5 - 2 = 3: the refused calls took nothing, and the empty slot is still there.
  EXPECT_EQ(Shape(list), (std::vector<int>{3, 0}));
}

TEST_F(InventoryTest, CountsAndLookUps) {
  Carry(*ore, 5);
  Carry(*rock, 1);
  Carry(*ore, 7);
  EXPECT_EQ(Inv::CountNonEquipItems(&data, ore->DataId()), 12);
  EXPECT_EQ(Inv::CountNonEquipItems(nullptr, ore->DataId()), 0);
  EXPECT_EQ(Inv::IndexOfNonEquipItem(data, rock->DataId()), 1);
  // A data id finds the first stack of that item, which for ore would be slot 0; the record's own
  // id leads to exactly this stack in slot 2.
  EXPECT_EQ(Inv::IndexOfNonEquipItem(data, data.nonEquipItems.At(2)->id), 2);
  EXPECT_EQ(Inv::IndexOfNonEquipItem(data, std::string_view{}), -1);
  // Only worn items are searched here, so carried ore is not found.
  EXPECT_EQ(Inv::IndexOfEquipItem(data, ore->DataId()), -1);
}

TEST_F(InventoryTest, UnEquipChecksSlotsOnlyInSlotLimitMode) {
  SetLimitSlots(false, 1);
  Carry(*ore, 1);
  // The slot limit of 1 is already used up, yet five items may come off because this mode does not
  // count slots.
  EXPECT_FALSE(Inv::UnEquipItemWillOverwhelming(data, 5));
  SetLimitSlots(true, 2);
  EXPECT_FALSE(Inv::UnEquipItemWillOverwhelming(data, 1));
  // One of the two slots holds ore, so one item can be taken off but not two.
  EXPECT_TRUE(Inv::UnEquipItemWillOverwhelming(data, 2));
}

TEST_F(InventoryTest, FindItemByIdLooksInEveryWeaponSetThenTheBagThenTheWornItems) {
  auto set0 = std::make_shared<EquipWeapons>();
  auto set1 = std::make_shared<EquipWeapons>();
  set1->rightHand = CharacterItem::Create(*sword);
  set1->leftHand = CharacterItem::Create(*shield);
  data.SetSelectableWeaponSets({set0, set1});
  data.SetEquipWeaponSet(0);  // the sets searched are not only the active one
  Carry(*ore, 3);
  CharacterItemPtr carried = data.nonEquipItems.At(0);
  // Another record of the same shield as in the left hand of set 1: the search has to tell them
  // apart by record id, not by item.
  CharacterItemPtr worn = CharacterItem::Create(*shield);
  data.equipItems.Add(CharacterItem::Create(*sword));
  data.equipItems.Add(worn);
  set0->rightHand->id = "";  // a blank hand never matches an empty id

  struct Case {
    std::string name;
    std::string id;
    bool found;
    InventoryType type;
    int32_t index;
    uint8_t set;
    CharacterItemPtr record;
    bool equipped;
  };
  const Case cases[] = {
      {"right hand of set 1", set1->rightHand->id, true, InventoryType::EquipWeaponRight, -1, 1, set1->rightHand, true},
      {"left hand of set 1", set1->leftHand->id, true, InventoryType::EquipWeaponLeft, -1, 1, set1->leftHand, true},
      {"carried", carried->id, true, InventoryType::NonEquipItems, 0, 0, carried, false},
      {"worn", worn->id, true, InventoryType::EquipItems, 1, 0, worn, true},
      {"unknown", "nobody00", false, InventoryType::NonEquipItems, -1, 0, nullptr, false},
      {"empty id", "", false, InventoryType::NonEquipItems, -1, 0, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The outputs start with values no case expects, so the call has to write each of them. On a
    // miss it must leave NonEquipItems, -1, set 0 and a null record. An item in a hand reports
    // index -1 and its set number, while a worn one reports its place in equipItems.
    InventoryType type = InventoryType::StorageItems;
    int32_t index = 99;
    uint8_t set = 9;
    CharacterItemPtr record = CharacterItem::CreateEmptySlot();
    EXPECT_EQ(Inv::FindItemById(data, c.id, type, index, set, record), c.found);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(set, c.set);
    EXPECT_EQ(record, c.record);
    EXPECT_EQ(Inv::FindItemById(data, c.id), c.found);
    // Being found is not enough: the carried ore is in the record but counts as not equipped.
    EXPECT_EQ(Inv::IsEquipped(data, c.id, type, index, set, record), c.equipped);
  }
}

}  // namespace
}  // namespace RulesTesting
