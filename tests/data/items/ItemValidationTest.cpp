/*
 * Checks that item records repair themselves through Validate() and that their getters give usable
 * values from incomplete data. Records are built in code, given raw field values, and then
 * validated or read. Validate() returns true when it changed the record, so some tests call it a
 * second time to show that nothing is left to change. Log captures are opened just before the call
 * under test, which keeps setup out of the counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ItemTestWorld.h"
#include "definitions/items/AmmoItem.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/BuildingItem.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/items/ItemRefine.h"
#include "definitions/items/JunkItem.h"
#include "definitions/items/MountItem.h"
#include "definitions/items/PetItem.h"
#include "definitions/items/PotionItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/SkillItem.h"
#include "definitions/items/SocketEnhancerItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/stats/Attribute.h"

namespace ItemTesting {
namespace {

using Engine::LogLevel;

class ItemValidationTest : public ItemTestWorld {};

// One row of the stack table. make is a factory rather than an object, so each row starts with a
// fresh record, and changed is the result expected from Validate().
struct StackCase {
  const char* kind;
  std::function<std::unique_ptr<BaseItem>()> make;
  int16_t saved;
  int16_t expected;
  bool changed;
};

template <class T>
std::function<std::unique_ptr<BaseItem>()> Maker() {
  return [] { return std::make_unique<T>(); };
}

// Two rules meet here. Weapons, armor, shields, pets and mounts are forced to 1, so 5 becomes 1.
// The other kinds in the table keep their size but are raised to at least 1, so 20 stays 20 and -3
// becomes 1. A weapon saved with 0 breaks both rules and still gives a single warning.
TEST_F(ItemValidationTest, StackSizeRuleByKind) {
  const StackCase cases[] = {
      {"weapon saved with 5", Maker<WeaponItem>(), 5, 1, true},
      {"weapon saved with 1", Maker<WeaponItem>(), 1, 1, false},
      {"armor saved with 3", Maker<ArmorItem>(), 3, 1, true},
      {"shield saved with 2", Maker<ShieldItem>(), 2, 1, true},
      {"pet saved with 4", Maker<PetItem>(), 4, 1, true},
      {"mount saved with 9", Maker<MountItem>(), 9, 1, true},
      {"weapon saved with 0", Maker<WeaponItem>(), 0, 1, true},
      {"potion saved with 20", Maker<PotionItem>(), 20, 20, false},
      {"skill item saved with 5", Maker<SkillItem>(), 5, 5, false},
      {"junk saved with 50", Maker<JunkItem>(), 50, 50, false},
      {"ammo saved with 99", Maker<AmmoItem>(), 99, 99, false},
      {"building saved with 10", Maker<BuildingItem>(), 10, 10, false},
      {"socket enhancer saved with 10", Maker<SocketEnhancerItem>(), 10, 10, false},
      {"potion saved with 0", Maker<PotionItem>(), 0, 1, true},
      {"junk saved with -3", Maker<JunkItem>(), -3, 1, true},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.kind);
    std::unique_ptr<BaseItem> item = c.make();
    item->SetName("Thing");
    // Without a type, weapons and armor log a warning of their own, which would upset the warning
    // counts below.
    if (auto* w = dynamic_cast<WeaponItem*>(item.get())) w->weaponType = Make<WeaponType>("Sword");
    if (auto* a = dynamic_cast<ArmorItem*>(item.get())) a->armorType = Make<ArmorType>("Helmet");
    item->maxStack = c.saved;
    Engine::LogCapture log;
    EXPECT_EQ(item->Validate(), c.changed);
    EXPECT_EQ(item->maxStack, c.expected);
    // Each repair is one warning under the record's name; nothing else is logged.
    EXPECT_EQ(log.Count(LogLevel::Warning), c.changed ? 1u : 0u);
    if (c.changed) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "max stack"));
    }
    // A second pass has nothing left to repair.
    EXPECT_FALSE(item->Validate());
  }
}

TEST_F(ItemValidationTest, RepairWarningIsTaggedWithTheRecordName) {
  auto* sword = Make<WeaponItem>("RustySword");
  sword->weaponType = Make<WeaponType>("Sword");
  sword->maxStack = 5;
  Engine::LogCapture log;
  ASSERT_TRUE(sword->Validate());
  ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
  bool tagged = false;
  for (const Engine::LogEntry& e : log.Entries()) tagged = tagged || e.tag == "RustySword";
  EXPECT_TRUE(tagged);
}

// GetMaxStack() protects readers before Validate() has run. It reads values below 1 as 1, down to
// -32768, the lowest int16_t, and passes 50 through.
TEST_F(ItemValidationTest, StackSizeBelowOneReadsAsOneBeforeValidation) {
  auto* wood = Make<JunkItem>("Wood");
  for (int16_t saved : {int16_t{0}, int16_t{-1}, int16_t{-32768}}) {
    wood->maxStack = saved;
    EXPECT_EQ(wood->GetMaxStack(), 1) << saved;
  }
  wood->maxStack = 50;
  EXPECT_EQ(wood->GetMaxStack(), 50);
}

// New objects are read without Validate(), so the 1 comes from construction and not from a repair.
TEST_F(ItemValidationTest, EveryItemClassStartsWithAStackOfOne) {
  EXPECT_EQ(JunkItem().maxStack, 1);
  EXPECT_EQ(PotionItem().maxStack, 1);
  EXPECT_EQ(AmmoItem().maxStack, 1);
  EXPECT_EQ(SkillItem().maxStack, 1);
  EXPECT_EQ(WeaponItem().maxStack, 1);
}

// Validate() logs a warning but returns false, because its result means that the record changed,
// not that it is sound. The stack sizes are still 1, so no repair turns the result into true.
TEST_F(ItemValidationTest, AWeaponOrArmorWithoutTypeIsReportedNotChanged) {
  auto* sword = Make<WeaponItem>("Typeless");
  auto* helmet = Make<ArmorItem>("Shapeless");
  Engine::LogCapture log;
  EXPECT_FALSE(sword->Validate());
  EXPECT_FALSE(helmet->Validate());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no weapon type"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no armor type"));
  // Reading such a record never crashes.
  EXPECT_EQ(sword->TypeTitle(), "");
  EXPECT_EQ(sword->GetEquipType(), WeaponItemEquipType::OneHand);
  EXPECT_EQ(helmet->TypeTitle(), "");
}

// The level cap is the number of entries in the refine record, but at least 1: no record gives 1,
// an empty list gives 1, four entries give 4. The rarity title is the refine record's entityName
// when there is one.
TEST_F(ItemValidationTest, MaxLevelAndRarityTitleFollowTheRefineRecord) {
  AddEnglishTitles();
  auto* potion = Make<PotionItem>("HealthPotion");
  EXPECT_EQ(potion->GetMaxLevel(), 1);
  EXPECT_EQ(potion->RarityTitle(), "Regular");

  auto* refine = Make<ItemRefine>("WeaponRefine");
  refine->entityName = "Forged";
  auto* sword = Make<WeaponItem>("ShortSword");
  sword->itemRefine = refine;
  EXPECT_EQ(sword->GetMaxLevel(), 1);  // an empty level list
  EXPECT_EQ(sword->RarityTitle(), "Forged");
  refine->levels.resize(4);
  EXPECT_EQ(sword->GetMaxLevel(), 4);
  EXPECT_EQ(sword->GetItemRefine(), refine);
}

// Weapons and armor take their title from the type record they point to, while the other classes
// here have one title per class.
TEST_F(ItemValidationTest, TypeTitlesOfEveryClass) {
  AddEnglishTitles();
  auto* swords = Make<WeaponType>("Sword");
  swords->entityName = "Sword";
  auto* helmets = Make<ArmorType>("Helmet");
  helmets->entityName = "Helmet";
  WeaponItem weapon;
  weapon.weaponType = swords;
  ArmorItem armor;
  armor.armorType = helmets;
  EXPECT_EQ(weapon.TypeTitle(), "Sword");
  EXPECT_EQ(armor.TypeTitle(), "Helmet");
  EXPECT_EQ(JunkItem().TypeTitle(), "Resource for crafting");
  EXPECT_EQ(ShieldItem().TypeTitle(), "Shield");
  EXPECT_EQ(AmmoItem().TypeTitle(), "Ammo");
  EXPECT_EQ(PotionItem().TypeTitle(), "Medicine");
  EXPECT_EQ(BuildingItem().TypeTitle(), "Building structure");
  EXPECT_EQ(PetItem().TypeTitle(), "Pet");
  EXPECT_EQ(SocketEnhancerItem().TypeTitle(), "Socket enhancer");
  EXPECT_EQ(MountItem().TypeTitle(), "Vehicle");
  EXPECT_EQ(SkillItem().TypeTitle(), "Skill");
}

TEST_F(ItemValidationTest, WeaponEquipTypeComesFromItsWeaponType) {
  auto* bows = Make<WeaponType>("Bow");
  bows->equipType = WeaponItemEquipType::TwoHand;
  WeaponItem bow;
  bow.weaponType = bows;
  EXPECT_EQ(bow.GetEquipType(), WeaponItemEquipType::TwoHand);
  ArmorItem boots;
  boots.equipPosition = "Feet";
  EXPECT_EQ(boots.GetEquipPosition(), "Feet");
}

TEST_F(ItemValidationTest, EquipmentSetValidation) {
  auto* set = Make<EquipmentSet>("LeatherSet");
  EXPECT_FALSE(set->Validate());  // no effects

  // The first effect has stats but no flat armor, the second has flat armor 4, and the third
  // already uses the list. Just the second may change: its 4 becomes one armors entry without a
  // damage element, and its hp of 10 stays.
  set->effects.resize(3);
  set->effects[0].stats.hp = 30;
  set->effects[1].stats.armor = 4;  // legacy flat armor
  set->effects[1].stats.hp = 10;
  set->effects[2].armors.push_back(ArmorAmount{});
  Engine::LogCapture log;
  EXPECT_TRUE(set->Validate());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(set->effects[1].stats.armor, 0);
  EXPECT_EQ(set->effects[1].stats.hp, 10);
  ASSERT_EQ(set->effects[1].armors.size(), 1u);
  EXPECT_EQ(set->effects[1].armors[0].amount, 4);
  EXPECT_EQ(set->effects[1].armors[0].damageElement, nullptr);
  EXPECT_EQ(set->effects[0].armors.size(), 0u);
  EXPECT_EQ(set->effects[2].armors.size(), 1u);
  // The flat value is now 0, so a repeat does not add the 4 again.
  EXPECT_FALSE(set->Validate());
}

// Each dictionary is filled from a raw list on the first call and returned by reference
// afterwards. Entries with a null key are skipped and repeated keys are summed, so strength gets
// 10 + 2 = 12 and the ore 3 + 2 = 5. Edits to the list after the first call do not show.
TEST_F(ItemValidationTest, CachedDictionariesAreBuiltOnceAndKept) {
  auto* strength = Make<Attribute>("Strength");
  auto* sword = Make<WeaponItem>("IronSword");
  sword->requirement.attributeAmounts = {{strength, 10}, {nullptr, 3}, {strength, 2}};
  const AttributeDictionary& first = sword->GetRequireAttributeAmounts();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FLOAT_EQ(first.at(strength), 12);
  sword->requirement.attributeAmounts.clear();  // never rebuilt
  const AttributeDictionary& second = sword->GetRequireAttributeAmounts();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.size(), 1u);

  auto* type = Make<WeaponType>("Sword");
  type->effectivenessAttributes = {{strength, 0.5f}, {strength, 0.25f}};
  const AttributeDictionary& effectiveness = type->CacheEffectivenessAttributes();
  EXPECT_FLOAT_EQ(effectiveness.at(strength), 0.75f);
  EXPECT_EQ(&effectiveness, &type->CacheEffectivenessAttributes());

  auto* ore = Make<JunkItem>("IronOre");
  ItemCraft recipe;
  recipe.craftingItem = sword;
  recipe.craftRequirements = {{ore, 3}, {nullptr, 1}, {ore, 2}};
  const ItemDictionary& needs = recipe.CacheCraftRequirements();
  ASSERT_EQ(needs.size(), 1u);
  EXPECT_EQ(needs.at(ore), 5);
  EXPECT_EQ(&needs, &recipe.CacheCraftRequirements());

  ItemRefineLevel level;
  level.requireItems = {{ore, 1}};
  const ItemDictionary& refineNeeds = level.CacheRequireItems();
  EXPECT_EQ(refineNeeds.at(ore), 1);
  EXPECT_EQ(&refineNeeds, &level.CacheRequireItems());
}

}  // namespace
}  // namespace ItemTesting
