/*
 * Loads the shipped content into a world of its own for every test and checks the item and cash
 * shop records that come out. One test reads the report that loading returned and sorts out the
 * problems that belong to item files. The others fetch records by id from the world's content
 * store and compare their fields and the pointers between them. The last one mixes shipped offers
 * with a hand-made duplicate, passes them through the game instance and reads the resulting shop
 * registry.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/AmmoItem.h"
#include "definitions/items/AmmoType.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/CashShopDatabase.h"
#include "definitions/items/CashShopItem.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/items/ItemRefine.h"
#include "definitions/items/SkillItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"

namespace ItemTesting {
namespace {

// Members are built in the order they are declared, so the world and its scope exist before the
// content is loaded into them. GoogleTest builds a new fixture object per test, so a record
// changed by one test is loaded afresh for the next.
class ItemContentTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::ContentReport report =
      GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());

  template <class T>
  T* Find(const std::string& id) {
    return world.Service<Engine::ContentStore>().Find<T>(id);
  }
};

bool IsItemFile(const std::string& file) {
  // A plain substring test, so whatever stands before "rpg/" does not matter, but the path must
  // use forward slashes to match.
  return file.find("rpg/items/") != std::string::npos || file.find("rpg/cashshop/") != std::string::npos;
}

// The only problems the item files may have: references to records that other folders provide.
TEST_F(ItemContentTest, ItemFilesLoadWithoutProblemsOfTheirOwn) {
  const std::set<std::string> foreign = {"Strength", "Dexterity", "Vitality", "Intelligence", "Fire",
                                         "Warrior",  "Ranger",    "Mage",     "Fireball"};
  for (const Engine::ContentIssue& issue : report.issues) {
    if (!IsItemFile(issue.file)) continue;
    const std::string& m = issue.message;
    bool expected = false;
    for (const std::string& id : foreign) {
      // The quotes are part of the tail, so an id matches as a whole: " named 'Fire'" does not
      // accept a message ending in " named 'Fireball'".
      const std::string tail = " named '" + id + "'";
      // rfind with position 0 tests the start of the message. The size test must come before
      // compare: with a message shorter than the tail the unsigned subtraction would wrap round
      // and compare would throw.
      expected = expected || (m.rfind("dangling reference: no ", 0) == 0 && m.size() > tail.size() &&
                              m.compare(m.size() - tail.size(), tail.size(), tail) == 0);
    }
    EXPECT_TRUE(expected) << issue.ToString();
  }
}

TEST_F(ItemContentTest, EveryPlannedItemIsThereWithItsKind) {
  struct Expected {
    const char* id;
    ItemType type;
  };
  const Expected items[] = {
      {"ShortSword", ItemType::Weapon},
      {"IronSword", ItemType::Weapon},
      {"LongBow", ItemType::Weapon},
      {"HuntingRifle", ItemType::Weapon},
      {"OakStaff", ItemType::Weapon},
      {"WoodenArrows", ItemType::Ammo},
      {"RifleRounds", ItemType::Ammo},
      {"LeatherHelmet", ItemType::Armor},
      {"LeatherArmor", ItemType::Armor},
      {"LeatherBoots", ItemType::Armor},
      {"WoodenShield", ItemType::Shield},
      {"HealthPotion", ItemType::Potion},
      {"ManaPotion", ItemType::Potion},
      {"WoodenWall", ItemType::Building},
      {"WolfWhistle", ItemType::Pet},
      {"SaddledHorse", ItemType::Mount},
      {"RubyShard", ItemType::SocketEnhancer},
      {"FireballScroll", ItemType::Skill},
      {"Wood", ItemType::Junk},
      {"IronOre", ItemType::Junk},
      {"WolfPelt", ItemType::Junk},
  };
  // Created after the fixture has loaded the content, so the warning count at the end is about the
  // look-ups and Validate calls of this test.
  Engine::LogCapture log;
  for (const Expected& e : items) {
    BaseItem* item = Find<BaseItem>(e.id);
    // Stops the test at a missing record, because the lines below dereference the item.
    ASSERT_NE(item, nullptr) << e.id;
    EXPECT_EQ(item->GetItemType(), e.type) << e.id;
    // Validate returns true when it had to change something, so false means the record was already
    // in order as loaded.
    EXPECT_FALSE(item->Validate()) << e.id << ": shipped records need no repair";
    EXPECT_FALSE(item->entityName.empty()) << e.id;
    if (ItemExtension::IsEquipment(item)) {
      EXPECT_GT(ItemExtension::As<IEquipmentItem>(item)->GetMaxDurability(), 0) << e.id;
      EXPECT_NE(item->GetItemRefine(), nullptr) << e.id;
    }
  }
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);

  for (const char* id : {"Sword", "Bow", "Rifle", "Staff"}) EXPECT_NE(Find<WeaponType>(id), nullptr) << id;
  for (const char* id : {"Arrow", "Bullet"}) EXPECT_NE(Find<AmmoType>(id), nullptr) << id;
  for (const char* id : {"Helmet", "BodyArmor", "Boots"}) EXPECT_NE(Find<ArmorType>(id), nullptr) << id;
  EXPECT_NE(Find<EquipmentSet>("LeatherSet"), nullptr);
}

TEST_F(ItemContentTest, ShippedItemsReferToEachOther) {
  auto* bow = Find<WeaponItem>("LongBow");
  auto* arrows = Find<AmmoItem>("WoodenArrows");
  ASSERT_NE(bow, nullptr);
  ASSERT_NE(arrows, nullptr);
  ASSERT_NE(bow->weaponType, nullptr);
  // Compares addresses: the bow's type and the arrows must point to the very same AmmoType record,
  // not to two records that look alike.
  EXPECT_EQ(bow->weaponType->requireAmmoType, arrows->ammoType);
  EXPECT_EQ(bow->GetEquipType(), WeaponItemEquipType::TwoHand);
  auto* rifle = Find<WeaponItem>("HuntingRifle");
  ASSERT_NE(rifle, nullptr);
  EXPECT_GT(rifle->ammoCapacity, 0);
  EXPECT_EQ(rifle->weaponType->requireAmmoType, Find<AmmoItem>("RifleRounds")->ammoType);
  auto* sword = Find<WeaponItem>("ShortSword");
  // A null ammo type means that the weapon needs no ammunition.
  EXPECT_EQ(sword->weaponType->requireAmmoType, nullptr);
  EXPECT_EQ(sword->weaponType->damageInfo.damageType, DamageType::Melee);
  EXPECT_EQ(sword->GetMaxLevel(), 4);
  EXPECT_EQ(sword->RarityTitle(), "Forged");
  auto* helmet = Find<ArmorItem>("LeatherHelmet");
  EXPECT_EQ(helmet->armorType, Find<ArmorType>("Helmet"));
  EXPECT_EQ(helmet->equipmentSet, Find<EquipmentSet>("LeatherSet"));
  EXPECT_EQ(helmet->GetMaxLevel(), 3);
}

TEST_F(ItemContentTest, CashShopOffersLoad) {
  auto* bundle = Find<CashShopItem>("CashShop_PotionBundle");
  auto* horse = Find<CashShopItem>("CashShop_HorseSaddle");
  ASSERT_NE(bundle, nullptr);
  ASSERT_NE(horse, nullptr);
  EXPECT_GT(bundle->sellPrice, 0);
  EXPECT_GT(bundle->receiveGold, 0);
  // The size is asserted first because indexing an empty vector below would be undefined.
  ASSERT_EQ(bundle->receiveItems.size(), 2u);
  EXPECT_EQ(bundle->receiveItems[0].item, Find<BaseItem>("HealthPotion"));
  EXPECT_EQ(bundle->receiveItems[0].amount, 5);
  ASSERT_EQ(horse->receiveItems.size(), 1u);
  EXPECT_EQ(horse->receiveItems[0].item, Find<BaseItem>("SaddledHorse"));
  EXPECT_EQ(horse->DataId(), BaseGameData::MakeDataId("CashShop_HorseSaddle"));

  // An offer that pays gold only, and one of several item kinds.
  auto* pouch = Find<CashShopItem>("CashShop_GoldPouch");
  auto* crate = Find<CashShopItem>("CashShop_CrafterCrate");
  ASSERT_NE(pouch, nullptr);
  ASSERT_NE(crate, nullptr);
  EXPECT_GT(pouch->receiveGold, 0);
  EXPECT_TRUE(pouch->receiveItems.empty());
  ASSERT_EQ(crate->receiveItems.size(), 3u);
  for (const ItemAmount& entry : crate->receiveItems) {
    EXPECT_NE(entry.item, nullptr);
    EXPECT_GT(entry.amount, 0);
  }
  // Relies on the order of the entries in the offer: the shard has to be the third.
  EXPECT_EQ(crate->receiveItems[2].item, Find<BaseItem>("RubyShard"));
}

// The registry keeps the first offer of a data id, in database order.
TEST_F(ItemContentTest, TheFirstOfferWithAnIdWins) {
  auto* bundle = Find<CashShopItem>("CashShop_PotionBundle");
  auto* horse = Find<CashShopItem>("CashShop_HorseSaddle");
  // A second record under the bundle's name, and so under the same data id, but at another
  // address. That lets the look-up below tell which of the two was kept.
  CashShopItem twin;
  twin.SetName("CashShop_PotionBundle");
  CashShopDatabase database;
  // Four entries give a count of 2: the null is skipped, the twin loses to the bundle before it,
  // and the horse is added.
  database.cashStopItems = {nullptr, bundle, &twin, horse};
  Engine::GameObject* go = Engine::GameObject::Create(world, "GameInstance");
  // The object stays inactive until the component has its database, so nothing started by
  // activation finds the pointer unset.
  go->SetActive(false);
  auto* gi = go->AddComponent<Varkendel::GameInstance>();
  gi->cashShopDatabase = &database;
  go->SetActive(true);
  gi->LoadedGameData();
  auto& shop = Varkendel::GameInstance::CashShopItems();
  EXPECT_EQ(shop.Count(), 2u);
  EXPECT_EQ(shop.Find(bundle->DataId()), bundle);
  EXPECT_EQ(shop.Find(horse->DataId()), horse);
}

}  // namespace
}  // namespace ItemTesting
