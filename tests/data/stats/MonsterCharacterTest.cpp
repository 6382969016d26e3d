/*
 * Checks how a monster record turns values authored for its default level into level 1 values, and
 * how the level getters grow them again from there. The shifted values are built on first read and
 * then kept, so a test sets the fields before it calls a getter. Further tests cover the combined
 * skill and drop lists, what registration pulls in along with a monster, and how Validate moves an
 * old armor stat into the armor list.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/stats/StatsTestSupport.h"
#include "definitions/stats/MonsterCharacter.h"

namespace Varkendel::StatsTesting {
namespace {

using MonsterCharacterTest = StatsTest;

struct HpCase {
  int16_t defaultLevel;
  int16_t level;
  float hp;
};
void PrintTo(const HpCase& c, std::ostream* os) { *os << "default " << c.defaultLevel << " level " << c.level; }

// StatsTest already derives from the GoogleTest base, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class MonsterLevelShift : public StatsTest, public ::testing::WithParamInterface<HpCase> {};

// Written as base 500 and growth 50 at the default level.
TEST_P(MonsterLevelShift, StatsAreReadAsWrittenForTheDefaultLevel) {
  const HpCase& c = GetParam();
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  wolf->defaultLevel = c.defaultLevel;
  wolf->stats.baseStats.hp = 500;
  wolf->stats.statsIncreaseEachLevel.hp = 50;
  // The level 1 base is the written base minus growth times (default level - 1), and the getter
  // adds growth times (level - 1). With default 10 the base becomes 500 - 50 * 9 = 50, so level 12
  // gives 50 + 50 * 11 = 600.
  EXPECT_FLOAT_EQ(wolf->GetCharacterStats(c.level).hp, c.hp);
  EXPECT_FLOAT_EQ(wolf->Stats().statsIncreaseEachLevel.hp, 50) << "growth is never shifted";
}

// Level 0 under default 10 goes one step below the level 1 base: 50 - 50 = 0. Default levels of 1,
// 0 and -5 leave the base unshifted, so level 3 under -5 gives 500 + 2 * 50 = 600 instead of
// subtracting a negative number of levels.
INSTANTIATE_TEST_SUITE_P(Levels, MonsterLevelShift,
                         ::testing::Values(HpCase{10, 10, 500}, HpCase{10, 1, 50}, HpCase{10, 0, 0},
                                           HpCase{10, 12, 600}, HpCase{2, 2, 500}, HpCase{2, 1, 450}, HpCase{1, 1, 500},
                                           HpCase{1, 10, 950}, HpCase{0, 1, 500}, HpCase{-5, 3, 600}));

TEST_F(MonsterCharacterTest, ResistancesAndArmorsShiftToWholeNumbersAttributesDoNot) {
  Attribute* strength = Make<Attribute>("Strength");
  DamageElement* fire = Make<DamageElement>("Fire");
  DamageElement* ice = Make<DamageElement>("Ice");
  MonsterCharacter* goblin = Make<MonsterCharacter>("Goblin");
  // Default level 3 takes two steps of growth off each base. Strength becomes 0.5 - 0.4 = 0.1 and
  // keeps its fraction, while the fire armor becomes 10 - 6 = 4.
  goblin->defaultLevel = 3;
  goblin->attributes = {{strength, {0.5f, 0.2f}}};
  goblin->resistances = {{{fire, {0.5f, 0.2f}}}};
  goblin->armors = {{{fire, {10, 3}}}, {{ice, {-0.5f, 0.2f}}}};

  EXPECT_FLOAT_EQ(goblin->Attributes()[0].amount.baseAmount, 0.1f);
  EXPECT_FLOAT_EQ(goblin->Resistances()[0].amount.baseAmount, 0);  // 0.1 truncated
  EXPECT_FLOAT_EQ(goblin->Armors()[0].amount.baseAmount, 4);
  EXPECT_FLOAT_EQ(goblin->Armors()[1].amount.baseAmount, 0);  // -0.9 truncated toward zero
  EXPECT_EQ(goblin->Attributes()[0].attribute, strength);
  EXPECT_FLOAT_EQ(goblin->Resistances()[0].amount.amountIncreaseEachLevel, 0.2f);

  // The level getters go through the shifted values.
  EXPECT_FLOAT_EQ(goblin->GetCharacterAttributes(3).at(strength), 0.1f + 0.2f * 2);
  EXPECT_FLOAT_EQ(goblin->GetCharacterResistances(1).at(fire), 0);
  // Growing the shifted armor back to the default level returns the written value, 4 + 3 * 2 = 10.
  // This works because the shift left a whole number and truncation took nothing away.
  EXPECT_FLOAT_EQ(goblin->GetCharacterArmors(3).at(fire), 10);
  // The authored fields stay as written.
  EXPECT_FLOAT_EQ(goblin->attributes[0].amount.baseAmount, 0.5f);
}

TEST_F(MonsterCharacterTest, DamageAmountShiftsBothEndsAndKeepsElementAndGrowth) {
  DamageElement* ice = Make<DamageElement>("Ice");
  MonsterCharacter* chief = Make<MonsterCharacter>("GoblinChief");
  chief->defaultLevel = 5;
  chief->damageAmount.damageElement = ice;
  // Minimum and maximum have their own growth and shift separately over four steps: 10 - 2 * 4 = 2
  // and 20 - 3 * 4 = 8. At level 5 the same steps are added again, giving 10 and 20.
  chief->damageAmount.amount = {{10, 20}, {2, 3}};
  const DamageIncremental& shifted = chief->GetDamageAmount();
  EXPECT_EQ(shifted.damageElement, ice);
  EXPECT_FLOAT_EQ(shifted.amount.baseAmount.min, 2);
  EXPECT_FLOAT_EQ(shifted.amount.baseAmount.max, 8);
  EXPECT_FLOAT_EQ(shifted.amount.GetAmount(5).min, 10);
  EXPECT_FLOAT_EQ(shifted.amount.GetAmount(5).max, 20);
  EXPECT_FLOAT_EQ(shifted.amount.amountIncreaseEachLevel.max, 3);
}

TEST_F(MonsterCharacterTest, ShiftedValuesAreBuiltOnFirstReadAndKept) {
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  wolf->defaultLevel = 4;
  wolf->stats.baseStats.hp = 100;
  wolf->stats.statsIncreaseEachLevel.hp = 10;
  EXPECT_FLOAT_EQ(wolf->Stats().baseStats.hp, 70);
  // The first read stored 100 - 10 * 3 = 70. A field changed after that read has no effect on the
  // getter, so fields have to be complete before anything reads them.
  wolf->stats.baseStats.hp = 1000;
  EXPECT_FLOAT_EQ(wolf->Stats().baseStats.hp, 70);

  // At level 1 or less the fields themselves are read, so no cache stands between.
  MonsterCharacter* plain = Make<MonsterCharacter>("Plain");
  plain->stats.baseStats.hp = 100;
  // Comparing addresses proves that no copy is involved: a later write to the field is visible
  // through the getter, unlike for the wolf above.
  EXPECT_EQ(&plain->Stats(), &plain->stats);
  EXPECT_EQ(&plain->GetDamageAmount(), &plain->damageAmount);
}

TEST_F(MonsterCharacterTest, NewRecordDefaultsAndACopiedDamageInfo) {
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  EXPECT_EQ(wolf->defaultLevel, 1);
  EXPECT_FLOAT_EQ(wolf->visualRange, 5);
  EXPECT_EQ(wolf->maxDropItems, 5);
  EXPECT_EQ(wolf->characteristic, MonsterCharacteristic::Normal);
  wolf->damageInfo.pierceThroughEntities = 3;
  DamageInfo copy = wolf->GetDamageInfo();
  copy.pierceThroughEntities = 0;
  EXPECT_EQ(copy.pierceThroughEntities, 0);
  EXPECT_EQ(wolf->damageInfo.pierceThroughEntities, 3);
}

TEST_F(MonsterCharacterTest, SkillAndDropCachesCombineTheirLists) {
  BaseSkill* bite = Make<PlainSkill>("Bite");
  BaseSkill* howl = Make<PlainSkill>("Howl");
  BaseItem* pelt = MakeItem("WolfPelt");
  BaseItem* wood = MakeItem("Wood");
  ItemDropTable* table = Make<ItemDropTable>("ForestDrops");
  table->randomItems = {{wood, 2, 0.5f}};
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  // Bite is listed twice and its levels add up, 2 + 3 = 5. The entry without a skill contributes
  // nothing, even though it carries level 5.
  wolf->monsterSkills = {{bite, 2, 1, 0}, {nullptr, 5, 1, 0}, {howl, 1, 0.5f, 0}, {bite, 3, 1, 0}};
  wolf->randomItems = {{pelt, 1, 1}};
  wolf->itemDropTable = table;

  const SkillDictionary& skills = wolf->CacheSkillLevels();
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(skills.at(bite), 5);
  EXPECT_EQ(skills.at(howl), 1);
  const std::vector<ItemDrop>& drops = wolf->CacheRandomItems();
  ASSERT_EQ(drops.size(), 2u);
  // The monster's own drops come first and those of the shared table follow. Scripted picks by
  // index depend on this order.
  EXPECT_EQ(drops[0].item, pelt);
  EXPECT_EQ(drops[1].item, wood);
}

TEST_F(MonsterCharacterTest, RegistrationBringsItsSkillsDropItemsAndDeliveryTemplates) {
  BaseSkill* bite = Make<PlainSkill>("Bite");
  BaseItem* pelt = MakeItem("WolfPelt");
  BaseItem* wood = MakeItem("Wood");
  ItemDropTable* table = Make<ItemDropTable>("ForestDrops");
  table->randomItems = {{wood, 2, 0.5f}};
  auto* missile = Engine::GameObject::Create(world, "Spit")->AddComponent<MissileDamageEntity>();
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  wolf->monsterSkills = {{bite, 1, 1, 0}};
  wolf->randomItems = {{pelt, 1, 1}};
  wolf->itemDropTable = table;
  wolf->damageInfo.damageType = DamageType::Missile;
  // The template is registered although it hangs on the damage description and not on the monster
  // directly, so registration has to pass through damageInfo.
  wolf->damageInfo.missileDamageEntity = missile;

  GameInstance::AddCharacters(std::vector<BaseCharacter*>{wolf});
  EXPECT_TRUE(GameInstance::Characters().ContainsKey(wolf->DataId()));
  EXPECT_TRUE(GameInstance::MonsterCharacters().ContainsKey(wolf->DataId()));
  EXPECT_TRUE(GameInstance::Skills().ContainsKey(bite->DataId()));
  EXPECT_TRUE(GameInstance::Items().ContainsKey(pelt->DataId()));
  EXPECT_TRUE(GameInstance::Items().ContainsKey(wood->DataId()));
  EXPECT_TRUE(GameInstance::PoolingObjectPrefabs().Contains(missile));
}

TEST_F(MonsterCharacterTest, ValidateMovesLegacyArmorOnceWithAWarning) {
  // The capture has to exist before Validate runs, since the warning is logged during that call.
  Engine::LogCapture log;
  MonsterCharacter* golem = Make<MonsterCharacter>("Golem");
  golem->defaultLevel = 3;
  golem->stats.baseStats.armor = 8;
  golem->stats.statsIncreaseEachLevel.armor = 2;
  EXPECT_TRUE(golem->Validate());
  EXPECT_FLOAT_EQ(golem->stats.baseStats.armor, 0);
  ASSERT_EQ(golem->armors.size(), 1u);
  // The old stat names no element, so the moved entry has a null one.
  EXPECT_EQ(golem->armors[0].damageElement, nullptr);
  EXPECT_FLOAT_EQ(golem->armors[0].amount.baseAmount, 8);
  // This is the first read of Armors, so the list is built with the moved entry in it. The result
  // 8 - 2 * 2 = 4 also shows that the growth moved along with the base.
  EXPECT_FLOAT_EQ(golem->Armors()[0].amount.baseAmount, 4) << "the moved armor is shifted like any other";
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_EQ(log.Entries()[0].tag, "Golem");
  // Validate returns whether it changed anything. The old stat is 0 after the first call, so a
  // second one finds nothing to move and adds no further entry.
  EXPECT_FALSE(golem->Validate());
}

}  // namespace
}  // namespace Varkendel::StatsTesting
