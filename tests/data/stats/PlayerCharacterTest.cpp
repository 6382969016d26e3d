/*
 * Checks how a player class is repaired, combined and registered. Validate clears hand items and
 * armor pieces that cannot be worn together, and its return value says whether it changed the
 * record; the hand rules log warnings while the armor rules stay silent. The fixture builds one
 * item of each relevant sort, and a table of cases combines them by name. Other tests cover
 * combined skill levels, the choice of start map and position, and which referenced items
 * registration brings along.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/stats/StatsTestSupport.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/JunkItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/MapInfo.h"

namespace Varkendel::StatsTesting {
namespace {

// The table compares logged messages with these texts character by character, so a changed wording
// in Validate has to be changed here as well.
constexpr const char* kRightNotWeapon = "Right hand equipment is not weapon";
constexpr const char* kLeftNotWeaponOrShield = "Left hand equipment is not weapon or shield";
constexpr const char* kTwoHandRight = "Cannot set left hand equipment because it's equipping two hand weapon";
constexpr const char* kCannotDual =
    "Cannot set left hand equipment because it's equipping one hand weapon which cannot equip dual";
constexpr const char* kLeftOneOrTwoHand = "Left hand weapon cannot be OneHand or TwoHand";

class PlayerCharacterTest : public StatsTest {
 protected:
  WeaponType* Type(const std::string& name, WeaponItemEquipType equipType) {
    auto* type = Make<WeaponType>(name);
    type->equipType = equipType;
    return type;
  }
  WeaponItem* Weapon(const std::string& name, WeaponType* type) {
    auto* weapon = Make<WeaponItem>(name);
    weapon->weaponType = type;
    return weapon;
  }
  ArmorItem* Armor(const std::string& name, const std::string& position) {
    auto* armor = Make<ArmorItem>(name);
    armor->equipPosition = position;
    return armor;
  }
  // Returns messages in the order they were logged, including levels above Warning, so an
  // unexpected error also breaks the comparison. Each entry must carry the tag of the record under
  // test.
  std::vector<std::string> Warnings(const Engine::LogCapture& log, const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& e : log.AtLeast(Engine::LogLevel::Warning)) {
      EXPECT_EQ(e.tag, tag);
      out.push_back(e.message);
    }
    return out;
  }

  // Members are initialized in the order of declaration, so the weapon types have to come before
  // the weapons that point to them.
  WeaponType* oneHandType = Type("OneHandType", WeaponItemEquipType::OneHand);
  WeaponType* dualType = Type("DualType", WeaponItemEquipType::OneHandCanDual);
  WeaponType* twoHandType = Type("TwoHandType", WeaponItemEquipType::TwoHand);
  WeaponItem* sword = Weapon("Sword", oneHandType);
  WeaponItem* dagger = Weapon("Dagger", dualType);
  WeaponItem* greatsword = Weapon("Greatsword", twoHandType);
  // A weapon whose type is missing is still a WeaponItem by class, which separates a check of the
  // class from a check of the type.
  WeaponItem* typeless = Weapon("Typeless", nullptr);
  ShieldItem* shield = Make<ShieldItem>("Shield");
  JunkItem* junk = Make<JunkItem>("Junk");
};

// The texts are item names instead of pointers because the table is created without a fixture
// object, before any item exists. PlayerHands looks them up once its own items are built.
struct HandCase {
  const char* name;
  const char* right;  // item names of the fixture, "" for none
  const char* left;
  bool keepsRight;
  bool keepsLeft;
  std::vector<const char*> warnings;
};
void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class PlayerHands : public PlayerCharacterTest, public ::testing::WithParamInterface<HandCase> {
 protected:
  BaseItem* ByName(const std::string& name) {
    for (BaseItem* item : std::vector<BaseItem*>{sword, dagger, greatsword, typeless, shield, junk})
      if (item->Name() == name) return item;
    // The empty name matches no item and so stands for an empty hand.
    return nullptr;
  }
};

TEST_P(PlayerHands, ValidationClearsWhatAHandCannotHoldWithItsWarnings) {
  const HandCase& c = GetParam();
  PlayerCharacter* warrior = Make<PlayerCharacter>("Warrior");
  BaseItem* right = ByName(c.right);
  BaseItem* left = ByName(c.left);
  warrior->rightHandEquipItem = right;
  warrior->leftHandEquipItem = left;
  Engine::LogCapture log;
  // Each hand that gets cleared leaves at least one warning, so for this table a change and a
  // non-empty warning list go together.
  EXPECT_EQ(warrior->Validate(), !c.warnings.empty());
  EXPECT_EQ(warrior->rightHandEquipItem, c.keepsRight ? right : nullptr);
  // For an empty hand the kept value is itself null, so either flag would pass; such cases use
  // true.
  EXPECT_EQ(warrior->leftHandEquipItem, c.keepsLeft ? left : nullptr);
  const std::vector<std::string> expected(c.warnings.begin(), c.warnings.end());
  EXPECT_EQ(Warnings(log, "Warrior"), expected);
}

// The left hand takes a shield or a weapon of the dual type. A two-hand weapon on the right rules
// out even the shield, and a plain one-hand weapon rules out another weapon but not the shield.
// Checks go on after a hand is cleared: Sword with Greatsword logs two warnings. A typeless right
// weapon is rejected and still counts as unable to dual, so Dagger is cleared too. Junk on the
// left beside Greatsword gets just the warning about its own kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerHands,
    ::testing::Values(
        HandCase{"DualRightOneHandLeft", "Dagger", "Sword", true, false, {kLeftOneOrTwoHand}},
        HandCase{"DualBoth", "Dagger", "Dagger", true, true, {}},
        HandCase{"OneHandRightDualLeft", "Sword", "Dagger", true, false, {kCannotDual}},
        HandCase{"OneHandRightTwoHandLeft", "Sword", "Greatsword", true, false, {kCannotDual, kLeftOneOrTwoHand}},
        HandCase{"TwoHandRightShield", "Greatsword", "Shield", true, false, {kTwoHandRight}},
        HandCase{"OneHandRightShield", "Sword", "Shield", true, true, {}},
        HandCase{"ShieldAlone", "", "Shield", true, true, {}}, HandCase{"DualLeftAlone", "", "Dagger", true, true, {}},
        HandCase{"JunkRightShield", "Junk", "Shield", false, true, {kRightNotWeapon}},
        HandCase{"ShieldRight", "Shield", "", false, true, {kRightNotWeapon}},
        HandCase{"TypelessRightDualLeft", "Typeless", "Dagger", false, false, {kRightNotWeapon, kCannotDual}},
        HandCase{"JunkLeft", "Greatsword", "Junk", true, false, {kLeftNotWeaponOrShield}},
        HandCase{"TypelessLeft", "", "Typeless", true, false, {kLeftNotWeaponOrShield}},
        HandCase{"NothingHeld", "", "", true, true, {}}),
    [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerCharacterTest, ArmorPiecesThatAreNoArmorOrShareAPositionAreClearedInPlaceSilently) {
  ArmorItem* helmet = Armor("Helmet", "Head");
  ArmorItem* hat = Armor("Hat", "Head");
  ArmorItem* boots = Armor("Boots", "Feet");
  PlayerCharacter* ranger = Make<PlayerCharacter>("Ranger");
  // Junk is no armor, and hat claims the position helmet already holds, so the earlier piece wins.
  // Cleared pieces become null in their slot and the list keeps its five entries, so boots stays
  // at index 4.
  ranger->armorItems = {helmet, junk, nullptr, hat, boots};
  Engine::LogCapture log;
  EXPECT_TRUE(ranger->Validate());
  EXPECT_EQ(ranger->armorItems, (std::vector<BaseItem*>{helmet, nullptr, nullptr, nullptr, boots}));
  // Validate returned true without a warning, so the return value has to be used to detect a
  // repair; the log is not enough.
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
  EXPECT_FALSE(ranger->Validate()) << "nothing left to repair";
}

TEST_F(PlayerCharacterTest, ValidateAlsoMovesLegacyArmor) {
  PlayerCharacter* mage = Make<PlayerCharacter>("Mage");
  mage->stats.baseStats.armor = 3;
  // The player's own checks run in addition to those shared with other characters, so the old
  // armor stat is moved here as well.
  EXPECT_TRUE(mage->Validate());
  ASSERT_EQ(mage->armors.size(), 1u);
  EXPECT_FLOAT_EQ(mage->armors[0].amount.baseAmount, 3);
}

TEST_F(PlayerCharacterTest, SkillLevelsCombineDuplicatesAndSkipEntriesWithoutSkill) {
  BaseSkill* slash = Make<PlainSkill>("Slash");
  BaseSkill* heal = Make<PlainSkill>("Heal");
  PlayerCharacter* warrior = Make<PlayerCharacter>("Warrior");
  warrior->skillLevels = {{slash, 1}, {nullptr, 4}, {heal, 2}, {slash, 2}};
  const SkillDictionary& skills = warrior->CacheSkillLevels();
  ASSERT_EQ(skills.size(), 2u);
  // The two slash entries add up, 1 + 2 = 3, and the entry without a skill is dropped.
  EXPECT_EQ(skills.at(slash), 3);
  EXPECT_EQ(skills.at(heal), 2);
  // The authored list keeps its four entries; combining them affects the cached dictionary alone.
  EXPECT_EQ(warrior->SkillLevels().size(), 4u);
}

TEST_F(PlayerCharacterTest, StartMapFallsBackToTheFirstRegisteredMapAndPositionToItsStart) {
  PlayerCharacter* warrior = Make<PlayerCharacter>("Warrior");
  // With no start map set and none registered there is nothing to fall back to. StartMap reports
  // that as null, while StartPosition throws, so callers have to handle the two differently.
  EXPECT_EQ(warrior->StartMap(), nullptr);
  EXPECT_THROW(warrior->StartPosition(), std::logic_error) << "no map to ask";
  warrior->useOverrideStartPosition = true;
  warrior->overrideStartPosition = {1, 2, 3};
  EXPECT_FLOAT_EQ(warrior->StartPosition().y, 2) << "the override needs no map";

  auto map = [this](const char* name, Engine::Vector3 start) {
    MapInfo* m = Make<MapInfo>(name);
    m->scene.sceneName = name;
    m->startPosition = start;
    return m;
  };
  MapInfo* meadow = map("Meadow", {10, 0, 5});
  MapInfo* highlands = map("Highlands", {-4, 8, 0});
  GameInstance::AddMapInfos(std::vector<BaseMapInfo*>{meadow, highlands});
  // The override would otherwise hide the map's position, since it is used without asking for a
  // map.
  warrior->useOverrideStartPosition = false;
  // Meadow was added first and is taken while startMap is null. Setting startMap below replaces
  // the fallback for both the map and the position.
  EXPECT_EQ(warrior->StartMap(), meadow);
  EXPECT_FLOAT_EQ(warrior->StartPosition().x, 10);
  warrior->startMap = highlands;
  EXPECT_EQ(warrior->StartMap(), highlands);
  EXPECT_FLOAT_EQ(warrior->StartPosition().y, 8);
}

TEST_F(PlayerCharacterTest, RegistrationBringsSkillsAndStartingEquipmentButNotStartItems) {
  BaseSkill* slash = Make<PlainSkill>("Slash");
  ArmorItem* helmet = Armor("Helmet", "Head");
  JunkItem* wood = Make<JunkItem>("Wood");
  PlayerCharacter* warrior = Make<PlayerCharacter>("Warrior");
  warrior->skillLevels = {{slash, 1}};
  warrior->rightHandEquipItem = dagger;
  warrior->leftHandEquipItem = shield;
  warrior->armorItems = {helmet};
  // Wood is referenced here and nowhere else, so its absence from the items shows that start items
  // are not followed. They have to be registered by some other route before they can be looked up.
  warrior->startItems = {{wood, 5}};
  GameInstance::AddCharacters(std::vector<BaseCharacter*>{warrior});
  EXPECT_TRUE(GameInstance::Characters().ContainsKey(warrior->DataId()));
  EXPECT_TRUE(GameInstance::PlayerCharacters().ContainsKey(warrior->DataId()));
  // The character goes into the general collection and into the one for its own kind, not into the
  // one for monsters.
  EXPECT_FALSE(GameInstance::MonsterCharacters().ContainsKey(warrior->DataId()));
  EXPECT_TRUE(GameInstance::Skills().ContainsKey(slash->DataId()));
  for (BaseItem* item : std::vector<BaseItem*>{dagger, shield, helmet})
    EXPECT_TRUE(GameInstance::Items().ContainsKey(item->DataId())) << item->Id();
  EXPECT_FALSE(GameInstance::Items().ContainsKey(wood->DataId()));
}

}  // namespace
}  // namespace Varkendel::StatsTesting
