/*
 * Checks that handing items to GameInstance::AddItems also registers what those items refer to:
 * weapon and armor types, damage elements, equipment sets, skills, and pet or mount templates.
 * Each test builds records with Make, links them by pointer and passes in only the items, so
 * whatever else turns up in a registry was reached by following those links. Counts are checked
 * beside lookups to show that empty references add nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ItemTestWorld.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/EquipmentSet.h"
#include "definitions/items/MountItem.h"
#include "definitions/items/PetItem.h"
#include "definitions/items/PotionItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/SkillItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/DamageElement.h"
#include "kinds/types/GameEntityTypes.h"
#include "kinds/types/VehicleEntity.h"

namespace ItemTesting {
namespace {

using Varkendel::GameInstance;

class ItemRegistrationTest : public ItemTestWorld {};

// The elements are reached by two routes, the weapon's own damage and its list of added damages.
TEST_F(ItemRegistrationTest, RegisteringAWeaponRegistersItsTypeAndDamageElement) {
  auto* fire = Make<DamageElement>("Fire");
  auto* ice = Make<DamageElement>("Ice");
  auto* staffs = Make<WeaponType>("Staff");
  auto* staff = Make<WeaponItem>("OakStaff");
  staff->weaponType = staffs;
  staff->damageAmount.damageElement = fire;
  // The empty entry stands before the ice one, so the walk has to step over it and go on rather
  // than stop.
  staff->increaseDamages.push_back(DamageIncremental{});  // no element: nothing to register
  staff->increaseDamages.back().damageElement = ice;

  // Only the staff is passed; its type and elements must follow from it.
  GameInstance::AddItems(std::vector<BaseItem*>{staff});
  EXPECT_TRUE(GameInstance::Items().ContainsKey(staff->DataId()));
  EXPECT_EQ(GameInstance::WeaponTypes().Find(staffs->DataId()), staffs);
  EXPECT_EQ(GameInstance::DamageElements().Find(fire->DataId()), fire);
  EXPECT_EQ(GameInstance::DamageElements().Find(ice->DataId()), ice);
  // Fire and ice alone: the entry without an element has left no third record.
  EXPECT_EQ(GameInstance::DamageElements().Count(), 2u);
}

// Follows a chain two links deep: the helmet names a set, and the set's effects name an element
// and a skill.
TEST_F(ItemRegistrationTest, ArmorRegistersItsTypeSetAndTheSetsReferences) {
  auto* lightning = Make<DamageElement>("Lightning");
  auto* toughness = Make<BaseSkill>("Toughness");
  auto* set = Make<EquipmentSet>("LeatherSet");
  // The element sits in the first effect and the skill in the second, so registering has to visit
  // both effects, and both kinds of reference within them.
  set->effects.resize(2);
  set->effects[0].damages.push_back(DamageAmount{});
  set->effects[0].damages.back().damageElement = lightning;
  set->effects[1].skills.push_back(SkillLevel{toughness, 1});
  auto* helmets = Make<ArmorType>("Helmet");
  auto* helmet = Make<ArmorItem>("LeatherHelmet");
  helmet->armorType = helmets;
  helmet->equipmentSet = set;

  GameInstance::AddItems(std::vector<BaseItem*>{helmet});
  EXPECT_EQ(GameInstance::ArmorTypes().Find(helmets->DataId()), helmets);
  EXPECT_EQ(GameInstance::EquipmentSets().Find(set->DataId()), set);
  EXPECT_EQ(GameInstance::DamageElements().Find(lightning->DataId()), lightning);
  EXPECT_EQ(GameInstance::Skills().Find(toughness->DataId()), toughness);
}

TEST_F(ItemRegistrationTest, ShieldAndSkillItemRegisterTheirSkills) {
  auto* slash = Make<BaseSkill>("Slash");
  auto* fireball = Make<BaseSkill>("Fireball");
  auto* shield = Make<ShieldItem>("WoodenShield");
  shield->increaseSkillLevels.push_back(SkillLevel{slash, 2});
  auto* scroll = Make<SkillItem>("FireballScroll");
  scroll->usingSkill = fireball;
  scroll->usingSkillLevel = 1;
  auto* potion = Make<PotionItem>("HealthPotion");

  // The null entry is skipped: four pointers go in and three items are registered.
  GameInstance::AddItems(std::vector<BaseItem*>{shield, scroll, potion, nullptr});
  EXPECT_EQ(GameInstance::Items().Count(), 3u);
  EXPECT_EQ(GameInstance::Skills().Find(slash->DataId()), slash);
  EXPECT_EQ(GameInstance::Skills().Find(fireball->DataId()), fireball);
  // One skill from the shield and one from the scroll; the potion brings none.
  EXPECT_EQ(GameInstance::Skills().Count(), 2u);
}

TEST_F(ItemRegistrationTest, PetAndMountItemsRegisterTheEntityTheirUseBringsIn) {
  auto* wolf = MakeTemplate<Varkendel::BaseCharacterEntity>("WolfRunner");
  auto* horse = MakeTemplate<Varkendel::VehicleEntity>("HorseRunner");
  // The cases below read the asset ids of both templates, so the test stops here if either failed
  // to load.
  ASSERT_TRUE(wolf && horse);
  auto* whistle = Make<PetItem>("WolfWhistle");
  whistle->petEntity = wolf;
  auto* saddle = Make<MountItem>("SaddledHorse");
  saddle->mountEntity = horse;
  // The template each item should register, by registry: none for an item that carries none.
  struct Case {
    // The two expected templates are null where the registry in question must stay empty.
    BaseItem* item;
    Varkendel::BaseCharacterEntity* character;
    Varkendel::VehicleEntity* vehicle;
  };
  // Each kind appears once with its entity and once without, since an item with no entity is still
  // registered itself.
  const Case cases[] = {
      {whistle, wolf, nullptr},
      {saddle, nullptr, horse},
      {Make<PetItem>("EmptyEgg"), nullptr, nullptr},
      {Make<MountItem>("EmptySaddle"), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // Names the item in a failure message, as the same checks run for every row.
    SCOPED_TRACE(c.item->Name());
    // The registries carry over between rounds. Without clearing them the wolf of the first round
    // would still be counted when the saddle is checked.
    GameInstance::Items().Clear();
    GameInstance::CharacterEntities().Clear();
    GameInstance::VehicleEntities().Clear();
    GameInstance::AddItems(std::vector<BaseItem*>{c.item});
    EXPECT_TRUE(GameInstance::Items().ContainsKey(c.item->DataId()));
    // Both registries are counted for each item, so a pet landing among the vehicles, or a mount
    // among the characters, fails too.
    EXPECT_EQ(GameInstance::CharacterEntities().Count(), c.character ? 1u : 0u);
    EXPECT_EQ(GameInstance::VehicleEntities().Count(), c.vehicle ? 1u : 0u);
    if (c.character) {
      // Entity templates are looked up by asset id, unlike the item records, which use their data
      // id.
      EXPECT_EQ(GameInstance::CharacterEntities().Find(c.character->AssetId()), c.character);
    }
    if (c.vehicle) {
      EXPECT_EQ(GameInstance::VehicleEntities().Find(c.vehicle->AssetId()), c.vehicle);
    }
  }
}

TEST_F(ItemRegistrationTest, EmptyReferencesRegisterNothing) {
  auto* bare = Make<WeaponItem>("Bare");
  // The weapon is given a type so that one registry does fill. The zeros below then show empty
  // references being skipped, not a registration that did nothing.
  bare->weaponType = Make<WeaponType>("Fists");
  bare->equipmentModels.push_back(EquipmentModel{});  // no model object
  // The scroll has no skill set, which must not add an entry to the skills.
  GameInstance::AddItems(std::vector<BaseItem*>{bare, Make<SkillItem>("BlankScroll")});
  EXPECT_EQ(GameInstance::Items().Count(), 2u);
  EXPECT_EQ(GameInstance::WeaponTypes().Count(), 1u);
  EXPECT_EQ(GameInstance::DamageElements().Count(), 0u);
  EXPECT_EQ(GameInstance::Skills().Count(), 0u);
  EXPECT_EQ(GameInstance::EquipmentSets().Count(), 0u);
  EXPECT_EQ(GameInstance::PoolingObjectPrefabs().Count(), 0u);
}

}  // namespace
}  // namespace ItemTesting
