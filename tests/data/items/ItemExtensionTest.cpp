/*
 * Tests the ItemExtension helpers that tell what kind an item is and read its bonuses, equip type
 * and interfaces. Two styles of record run through the same helpers: classes made for one kind,
 * and the legacy Item, whose kind is set by a field. The legacy record implements interfaces that
 * do not fit its kind, so many checks show that a helper goes by the kind and not by the interface
 * or by filled fields. Null items are covered as well, with empty results or false.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ItemTestWorld.h"
#include "definitions/items/AmmoItem.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/BuildingItem.h"
#include "definitions/items/Item.h"
#include "definitions/items/ItemExtension.h"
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
#include "definitions/stats/DamageElement.h"

namespace ItemTesting {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ItemExtensionTest : public ItemTestWorld {};

// The tests that pass, as letters: j a w s p m(ammo) b t(pet) e(socket enhancer) h(mount) k(skill),
// then D (defend equipment), E (equipment), U (usable).
std::string Passing(const IItem* item) {
  // Letters are added in a fixed order, so an expected string must follow it, as in "sDE" for a
  // shield. Comparing whole strings also catches a test that passes when it should not.
  std::string s;
  if (ItemExtension::IsJunk(item)) s += 'j';
  if (ItemExtension::IsArmor(item)) s += 'a';
  if (ItemExtension::IsWeapon(item)) s += 'w';
  if (ItemExtension::IsShield(item)) s += 's';
  if (ItemExtension::IsPotion(item)) s += 'p';
  if (ItemExtension::IsAmmo(item)) s += 'm';
  if (ItemExtension::IsBuilding(item)) s += 'b';
  if (ItemExtension::IsPet(item)) s += 't';
  if (ItemExtension::IsSocketEnhancer(item)) s += 'e';
  if (ItemExtension::IsMount(item)) s += 'h';
  if (ItemExtension::IsSkill(item)) s += 'k';
  if (ItemExtension::IsDefendEquipment(item)) s += 'D';
  if (ItemExtension::IsEquipment(item)) s += 'E';
  if (ItemExtension::IsUsable(item)) s += 'U';
  return s;
}

// Sets nothing but the kind, so the other fields keep their defaults and the type tests have only
// itemType to go by.
std::unique_ptr<Item> Legacy(LegacyItemType type) {
  auto item = std::make_unique<Item>();
  item->itemType = type;
  return item;
}

TEST_F(ItemExtensionTest, TypeTestsOverEveryKindAndTheLegacyItem) {
  struct Case {
    const char* name;
    // A factory instead of a finished item, because the lambdas return pointers to different
    // classes and std::function converts each to BaseItem. The record is made only when its row
    // runs.
    std::function<std::unique_ptr<BaseItem>()> make;
    const char* passing;
  };
  // Four legacy kinds have no class of their own and count as usable potions: attribute increase,
  // attribute reset, skill learn and skill reset. A value outside the known kinds counts as junk.
  const Case cases[] = {
      {"junk", [] { return std::make_unique<JunkItem>(); }, "j"},
      {"armor", [] { return std::make_unique<ArmorItem>(); }, "aDE"},
      {"weapon", [] { return std::make_unique<WeaponItem>(); }, "wE"},
      {"shield", [] { return std::make_unique<ShieldItem>(); }, "sDE"},
      {"potion", [] { return std::make_unique<PotionItem>(); }, "pU"},
      {"ammo", [] { return std::make_unique<AmmoItem>(); }, "m"},
      {"building", [] { return std::make_unique<BuildingItem>(); }, "bU"},
      {"pet", [] { return std::make_unique<PetItem>(); }, "tU"},
      {"socket enhancer", [] { return std::make_unique<SocketEnhancerItem>(); }, "e"},
      {"mount", [] { return std::make_unique<MountItem>(); }, "hU"},
      {"skill", [] { return std::make_unique<SkillItem>(); }, "kU"},
      {"legacy junk", [] { return Legacy(LegacyItemType::Junk); }, "j"},
      {"legacy armor", [] { return Legacy(LegacyItemType::Armor); }, "aDE"},
      {"legacy weapon", [] { return Legacy(LegacyItemType::Weapon); }, "wE"},
      {"legacy shield", [] { return Legacy(LegacyItemType::Shield); }, "sDE"},
      {"legacy potion", [] { return Legacy(LegacyItemType::Potion); }, "pU"},
      {"legacy ammo", [] { return Legacy(LegacyItemType::Ammo); }, "m"},
      {"legacy building", [] { return Legacy(LegacyItemType::Building); }, "bU"},
      {"legacy pet", [] { return Legacy(LegacyItemType::Pet); }, "tU"},
      {"legacy socket enhancer", [] { return Legacy(LegacyItemType::SocketEnhancer); }, "e"},
      {"legacy mount", [] { return Legacy(LegacyItemType::Mount); }, "hU"},
      {"legacy attribute increase", [] { return Legacy(LegacyItemType::AttributeIncrease); }, "pU"},
      {"legacy attribute reset", [] { return Legacy(LegacyItemType::AttributeReset); }, "pU"},
      {"legacy skill", [] { return Legacy(LegacyItemType::Skill); }, "kU"},
      {"legacy skill learn", [] { return Legacy(LegacyItemType::SkillLearn); }, "pU"},
      {"legacy skill reset", [] { return Legacy(LegacyItemType::SkillReset); }, "pU"},
      {"legacy unknown", [] { return Legacy(static_cast<LegacyItemType>(20)); }, "j"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<BaseItem> item = c.make();
    EXPECT_EQ(Passing(item.get()), c.passing) << c.name;
  }
  // A null item passes none of the tests and must not be dereferenced by them.
  EXPECT_EQ(Passing(nullptr), "");
}

TEST_F(ItemExtensionTest, IncreaseLookUpsAtALevel) {
  MakeInstance();  // the default damage element
  auto* strength = Make<Attribute>("Strength");
  auto* fire = Make<DamageElement>("Fire");
  ArmorItem helmet;
  helmet.increaseStats.baseStats.hp = 10;
  helmet.increaseStats.statsIncreaseEachLevel.hp = 2;
  helmet.increaseAttributes = {{strength, {1, 0.5f}}};
  helmet.increaseArmors.resize(1);
  // No damage element is set on this entry, so its armor is filed under the default element of the
  // game instance.
  helmet.increaseArmors[0].amount = {4, 1};
  helmet.increaseDamages.resize(1);
  helmet.increaseDamages[0].damageElement = fire;
  helmet.increaseDamages[0].amount = {{1, 2}, {1, 1}};
  helmet.armorAmount.amount = {5, 2};

  // Bonuses grow from level 1 on, as base + step * (level - 1): 10 + 2 * 2 = 14 hp at level 3. The
  // strength bonus follows the same rule, 1 + 0.5 * 2 = 2.
  EXPECT_FLOAT_EQ(ItemExtension::GetIncreaseStats(&helmet, 3).hp, 14);
  EXPECT_FLOAT_EQ(ItemExtension::GetIncreaseAttributes(&helmet, 3).at(strength), 2);
  const ArmorDictionary armors = ItemExtension::GetIncreaseArmors(&helmet, 2);
  // Asserted because begin() of an empty map must not be dereferenced below. At level 2 the armor
  // is 4 + 1 = 5.
  ASSERT_EQ(armors.size(), 1u);
  EXPECT_FLOAT_EQ(armors.begin()->second, 5);
  EXPECT_EQ(armors.begin()->first, Varkendel::GameInstance::Instance()->DefaultDamageElement());
  const DamageDictionary damages = ItemExtension::GetIncreaseDamages(&helmet, 2);
  // Minimum and maximum grow separately: {1, 2} plus one step of {1, 1} gives 2 to 3.
  EXPECT_FLOAT_EQ(damages.at(fire).min, 2);
  EXPECT_FLOAT_EQ(damages.at(fire).max, 3);
  // The last argument scales the result: (5 + 2 * 2) * 0.5 = 4.5.
  const auto armor = ItemExtension::GetArmorAmount(&helmet, 3, 0.5f);
  EXPECT_FLOAT_EQ(armor.second, 4.5f);

  // A legacy potion carries equipment fields, but it is no equipment: empty results.
  Item potion;
  potion.itemType = LegacyItemType::Potion;
  potion.increaseArmors = helmet.increaseArmors;
  potion.increaseStats = helmet.increaseStats;
  potion.armorAmount = helmet.armorAmount;
  EXPECT_TRUE(ItemExtension::GetIncreaseArmors(&potion, 1).empty());
  EXPECT_FLOAT_EQ(ItemExtension::GetIncreaseStats(&potion, 1).hp, 0);
  // No armor is told by a null element along with the amount 0, so callers have to test the
  // element before using it.
  EXPECT_EQ(ItemExtension::GetArmorAmount(&potion, 1, 1).first, nullptr);
  EXPECT_EQ(ItemExtension::GetArmorAmount(&potion, 1, 1).second, 0);
  EXPECT_TRUE(ItemExtension::GetIncreaseSkills(nullptr).empty());
  EXPECT_TRUE(ItemExtension::GetIncreaseResistances(nullptr, 1).empty());

  // Ammo is no equipment, yet its damage bonuses are read through the same function name.
  AmmoItem arrows;
  arrows.increaseDamages = helmet.increaseDamages;
  EXPECT_EQ(ItemExtension::GetIncreaseDamages(&arrows, 1).size(), 1u);
  Item legacyPotion;
  legacyPotion.itemType = LegacyItemType::Potion;
  legacyPotion.increaseDamages = helmet.increaseDamages;
  // Being looked at as ammo does not make a potion ammo: the same damage entry that counted for
  // the arrows is ignored here.
  EXPECT_TRUE(ItemExtension::GetIncreaseDamages(ItemExtension::As<IAmmoItem>(&legacyPotion), 1).empty());
}

TEST_F(ItemExtensionTest, WeaponEquipType) {
  auto* rifles = Make<WeaponType>("Rifle");
  rifles->equipType = WeaponItemEquipType::TwoHand;
  WeaponItem rifle;
  rifle.weaponType = rifles;
  // Starts at a value that neither outcome expects, so the comparison proves that the call wrote
  // it.
  WeaponItemEquipType equipType = WeaponItemEquipType::OneHandCanDual;
  EXPECT_TRUE(ItemExtension::TryGetWeaponItemEquipType(&rifle, equipType));
  EXPECT_EQ(equipType, WeaponItemEquipType::TwoHand);

  // A legacy shield implements the weapon interface, yet it is no weapon.
  Item shield;
  shield.itemType = LegacyItemType::Shield;
  shield.weaponType = rifles;
  EXPECT_FALSE(ItemExtension::TryGetWeaponItemEquipType(&shield, equipType));
  // On failure the output is still written: it held TwoHand from the call above and falls back to
  // OneHand.
  EXPECT_EQ(equipType, WeaponItemEquipType::OneHand);
  EXPECT_FALSE(ItemExtension::TryGetWeaponItemEquipType(nullptr, equipType));
}

TEST_F(ItemExtensionTest, InterfaceViewsOfARecord) {
  Item legacy;
  const IItem* asItem = &legacy;
  // As tells which interfaces a record implements, not its kind. One legacy item is seen as a
  // weapon and as a potion at once, so code that needs the kind must use the Is... tests.
  EXPECT_NE(ItemExtension::As<IWeaponItem>(asItem), nullptr);
  EXPECT_NE(ItemExtension::As<IPotionItem>(asItem), nullptr);
  JunkItem wood;
  // A junk item implements neither interface, so the result is null and callers must check it.
  EXPECT_EQ(ItemExtension::As<IEquipmentItem>(static_cast<const IItem*>(&wood)), nullptr);
  EXPECT_EQ(ItemExtension::As<IUsableItem>(static_cast<const IItem*>(&wood)), nullptr);
}

}  // namespace
}  // namespace ItemTesting
