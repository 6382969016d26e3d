/*
 * Checks the Item class whose kind is a stored itemType value instead of a subclass. The kind
 * decides the reported ItemType, the title, the stack rule and the aim controls. Armor and weapon
 * types fall back to defaults of the GameInstance, so tests that depend on these create one with
 * MakeInstance. Further tests cover the migration of flat armor and the registration of referenced
 * records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ItemTestWorld.h"
#include "definitions/core/GameDataConst.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/Item.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/GameDataHelpers.h"

namespace ItemTesting {
namespace {

using Engine::LogLevel;
using Varkendel::GameInstance;

class LegacyItemTest : public ItemTestWorld {};

// legacy is the raw stored number, so the table can also hold values that name no known kind, such
// as 20 and 255.
struct KindCase {
  uint8_t legacy;
  ItemType reported;
  const char* title;
};

// Several legacy kinds collapse into one: 4, 10, 11, 13 and 14 all read as Potion. An unknown
// number reports Junk, just like 0, so only the title "Error" tells them apart.
TEST_F(LegacyItemTest, ReportedKindAndTitleByLegacyKind) {
  AddEnglishTitles();
  const KindCase cases[] = {
      {0, ItemType::Junk, "Resource for crafting"},
      {3, ItemType::Shield, "Shield"},
      {4, ItemType::Potion, "Medicine"},
      {5, ItemType::Ammo, "Ammo"},
      {6, ItemType::Building, "Building structure"},
      {7, ItemType::Pet, "Pet"},
      {8, ItemType::SocketEnhancer, "Socket enhancer"},
      {9, ItemType::Mount, "Vehicle"},
      {10, ItemType::Potion, "Medicine"},  // attribute increase
      {11, ItemType::Potion, "Medicine"},  // attribute reset
      {12, ItemType::Skill, "Skill"},
      {13, ItemType::Potion, "Medicine"},  // skill learn
      {14, ItemType::Potion, "Medicine"},  // skill reset
      {20, ItemType::Junk, "Error"},
      {255, ItemType::Junk, "Error"},
  };
  for (const KindCase& c : cases) {
    // Cast to int because a uint8_t would be streamed as a character.
    SCOPED_TRACE(static_cast<int>(c.legacy));
    Item item;
    item.itemType = static_cast<LegacyItemType>(c.legacy);
    EXPECT_EQ(item.GetItemType(), c.reported);
    EXPECT_EQ(item.TypeTitle(), c.title);
  }
}

TEST_F(LegacyItemTest, ASkillResetIsAPotionToTheTypeTests) {
  Item reset;
  reset.itemType = LegacyItemType::SkillReset;
  EXPECT_TRUE(ItemExtension::IsPotion(&reset));
  EXPECT_TRUE(ItemExtension::IsUsable(&reset));
  EXPECT_FALSE(ItemExtension::IsEquipment(&reset));
  EXPECT_FALSE(ItemExtension::IsSkill(&reset));
}

// The same item is read before and after a game instance exists. The early read gives null and
// leaves the field open, so the later read can still pick up the default.
TEST_F(LegacyItemTest, ArmorAndWeaponTypesFallBackToTheInstanceDefaults) {
  Item helmet;
  helmet.itemType = LegacyItemType::Armor;
  EXPECT_EQ(helmet.GetArmorType(), nullptr);  // no game instance yet
  EXPECT_EQ(helmet.GetEquipPosition(), "");
  EXPECT_EQ(helmet.GetEquipType(), WeaponItemEquipType::OneHand);

  GameInstance* gi = MakeInstance();
  ASSERT_NE(gi, nullptr);
  // The getter writes the default into the item's own armorType field, so reading the type changes
  // the item.
  EXPECT_EQ(helmet.GetArmorType(), gi->DefaultArmorType());
  EXPECT_EQ(helmet.armorType, gi->DefaultArmorType());  // kept
  EXPECT_EQ(helmet.GetEquipPosition(), "<UNKNOW_ARMOR>");
  EXPECT_EQ(helmet.TypeTitle(), "Unknow Armor");
  // The weapon type falls back as well, even on an item whose kind is armor.
  EXPECT_EQ(helmet.GetWeaponType(), gi->DefaultWeaponType());
  EXPECT_EQ(helmet.GetWeaponType()->Id(), "<UNKNOW_WEAPON>");

  auto* boots = Make<ArmorType>("Boots");
  Item boot;
  boot.itemType = LegacyItemType::Armor;
  boot.armorType = boots;
  EXPECT_EQ(boot.GetArmorType(), boots);
  EXPECT_EQ(boot.GetEquipPosition(), "Boots");

  auto* bows = Make<WeaponType>("Bow");
  bows->equipType = WeaponItemEquipType::TwoHand;
  Item bow;
  bow.itemType = LegacyItemType::Weapon;
  bow.weaponType = bows;
  EXPECT_EQ(bow.GetEquipType(), WeaponItemEquipType::TwoHand);
}

// Follows the generated defaults from the type record to the item built on it. Damage and harvest
// damage must be exactly 1 at levels 0, 1 and 7, which shows that neither grows with the level.
TEST_F(LegacyItemTest, TheGeneratedDefaultWeapon) {
  GameInstance* gi = MakeInstance();
  auto* type = gi->DefaultWeaponType();
  EXPECT_EQ(type->Id(), GameDataConst::UNKNOW_WEAPON_TYPE_ID);
  EXPECT_EQ(type->EntityName(), "Unknow Weapon");
  EXPECT_EQ(type->equipType, WeaponItemEquipType::OneHand);
  EXPECT_EQ(type->damageInfo.damageType, DamageType::Melee);
  EXPECT_EQ(type->damageInfo.hitDistance, 0);
  EXPECT_TRUE(type->effectivenessAttributes.empty());
  EXPECT_EQ(type->requireAmmoType, nullptr);
  EXPECT_EQ(gi->DefaultArmorType()->equippableSlots, 1);
  EXPECT_EQ(gi->DefaultArmorType()->EntityName(), "Unknow Armor");

  auto weapon = Item::GenerateDefaultItem(type);
  EXPECT_EQ(weapon->Id(), "<DEFAULT_WEAPON>");
  EXPECT_EQ(weapon->EntityName(), "Default Weapon");
  EXPECT_EQ(weapon->itemType, LegacyItemType::Weapon);
  EXPECT_TRUE(ItemExtension::IsWeapon(weapon.get()));
  EXPECT_EQ(weapon->GetWeaponType(), type);
  EXPECT_EQ(weapon->GetDamageAmount().damageElement, nullptr);
  for (int16_t level : {int16_t{0}, int16_t{1}, int16_t{7}}) {
    SCOPED_TRACE(level);
    const MinMaxFloat damage = weapon->GetDamageAmount().amount.GetAmount(level);
    EXPECT_EQ(damage.min, 1);
    EXPECT_EQ(damage.max, 1);
    const MinMaxFloat harvest = weapon->GetHarvestDamageAmount().GetAmount(level);
    EXPECT_EQ(harvest.min, 1);
    EXPECT_EQ(harvest.max, 1);
  }
  // With no element of its own the damage counts for the default element.
  const auto made = GameDataHelpers::MakeDamage(weapon->GetDamageAmount(), 1, 1, 0);
  // The item's own damageElement stays null; the default element is put in when the damage is
  // computed.
  EXPECT_EQ(made.first, gi->DefaultDamageElement());
}

TEST_F(LegacyItemTest, DefaultsOfANewItem) {
  Item item;
  EXPECT_EQ(item.maxStack, 1);
  EXPECT_EQ(item.itemType, LegacyItemType::Junk);
  const CrosshairSetting& c = item.GetCrosshairSetting();
  EXPECT_FALSE(c.hidden);
  EXPECT_EQ(c.expandPerFrameWhileMoving, 3);
  EXPECT_EQ(c.expandPerFrameWhileAttacking, 5);
  EXPECT_EQ(c.shrinkPerFrame, 8);
  EXPECT_EQ(c.shrinkPerFrameWhenAttacked, 0);
  EXPECT_EQ(c.minSpread, 10);
  EXPECT_EQ(c.maxSpread, 50);
  EXPECT_EQ(c.recoil, 0);
}

TEST_F(LegacyItemTest, ValidationMigratesArmorAndStillForcesTheStackRule) {
  Item sword;
  sword.SetName("OldSword");
  sword.itemType = LegacyItemType::Weapon;
  sword.maxStack = 5;
  // Flat armor sits in two places with different meanings: 3 is a base amount and 1 is added per
  // level. The migration must keep them apart, as baseAmount 3 in increaseArmors and
  // amountIncreaseEachLevel 1 in the buff's list.
  sword.increaseStats.baseStats.armor = 3;
  sword.buff.increaseStats.statsIncreaseEachLevel.armor = 1;
  Engine::LogCapture log;
  EXPECT_TRUE(sword.Validate());
  EXPECT_EQ(sword.maxStack, 1);  // not skipped because a migration ran
  EXPECT_EQ(sword.increaseStats.baseStats.armor, 0);
  ASSERT_EQ(sword.increaseArmors.size(), 1u);
  EXPECT_EQ(sword.increaseArmors[0].amount.baseAmount, 3);
  EXPECT_EQ(sword.buff.increaseStats.statsIncreaseEachLevel.armor, 0);
  ASSERT_EQ(sword.buff.increaseArmors.size(), 1u);
  EXPECT_EQ(sword.buff.increaseArmors[0].amount.amountIncreaseEachLevel, 1);
  // One warning for each of the two migrations and one for the stack size; the unset weapon type
  // adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  EXPECT_FALSE(sword.Validate());

  struct Case {
    LegacyItemType type;
    int16_t saved;
    int16_t expected;
    bool changed;
  };
  // Pets and mounts are held to 1, potions and skill resets may stack, and 0 is raised to 1. The
  // unknown kind 20 counts as stackable, so 7 stays.
  const Case cases[] = {
      {LegacyItemType::Potion, 20, 20, false},
      {LegacyItemType::SkillReset, 5, 5, false},
      {LegacyItemType::Pet, 2, 1, true},
      {LegacyItemType::Mount, 3, 1, true},
      {LegacyItemType::Armor, 1, 1, false},
      {LegacyItemType::Junk, 0, 1, true},
      {static_cast<LegacyItemType>(20), 7, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Item item;
    item.itemType = c.type;
    item.maxStack = c.saved;
    EXPECT_EQ(item.Validate(), c.changed);
    EXPECT_EQ(item.maxStack, c.expected);
  }
}

TEST_F(LegacyItemTest, PreparesEveryReferenceFromTheRawFields) {
  auto* fire = Make<DamageElement>("Fire");
  auto* ice = Make<DamageElement>("Ice");
  auto* slash = Make<BaseSkill>("Slash");
  auto* fireball = Make<BaseSkill>("Fireball");
  auto* set = Make<EquipmentSet>("LeatherSet");
  auto* swords = Make<WeaponType>("Sword");
  auto* item = Make<Item>("Everything");
  item->itemType = LegacyItemType::Weapon;
  item->weaponType = swords;
  item->damageAmount.damageElement = fire;
  item->increaseDamages.resize(1);
  item->increaseDamages[0].damageElement = ice;
  item->increaseSkillLevels = {{slash, 1}};
  item->skillLevel = {fireball, 2};
  item->equipmentSet = set;

  // Only the item is added here; the records it points to must be registered along with it.
  GameInstance::AddItems(std::vector<BaseItem*>{item});
  EXPECT_EQ(GameInstance::WeaponTypes().Find(swords->DataId()), swords);
  EXPECT_EQ(GameInstance::ArmorTypes().Count(), 0u);  // the empty armor type is not defaulted
  // Fire comes from damageAmount and ice from increaseDamages. The two skills likewise come from
  // increaseSkillLevels and skillLevel.
  EXPECT_EQ(GameInstance::DamageElements().Count(), 2u);
  EXPECT_EQ(GameInstance::Skills().Count(), 2u);
  EXPECT_EQ(GameInstance::EquipmentSets().Find(set->DataId()), set);
  EXPECT_EQ(item->GetUsingSkill(), fireball);
  EXPECT_EQ(item->GetUsingSkillLevel(), 2);
}

// A skill that records what its aim controls were given.
class AimingSkill : public BaseSkill {
 public:
  bool HasCustomAimControls() const override { return true; }
  // Returns a fixed point, so the test can tell that the item passes the skill's result on.
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2, const AimControlData& data) override {
    lastData = data;
    return Engine::Vector3(1, 2, 3);
  }
  // Records 1 for a normal finish and 2 for a cancel; 0 means that it was not called.
  void FinishAimControls(bool isCancel) override { finished = isCancel ? 2 : 1; }
  AimControlData lastData;
  int finished = 0;
};

TEST_F(LegacyItemTest, AimControlsByKind) {
  auto* skill = Make<AimingSkill>("FireRain");
  Item scroll;
  scroll.itemType = LegacyItemType::Skill;
  scroll.skillLevel = {skill, 3};
  EXPECT_TRUE(scroll.HasCustomAimControls());
  // The caller's data is replaced by a single entry that holds the item's skill level.
  const auto aimed = scroll.UpdateAimControls({0, 1}, AimControlData{std::any(std::string("ignored"))});
  ASSERT_TRUE(aimed.has_value());
  EXPECT_EQ(aimed->y, 2);
  ASSERT_EQ(skill->lastData.size(), 1u);
  // any_cast needs the exact stored type, so the level must be put in as int16_t; an int would
  // throw here.
  EXPECT_EQ(std::any_cast<int16_t>(skill->lastData[0]), 3);
  scroll.FinishAimControls(true);
  EXPECT_EQ(skill->finished, 2);

  Item wall;
  wall.itemType = LegacyItemType::Building;
  EXPECT_TRUE(wall.HasCustomAimControls());
  EXPECT_FALSE(wall.UpdateAimControls({0, 0}, {}).has_value());

  Item potion;
  potion.itemType = LegacyItemType::Potion;
  EXPECT_FALSE(potion.HasCustomAimControls());
  EXPECT_FALSE(potion.UpdateAimControls({0, 0}, {}).has_value());

  // A Skill item without a skill offers no custom controls, and finishing its aim must cope with
  // the null skill.
  Item noSkill;
  noSkill.itemType = LegacyItemType::Skill;
  EXPECT_FALSE(noSkill.HasCustomAimControls());
  EXPECT_FALSE(noSkill.UpdateAimControls({0, 0}, {}).has_value());
  noSkill.FinishAimControls(false);
}

}  // namespace
}  // namespace ItemTesting
