/*
 * Guards the name tables of the game's enums against accidental change. One template walks an
 * enum's table and checks that names and values are unique and convert both ways, and the single
 * test calls it once per enum with the expected storage type, entry count, last name and last
 * value. Those expectations are written out by hand, so adding or removing an entry, or changing
 * the last one, means updating the matching line here.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/records/FilterCategory.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/core/GameInstanceTypes.h"
#include "definitions/core/WarpPortalDatabase.h"
#include "definitions/driving/GameEnums.h"
#include "definitions/driving/VehicleSteeringType.h"
#include "definitions/items/BaseWeaponAbility.h"
#include "definitions/items/IShooterWeaponController.h"
#include "definitions/items/ItemEnums.h"
#include "definitions/items/ItemType.h"
#include "definitions/skills/GuildSkillType.h"
#include "definitions/skills/SimpleAreaAttackSkill.h"
#include "definitions/skills/Skill.h"
#include "definitions/skills/SkillType.h"
#include "definitions/stats/DamageType.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/MapInfo.h"
#include "definitions/world/NpcDialogTypes.h"
#include "definitions/world/QuestTask.h"
#include "engine/assets/Fields.h"
#include "ui/kit/UISelectionManager.h"

namespace {

// The enumerators and their names come from one list per enum: content files name the values, so
// each name must stay its enumerator's text, map back to it, and no two may share a name or value.
template <class E, class Width>
void ExpectNamed(size_t count, std::string_view lastName, int64_t lastValue) {
  // Checked while compiling, so a changed underlying type stops the build instead of failing a
  // test run. It matters wherever a value is stored or sent at its own size.
  static_assert(std::is_same_v<std::underlying_type_t<E>, Width>, "stored width changed");
  // The text of typeid names differs between compilers, so it serves only as a label in failure
  // messages. It is needed there because a failure is reported at a line of this template, which
  // is the same for each enum.
  const char* what = typeid(E).name();
  const auto& items = Engine::EnumNames<E>::items;
  // Must be fatal, because items[count - 1] below would read past the table if it were shorter
  // than expected. The fatal form returns from this helper alone, so the remaining enums are still
  // checked.
  ASSERT_EQ(std::size(items), count) << what;
  std::set<std::string_view> names;
  // Values are widened to int64_t so that enums stored as uint8_t and as int32_t go through the
  // same code and compare as numbers, not characters.
  std::set<int64_t> values;
  for (const auto& item : items) {
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // shows up.
    EXPECT_TRUE(names.insert(item.name).second) << what << " " << item.name;
    EXPECT_TRUE(values.insert(static_cast<int64_t>(item.value)).second) << what << " " << item.name;
    EXPECT_EQ(Engine::EnumToName(item.value), item.name) << what;
    EXPECT_EQ(Engine::EnumFromName<E>(item.name), item.value) << what;
  }
  // Refers to the last entry in table order, which need not be the value count - 1.
  EXPECT_EQ(items[count - 1].name, lastName) << what;
  EXPECT_EQ(static_cast<int64_t>(items[count - 1].value), lastValue) << what;
  // An unknown name must come back as an empty optional and not as some default enumerator, so a
  // misspelled name in content can be told from a real value.
  EXPECT_EQ(Engine::EnumFromName<E>("NoSuchValue"), std::nullopt) << what;
}

TEST(EnumNames, EveryNamedEnumRoundTripsItsOwnNames) {
  ExpectNamed<FilterCategory, int32_t>(10, "Wheel", 9);
  ExpectNamed<DimensionType, int32_t>(2, "Dimension2D", 1);
  ExpectNamed<CurrentPositionSaveMode, int32_t>(2, "UseRespawnPosition", 1);
  ExpectNamed<InventorySystem, int32_t>(2, "LimitSlots", 1);
  ExpectNamed<TestInEditorMode, int32_t>(2, "Mobile", 1);
  ExpectNamed<WarpPortalType, int32_t>(2, "EnterInstance", 1);
  ExpectNamed<GameAssets::Scripts::Data::CurrencyType, int32_t>(3, "Coin", 2);
  ExpectNamed<GameAssets::Scripts::Data::AvatarPriceTier, int32_t>(6, "CoinT5", 5);
  // The number inside a name is not its value: CoinT9 is 18 here, while CashT20 in the next line
  // happens to be 20.
  ExpectNamed<GameAssets::Scripts::Data::PartPriceTier, int32_t>(19, "CoinT9", 18);
  ExpectNamed<GameAssets::Scripts::Data::EventPriceTier, int32_t>(21, "CashT20", 20);
  ExpectNamed<GameAssets::Scripts::Data::EnergyPriceTier, int32_t>(2, "EnergyT2", 1);
  ExpectNamed<GameAssets::Scripts::Data::PropertyPriceTier, int32_t>(22, "CoinG3", 21);
  ExpectNamed<GameAssets::Scripts::Data::PropertyClassType, int32_t>(8, "ClassG", 7);
  ExpectNamed<GameAssets::Scripts::Data::RacingClubType, int32_t>(9, "HyperDrive", 8);
  ExpectNamed<GameAssets::Scripts::Data::VehicleSubClassType, int32_t>(2, "C2", 1);
  ExpectNamed<GameAssets::Scripts::Data::VehicleDriveType, int32_t>(3, "Awd", 2);
  ExpectNamed<GameAssets::Scripts::Data::VehicleFuelType, int32_t>(2, "ElectricEngine", 1);
  ExpectNamed<GameAssets::Scripts::Data::VehiclePriceTier, int32_t>(75, "CoinH25", 74);
  ExpectNamed<GameAssets::Scripts::Data::VehicleSteeringType, int32_t>(3, "Constant", 2);
  ExpectNamed<WeaponAbilityState, int32_t>(4, "Activating", 3);
  ExpectNamed<ShooterControllerViewMode, uint8_t>(2, "Fps", 1);
  ExpectNamed<WeaponItemEquipType, uint8_t>(3, "TwoHand", 2);
  ExpectNamed<FireType, uint8_t>(2, "Automatic", 1);
  ExpectNamed<LegacyItemType, uint8_t>(15, "SkillReset", 14);
  ExpectNamed<ItemType, uint8_t>(11, "Skill", 10);
  ExpectNamed<GuildSkillType, int32_t>(2, "Passive", 1);
  // Two different nested enums share the name SkillAttackType. BasedOnWeapon is 1 in this one and
  // 2 in the one from Skill, so their numbers cannot be exchanged.
  ExpectNamed<SimpleAreaAttackSkill::SkillAttackType, uint8_t>(2, "BasedOnWeapon", 1);
  ExpectNamed<Skill::SkillAttackType, uint8_t>(3, "BasedOnWeapon", 2);
  ExpectNamed<Skill::SkillBuffType, uint8_t>(6, "Toggle", 5);
  ExpectNamed<SkillType, uint8_t>(3, "CraftItem", 2);
  // Custom sits at 254, far from the other entries' count of 4, and still fits the uint8_t
  // storage, whose top value is 255. NpcDialogConditionType below does the same.
  ExpectNamed<DamageType, uint8_t>(4, "Custom", 254);
  ExpectNamed<MonsterCharacteristic, int32_t>(3, "Assist", 2);
  ExpectNamed<PvpMode, int32_t>(4, "GuildPvp", 3);
  ExpectNamed<OverrideRespawnPointMode, int32_t>(2, "Override", 1);
  ExpectNamed<NpcDialogType, uint8_t>(11, "RepairItem", 10);
  ExpectNamed<NpcDialogConditionType, uint8_t>(8, "Custom", 254);
  ExpectNamed<QuestTaskType, uint8_t>(2, "CollectItem", 1);
  ExpectNamed<BuffType, uint8_t>(5, "SpawnBuff", 4);
  ExpectNamed<HotkeyType, uint8_t>(3, "Item", 2);
  ExpectNamed<SkillUsageType, uint8_t>(2, "GuildSkill", 1);
  ExpectNamed<SummonType, uint8_t>(3, "Pet", 2);
  ExpectNamed<Varkendel::UISelectionMode, int32_t>(3, "SelectMultiple", 2);
}

}  // namespace
