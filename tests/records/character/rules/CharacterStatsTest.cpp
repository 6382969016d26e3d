/*
 * Builds up a character record step by step and checks the sums derived from it: hp, evasion,
 * attributes, armor, skill levels and set counts. Most tests change the shared record `data` and
 * read the result through Cache(), so a change has to be one that the cache notices before the
 * next read. The others call the extension or the socket bonus functions directly and choose the
 * options and containers themselves. While a class is set, the hp read through Cache() starts from
 * its 100 and bonuses come on top.
 */
#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/rules/CharacterItemBonuses.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/items/Item.h"
#include "records/character/rules/RulesTestFixture.h"

namespace RulesTesting {
namespace {

using StatsTest = CharacterRulesTest;
using Ext = CharacterStatsExtension;

struct SetCase {
  int pieces;
  int32_t counted;  // pieces minus one
  float hp;         // class 100 + the set steps granted
};

// The first step adds 100 hp and the second 1000, and reaching the second keeps the first: three
// pieces give 100 + 100 + 1000 = 1200. Five pieces raise the count to 4 but find no further step.
TEST_F(StatsTest, SetPiecesGrantTheirStepsAtTwoPiecesAndStopAtTheLastStep) {
  for (const SetCase& c : {SetCase{1, 0, 100}, SetCase{2, 1, 200}, SetCase{3, 2, 1200}, SetCase{5, 4, 1200}}) {
    SCOPED_TRACE(c.pieces);
    // The cases share one record, so the pieces of the case before must go first or they would
    // count again.
    data.equipItems.Clear();
    for (int i = 0; i < c.pieces; ++i) Equip(*guardPieces[static_cast<size_t>(i)]);
    EXPECT_EQ(Cache().GetEquipmentSet("GuardSet"), c.counted);
    EXPECT_FLOAT_EQ(Cache().Stats().hp, c.hp);
  }
}

TEST_F(StatsTest, ASetPieceInTheRightHandCountsLikeAWornPiece) {
  Equip(*guardPieces[0]);
  data.EquipWeapons()->rightHand = CharacterItem::Create(*sword, 1, 1);
  data.SetEquipWeaponSet(0);  // the hand was changed inside the set record: mark it
  // The sword belongs to the set too, so one worn piece and one in the hand make two pieces: count
  // 1 and the first step.
  EXPECT_EQ(Cache().GetEquipmentSet("GuardSet"), 1);
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 200);
}

TEST_F(StatsTest, IdenticalSocketsCountTwiceAndUnknownSocketsAreSkipped) {
  CharacterItemPtr helmet = CharacterItem::Create(*guardPieces[0], 1, 1);
  // The gem is worth 7 hp, so the same id twice gives 14; no item is registered under 12345.
  helmet->sockets = {gem->DataId(), gem->DataId(), 12345};
  EXPECT_FLOAT_EQ(CharacterItemBonuses::GetSocketsIncreaseStats(*helmet).hp, 14);
  data.equipItems.Add(helmet);
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 114);

  // A record that is not equipment has no socket bonus, whatever its sockets say.
  CharacterItemPtr lump = CharacterItem::Create(*ore, 1, 1);
  lump->sockets = {gem->DataId()};
  EXPECT_FLOAT_EQ(CharacterItemBonuses::GetSocketsIncreaseStats(*lump).hp, 0);
}

TEST_F(StatsTest, SocketsOfDifferentEnhancerKindsEachAddTheirOwnEffect) {
  // Two kinds of enhancer record and a record that is none, in turns, so each socket's kind
  // differs from the one before it.
  auto legacyGem = Named<Item>("LegacyGem");
  legacyGem->itemType = LegacyItemType::SocketEnhancer;
  legacyGem->socketEnhanceEffect.stats.hp = 3;
  // Sockets hold data ids only, so the new gem must be registered before its id can lead to its
  // effect.
  Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{legacyGem.get()});
  CharacterItemPtr helmet = CharacterItem::Create(*guardPieces[0], 1, 1);
  helmet->sockets = {gem->DataId(), legacyGem->DataId(), ore->DataId(),      gem->DataId(),
                     ore->DataId(), legacyGem->DataId(), legacyGem->DataId()};
  // 2 gems x 7 + 3 legacy gems x 3 + 2 ores x 0 = 23. The second round must give the same sum, so
  // a call may not leave anything behind that alters the next one.
  for (int round = 0; round < 2; ++round)
    EXPECT_FLOAT_EQ(CharacterItemBonuses::GetSocketsIncreaseStats(*helmet).hp, 23);
}

TEST_F(StatsTest, AttributeRatesApplyToTheCharacterPartOnly) {
  AttributeIncremental rate;
  rate.attribute = agility.get();
  rate.amount = {0.1f, 0};
  guardPieces[0]->increaseAttributesRate = {rate};
  AttributeIncremental flat;
  flat.attribute = agility.get();
  flat.amount = {5, 0};
  guardPieces[1]->increaseAttributes = {flat};
  Equip(*guardPieces[0]);
  EXPECT_FLOAT_EQ(Cache().GetAttribute("Agility"), 0);  // no allotted agility: the rate adds nothing

  data.attributes.Add(CharacterAttribute::Create(*agility, 20));
  Equip(*guardPieces[1]);
  // 20 allotted + 2 from the rate (of the 20, not of the flat 5) + 5 flat.
  EXPECT_FLOAT_EQ(Cache().GetAttribute("Agility"), 27);
  // One point of agility is worth one evasion, and the stats use the full 27, the equipment part
  // included.
  EXPECT_FLOAT_EQ(Cache().Stats().evasion, 27);
}

struct SkillCase {
  const Skill* skill;
  int16_t level;
  float hp;
};

TEST_F(StatsTest, OnlyPassiveSkillsAboveLevelZeroGrantTheirBuff) {
  const SkillCase cases[] = {
      {toughness.get(), 0, 100},
      {toughness.get(), 2, 110},  // 5 + 5 x (2 - 1)
      {slash.get(), 3, 100},
  };
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(c.level);
    // SetSkills replaces the list, so the cases do not pile up. Slash leaves the hp at 100 even at
    // level 3 because it is not passive.
    data.SetSkills({CharacterSkill::Create(*c.skill, c.level)});
    EXPECT_FLOAT_EQ(Cache().Stats().hp, c.hp);
  }
}

TEST_F(StatsTest, EquipmentThatGrantsAPassiveSkillGrantsItsBonusToo) {
  SkillLevel grant;
  grant.skill = toughness.get();
  grant.level = 1;
  guardPieces[0]->increaseSkillLevels = {grant};
  Equip(*guardPieces[0]);
  EXPECT_EQ(Cache().GetSkill("Toughness"), 1);
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 105);
}

TEST_F(StatsTest, WithoutAClassOnlyAllottedAttributesCount) {
  // Without a class the base 100 hp is gone as well, which leaves 3 strength x 10 hp = 30. The
  // learned toughness would be worth 10 at level 2, but GetSkills returns nothing here.
  data.dataId = 0;
  data.SetAttributes({CharacterAttribute::Create(*strength, 3)});
  data.SetSkills({CharacterSkill::Create(*toughness, 2)});
  EXPECT_TRUE(Ext::GetSkills(&data, true).empty());
  EXPECT_FLOAT_EQ(Cache().Stats().hp, 30);
  EXPECT_FLOAT_EQ(Cache().GetAttribute("Strength"), 3);
  EXPECT_TRUE(Cache().Resistances().empty());
}

TEST_F(StatsTest, TwoLearnedRecordsOfOneSkillAddTheirLevelsAndWrapAt16Bits) {
  // 30000 + 30000 = 60000 does not fit in int16_t and becomes 60000 - 65536 = -5536.
  data.SetSkills({CharacterSkill::Create(*slash, 30000), CharacterSkill::Create(*slash, 30000)});
  EXPECT_EQ(Ext::GetSkills(&data, false).at(slash.get()), static_cast<int16_t>(-5536));
}

TEST_F(StatsTest, CombineAddsToTheContainersAndFalseStartsFromZero) {
  Equip(*guardPieces[0]);
  Equip(*guardPieces[1]);
  CharacterStats stats;
  stats.hp = 1;
  AttributeDictionary attributes{{strength.get(), 2.0f}};
  ResistanceDictionary resistances;
  ArmorDictionary armors;
  DamageDictionary damages;
  SkillDictionary skills;
  EquipmentSetDictionary sets;
  // With true the bonus is added to what the caller passes in: 1 + 100 = 101, and the 2 strength
  // stay.
  Ext::GetEquipmentSetBonus(&data, stats, attributes, resistances, armors, damages, skills, sets, true);
  EXPECT_FLOAT_EQ(stats.hp, 101);
  EXPECT_FLOAT_EQ(attributes.at(strength.get()), 2);
  // With false the containers are reset first, so the hp is 100 and not 201, and the strength
  // entry is gone because the set step grants none. The set count is again 1, not 2.
  Ext::GetEquipmentSetBonus(&data, stats, attributes, resistances, armors, damages, skills, sets, false);
  EXPECT_FLOAT_EQ(stats.hp, 100);
  EXPECT_TRUE(attributes.empty());
  EXPECT_EQ(sets.at(guardSet.get()), 1);
}

TEST_F(StatsTest, SumsWithoutOptionsAreTheCharacterPart) {
  data.SetAttributes({CharacterAttribute::Create(*strength, 1)});
  data.SetSkills({CharacterSkill::Create(*toughness, 1)});
  const SkillDictionary skills = Ext::GetSkills(&data, true);
  // A null skill dictionary leaves the passive buffs out: 100 + 10 for one strength. Passing the
  // skills adds 5 for toughness at level 1.
  EXPECT_FLOAT_EQ(Ext::GetStats(&data, false, false, nullptr).hp, 110);
  EXPECT_FLOAT_EQ(Ext::GetStats(&data, false, false, &skills).hp, 115);
  EXPECT_FLOAT_EQ(Ext::GetAttributes(&data, false, false, &skills).at(strength.get()), 1);
  // A null character gives zero stats, even when skills are passed.
  EXPECT_FLOAT_EQ(Ext::GetStats(nullptr, true, true, &skills).hp, 0);
}

TEST_F(StatsTest, ArmorComesFromDefendItemsScaledByWear) {
  ArmorIncremental own;
  own.damageElement = fire.get();
  own.amount = {20, 0};
  guardPieces[0]->armorAmount = own;
  guardPieces[0]->maxDurability = 100;
  CharacterItemPtr piece = Equip(*guardPieces[0]);
  EXPECT_FLOAT_EQ(Cache().GetArmor("Fire"), 20);
  piece->durability = 50;  // half: rate 0.75
  // The durability was written straight into the worn record, so a setter of `data` is called to
  // have the cached sums made again: 20 x 0.75 = 15.
  data.SetLevel(1);
  EXPECT_FLOAT_EQ(Cache().GetArmor("Fire"), 15);
}

}  // namespace
}  // namespace RulesTesting
