/*
 * Tests crafting recipes, the equip and attack checks and the item type filter on the records and
 * the character that ItemOperationsTest prepares. Crafting tests carry materials, run the recipe
 * and then compare counts and gold. The equip and attack checks are driven by tables, one row per
 * test. Where a check reports a message code, the variable mostly starts with a code other than
 * the expected one, so the comparison also shows that the check wrote it.
 */
#include <ostream>
#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "data/items/ItemOperationsFixture.h"
#include "definitions/character/CharacterAttribute.h"
#include "definitions/core/GameInstanceTypes.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/items/ItemTypeFilterExtension.h"

namespace ItemOpsTesting {
namespace {

using Code = GameMessage::Type;

// Holds a recipe for one shield from 3 ore, 2 planks and 250 gold. The recipe keeps raw pointers
// to records owned by the base fixture, which outlives it.
class CraftTest : public ItemOperationsTest {
 protected:
  ItemCraft recipe;
  void SetUp() override {
    // Registers the items and gives the character 1000 gold, the sum that the expected balances in
    // these tests start from.
    ItemOperationsTest::SetUp();
    recipe.craftingItem = shield.get();
    recipe.amount = 1;
    recipe.craftRequirements = {ItemAmount{ore.get(), 3}, ItemAmount{plank.get(), 2}};
    recipe.requireGold = 250;
  }
};

TEST_F(CraftTest, CraftsConsumesAndCharges) {
  Carry(*ore, 5);
  Carry(*plank, 2);
  Code code = Code::NotEnoughGold;
  ASSERT_TRUE(recipe.CanCraft(data, code));
  EXPECT_EQ(code, Code::None);
  recipe.CraftItem(data);
  EXPECT_EQ(Count(*shield), 1);
  // 5 carried less 3 used leaves 2 ore, 2 less 2 leaves no planks, and 1000 less 250 leaves 750
  // gold.
  EXPECT_EQ(Count(*ore), 2);
  EXPECT_EQ(Count(*plank), 0);
  EXPECT_EQ(data.gold, 750);
}

TEST_F(CraftTest, AmountBelowOneMakesOne) {
  recipe.craftingItem = ore.get();
  // Ore is now the product, so it must not be a cost as well, or the count below would mix the
  // two.
  recipe.craftRequirements.clear();
  recipe.amount = 0;
  EXPECT_TRUE(recipe.CanCraft(data));
  EXPECT_EQ(recipe.Amount(), 1);
  // Zero and negative amounts are both read as one, so crafting with -4 still yields a single ore.
  recipe.amount = -4;
  recipe.CraftItem(data);
  EXPECT_EQ(recipe.Amount(), 1);
  EXPECT_EQ(Count(*ore), 1);
}

TEST_F(CraftTest, RefusalsInOrder) {
  Code code = Code::None;
  // Gold comes first, then room, then the items: here every slot is taken and no ore is carried.
  warrior->stats.baseStats.slotLimit = 2;
  Carry(*helmet);
  Carry(*potion);
  SetLimitSlots(true);
  // 10 is below the price of 250, while the slots are full and the materials missing too, so the
  // code shows which refusal wins.
  data.gold = 10;
  EXPECT_FALSE(recipe.CanCraft(data, code));
  EXPECT_EQ(code, Code::NotEnoughGold);
  data.gold = 1000;
  EXPECT_FALSE(recipe.CanCraft(data, code));
  EXPECT_EQ(code, Code::CannotCarryAnymore);
  SetLimitSlots(false);
  // Enough ore but no planks: one missing material is enough to refuse.
  Carry(*ore, 3);
  EXPECT_FALSE(recipe.CanCraft(data, code));
  EXPECT_EQ(code, Code::NotEnoughItems);
  // The planks are still missing here, so this code also shows that a missing product is reported
  // ahead of missing materials.
  recipe.craftingItem = nullptr;
  EXPECT_FALSE(recipe.CanCraft(data, code));
  EXPECT_EQ(code, Code::InvalidItemData);
  EXPECT_EQ(data.gold, 1000);
  EXPECT_EQ(Count(*ore), 3);
}

TEST_F(CraftTest, FailedAddConsumesNothing) {
  // Has a name but was not handed to AddItems, so the inventory cannot take it. CraftItem is
  // called without CanCraft and must leave materials and gold alone when the add fails.
  auto unregistered = Named<ArmorItem>("Unregistered");
  recipe.craftingItem = unregistered.get();
  Carry(*ore, 5);
  Carry(*plank, 2);
  recipe.CraftItem(data);
  EXPECT_EQ(Count(*ore), 5);
  EXPECT_EQ(Count(*plank), 2);
  EXPECT_EQ(data.gold, 1000);
}

struct EquipCase {
  // Becomes part of the test's name, so it must be unique in its table and hold only letters,
  // digits and underscores.
  std::string name;
  float strengthAmount;  // below 0: no strength entry at all
  int16_t characterLevel;
  bool warriorClass;
  Code code;
  bool result;
};
// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const EquipCase& c, std::ostream* os) { *os << c.name; }

class CanEquipTest : public ItemOperationsTest, public ::testing::WithParamInterface<EquipCase> {};

// A sword needing 10 strength, the warrior class and level 5.
TEST_P(CanEquipTest, ChecksAttributesThenClassThenLevel) {
  const EquipCase& c = GetParam();
  sword->requirement.attributeAmounts = {AttributeAmount{strength.get(), 10}};
  sword->requirement.character = warrior.get();
  sword->requirement.level = 5;
  if (c.strengthAmount >= 0)
    data.attributes.Add(CharacterAttribute::Create(strength->DataId(), static_cast<int16_t>(c.strengthAmount)));
  data.dataId = c.warriorClass ? warrior->DataId() : mage->DataId();
  data.SetLevel(c.characterLevel);

  Code code = Code::RefineFail;
  EXPECT_EQ(ItemExtension::CanEquip(sword.get(), &data, 1, code), c.result);
  EXPECT_EQ(code, c.code);
}

// Rows with several failures fix the order. With 9 of 10 strength, the wrong class and level 1,
// strength is reported; with 12 strength, the class is reported although level 1 is short too.
INSTANTIATE_TEST_SUITE_P(
    Table, CanEquipTest,
    ::testing::Values(EquipCase{"AllMet", 10, 5, true, Code::None, true},
                      EquipCase{"AttributeShortEvenWhenAllFail", 9, 1, false, Code::NotEnoughAttributeAmounts, false},
                      EquipCase{"NoAttributeEntry", -1, 5, true, Code::NotEnoughAttributeAmounts, false},
                      EquipCase{"WrongClass", 12, 1, false, Code::NotMatchCharacterClass, false},
                      EquipCase{"LevelShort", 12, 4, true, Code::NotEnoughLevel, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemOperationsTest, CanEquipNeedsEquipmentAndACharacter) {
  Code code = Code::RefineFail;
  EXPECT_FALSE(ItemExtension::CanEquip(potion.get(), &data, 1, code));
  EXPECT_EQ(code, Code::None);
  code = Code::RefineFail;
  EXPECT_FALSE(ItemExtension::CanEquip(helmet.get(), nullptr, 1, code));
  EXPECT_EQ(code, Code::None);
  EXPECT_TRUE(ItemExtension::CanEquip(helmet.get(), &data, 1, code)) << "no requirement";
}

struct AttackCase {
  std::string name;
  // An index into the array in the test body, so the two must keep the same order.
  int which;  // 0 sword, 1 bow, 2 potion
  bool carryArrows;
  bool withCharacter;
  bool result;
};
void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.name; }

class CanAttackTest : public ItemOperationsTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(CanAttackTest, WeaponAndAmmo) {
  const AttackCase& c = GetParam();
  if (c.carryArrows) Carry(*arrows, 20);
  const BaseItem* items[] = {sword.get(), bow.get(), potion.get()};
  const auto* character = c.withCharacter ? &data : nullptr;
  EXPECT_EQ(ItemExtension::CanAttack(items[c.which], character), c.result);
}

// The last row uses the sword that passes in the first, so the missing character alone causes the
// refusal.
INSTANTIATE_TEST_SUITE_P(Table, CanAttackTest,
                         ::testing::Values(AttackCase{"SwordNeedsNoAmmo", 0, false, true, true},
                                           AttackCase{"BowWithoutArrows", 1, false, true, false},
                                           AttackCase{"BowWithArrows", 1, true, true, true},
                                           AttackCase{"NotAWeapon", 2, true, true, false},
                                           AttackCase{"NoCharacter", 0, false, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ItemOperationsTest, TypeFilter) {
  ItemTypeFilter defend;
  defend.includeArmor = true;
  defend.includeShield = true;
  const std::vector<CharacterItemPtr> list{CharacterItem::Create(*helmet), CharacterItem::Create(*sword),
                                           CharacterItem::CreateEmptySlot(), CharacterItem::Create(*shield),
                                           CharacterItem::Create(*potion)};
  EXPECT_TRUE(ItemTypeFilterExtension::Filter(defend, list[0]));
  EXPECT_FALSE(ItemTypeFilterExtension::Filter(defend, list[1]));
  EXPECT_FALSE(ItemTypeFilterExtension::Filter(defend, list[2]));
  // Matches keep their order in the list: the helmet at 0 and the shield at 3.
  EXPECT_EQ(ItemTypeFilterExtension::Filters(defend, list), (std::vector<CharacterItemPtr>{list[0], list[3]}));

  ItemTypeFilter nothing;
  // With no flag set a filter lets nothing through, rather than everything.
  EXPECT_TRUE(ItemTypeFilterExtension::Filters(nothing, list).empty());

  // The flags are filled by position. A flag added to the struct later would keep its default here
  // until another true is added.
  ItemTypeFilter everything{true, true, true, true, true, true, true, true, true, true, true};
  EXPECT_EQ(ItemTypeFilterExtension::Filters(everything, list).size(), 4u) << "an empty slot never passes";
  EXPECT_FALSE(ItemTypeFilterExtension::Filter(everything, &CharacterItem::Empty()));
  EXPECT_FALSE(ItemTypeFilterExtension::Filter(everything, nullptr));
}

}  // namespace
}  // namespace ItemOpsTesting
