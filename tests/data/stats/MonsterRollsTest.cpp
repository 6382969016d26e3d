/*
 * Checks the random decisions of a monster: reward amounts, dropped items and the skill to use
 * next. The fixture's rng returns values pushed in advance and records each draw, so a test can
 * pin down both the result and the exact number and order of draws. PushInts feeds range draws
 * such as picks and shuffles, PushValues feeds the rate rolls, and both must be pushed before the
 * call that consumes them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "data/stats/StatsTestSupport.h"
#include "definitions/stats/MonsterCharacter.h"

namespace Varkendel::StatsTesting {
namespace {

using MonsterRollsTest = StatsTest;

struct RangeCase {
  int32_t min;
  int32_t max;
  std::vector<int32_t> scriptedInts;  // empty: no draw expected
  int32_t expected;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.min << ".." << c.max; }

class MonsterRewardRanges : public StatsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(MonsterRewardRanges, ExpAndGoldDrawOnceFromTheLowerEndUpToButNotIncludingTheMaximum) {
  const RangeCase& c = GetParam();
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  wolf->randomExpMin = c.min;
  wolf->randomExpMax = c.max;
  wolf->randomGoldMin = c.min;
  wolf->randomGoldMax = c.max;
  // Experience and gold each make their own draw, so the script is needed once for each of them.
  std::vector<int32_t> twice = c.scriptedInts;
  twice.insert(twice.end(), c.scriptedInts.begin(), c.scriptedInts.end());
  rng->PushInts(twice);
  EXPECT_EQ(wolf->RandomExp(), c.expected);
  EXPECT_EQ(wolf->RandomGold(), c.expected);
  EXPECT_EQ(rng->Draws().size(), 2 * c.scriptedInts.size());
  for (const auto& d : rng->Draws()) EXPECT_EQ(d.kind, Kind::IntRange);
}

// Equal ends need no draw. With the ends reversed, 20 and 10, the result is the maximum field, 10,
// again without a draw. For 10 and 12 the possible results are 10 and 11, and a negative lower end
// works the same way.
INSTANTIATE_TEST_SUITE_P(Ranges, MonsterRewardRanges,
                         ::testing::Values(RangeCase{10, 10, {}, 10}, RangeCase{20, 10, {}, 10},
                                           RangeCase{10, 12, {10}, 10}, RangeCase{10, 12, {11}, 11},
                                           RangeCase{-5, 0, {-3}, -3}));

TEST_F(MonsterRollsTest, UnscriptedExpStaysBelowTheMaximum) {
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  wolf->randomExpMin = 10;
  wolf->randomExpMax = 12;
  // Nothing is pushed here, so this checks the bounds alone; it does not require that both values
  // turn up.
  for (int i = 0; i < 200; ++i) {
    const int32_t exp = wolf->RandomExp();
    EXPECT_TRUE(exp == 10 || exp == 11) << exp;
  }
}

TEST_F(MonsterRollsTest, DropsRollAtMostOncePerCandidateAndEachPickThenRollsItsRate) {
  BaseItem* pelt = MakeItem("WolfPelt");
  BaseItem* fang = MakeItem("Fang");
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  // The pick order is the reverse of the list order. Fang fails because 0.3 is above its rate
  // 0.25. Pelt passes with a roll equal to its rate, so this comparison includes equality, unlike
  // the one for skills.
  wolf->randomItems = {{pelt, 2, 1}, {fang, 1, 0.25f}};
  // Picks: fang (rate roll 0.3 fails), pelt (roll 1 passes at rate 1).
  rng->PushInts({1, 0});
  rng->PushValues({0.3f, 1.0f});
  std::vector<std::pair<BaseItem*, int16_t>> dropped;
  wolf->RandomItems([&](BaseItem* item, int16_t amount) { dropped.emplace_back(item, amount); });

  // Each pick is followed at once by its own rate roll. The values are written as floats because
  // 0.3f widened to double is not equal to the double 0.3.
  const std::vector<std::pair<Kind, double>> expected = {
      {Kind::IntRange, 1}, {Kind::Value, 0.3f}, {Kind::IntRange, 0}, {Kind::Value, 1.0f}};
  EXPECT_EQ(Draws(), expected) << "two candidates with maxDropItems 5: exactly two picks";
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].first, pelt);
  EXPECT_EQ(dropped[0].second, 2);
}

TEST_F(MonsterRollsTest, ACandidateWithoutAmountOrItemIsPickedButNeverRolled) {
  BaseItem* pelt = MakeItem("WolfPelt");
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  wolf->maxDropItems = 3;
  wolf->randomItems = {{pelt, 0, 1}, {nullptr, 1, 1}, {pelt, 1, 1}, {pelt, 1, 1}};
  // Four candidates and a cap of 3 give three picks. They land on the entry with amount 0, the one
  // without an item, and the first again. None of them reaches a rate roll, so no values are
  // pushed, and a wasted pick is not replaced by another.
  rng->PushInts({0, 1, 0});
  int drops = 0;
  wolf->RandomItems([&](BaseItem*, int16_t) { ++drops; });
  const std::vector<std::pair<Kind, double>> expected = {{Kind::IntRange, 0}, {Kind::IntRange, 1}, {Kind::IntRange, 0}};
  EXPECT_EQ(Draws(), expected) << "maxDropItems caps the picks";
  EXPECT_EQ(drops, 0);
}

TEST_F(MonsterRollsTest, PicksAreWithReplacementAndComeFromTheSharedTableToo) {
  BaseItem* pelt = MakeItem("WolfPelt");
  BaseItem* wood = MakeItem("Wood");
  ItemDropTable* table = Make<ItemDropTable>("Forest");
  table->randomItems = {{wood, 3, 1}};
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  wolf->randomItems = {{pelt, 1, 1}};
  wolf->itemDropTable = table;
  // Index 1 is the table's wood, which follows the monster's own pelt. Picking it twice is
  // allowed, and with two candidates there are two picks even though the default cap is 5.
  rng->PushInts({1, 1});
  rng->PushValues({0.0f, 0.5f});
  std::vector<BaseItem*> dropped;
  wolf->RandomItems([&](BaseItem* item, int16_t) { dropped.push_back(item); });
  EXPECT_EQ(dropped, (std::vector<BaseItem*>{wood, wood}));
}

TEST_F(MonsterRollsTest, NoCandidatesOrNoDropSlotsMakeNoDraw) {
  BaseItem* pelt = MakeItem("WolfPelt");
  MonsterCharacter* empty = Make<MonsterCharacter>("Empty");
  // The callback fails the test if it is called at all, so this covers dropped items as well as
  // draws.
  empty->RandomItems([](BaseItem*, int16_t) { FAIL(); });
  MonsterCharacter* stingy = Make<MonsterCharacter>("Stingy");
  stingy->randomItems = {{pelt, 1, 1}};
  stingy->maxDropItems = 0;
  stingy->RandomItems([](BaseItem*, int16_t) { FAIL(); });
  EXPECT_TRUE(rng->Draws().empty());
}

TEST_F(MonsterRollsTest, ASkillWithAnHpThresholdIsUsedOnlyAtOrBelowIt) {
  BaseSkill* enrage = Make<PlainSkill>("Enrage");
  MonsterCharacter* chief = Make<MonsterCharacter>("GoblinChief");
  chief->monsterSkills = {{enrage, 3, 1, 0.3f}};
  struct Case {
    float hpRate;
    bool used;
  };
  // The use rate is 1, so a draw of 0.5 passes and health alone decides. On a miss the outputs are
  // reset to null and level 1. The value is drawn before the outcome is known, so misses consume
  // one too.
  for (const Case c : {Case{1.0f, false}, Case{0.31f, false}, Case{0.3f, true}, Case{0.1f, true}, Case{0.0f, true}}) {
    rng->PushValues({0.5f});
    BaseSkill* skill = nullptr;
    int16_t level = 0;
    EXPECT_EQ(chief->RandomSkill(true, c.hpRate, skill, level), c.used) << c.hpRate;
    EXPECT_EQ(skill, c.used ? enrage : nullptr);
    EXPECT_EQ(level, c.used ? 3 : 1);
  }
  // One value per call; a single skill is not shuffled (nothing to swap).
  EXPECT_EQ(rng->Draws().size(), 5u);
}

TEST_F(MonsterRollsTest, TheDrawMustBeBelowTheUseRate) {
  BaseSkill* bite = Make<PlainSkill>("Bite");
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  // The last number, 0, means no health threshold, since the skill is usable at full health. A
  // draw of 0.5 does not pass a rate of 0.5, while 0.49 does.
  wolf->monsterSkills = {{bite, 1, 0.5f, 0}};
  BaseSkill* skill = nullptr;
  int16_t level = 0;
  rng->PushValues({0.5f, 0.49f});
  EXPECT_FALSE(wolf->RandomSkill(true, 1, skill, level));
  EXPECT_TRUE(wolf->RandomSkill(true, 1, skill, level));
  EXPECT_EQ(skill, bite);
}

TEST_F(MonsterRollsTest, NoDrawWhenTheMonsterCannotUseSkillsOrHasNone) {
  BaseSkill* bite = Make<PlainSkill>("Bite");
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  // Both outputs start with values a failed call must not leave behind, so the reset to null and 1
  // is visible.
  BaseSkill* skill = bite;
  int16_t level = 9;
  EXPECT_FALSE(wolf->RandomSkill(true, 1, skill, level));
  EXPECT_EQ(skill, nullptr);
  EXPECT_EQ(level, 1);
  wolf->monsterSkills = {{bite, 1, 1, 0}};
  EXPECT_FALSE(wolf->RandomSkill(false, 1, skill, level));
  EXPECT_TRUE(rng->Draws().empty());
}

TEST_F(MonsterRollsTest, AFoundSkillShufflesTheOrderTheNextCallTries) {
  BaseSkill* bite = Make<PlainSkill>("Bite");
  BaseSkill* howl = Make<PlainSkill>("Howl");
  BaseSkill* pounce = Make<PlainSkill>("Pounce");
  MonsterCharacter* wolf = Make<MonsterCharacter>("Wolf");
  // The empty entry is skipped when choosing but still takes a place in the shuffle, which is why
  // the swaps run over four positions.
  wolf->monsterSkills = {{nullptr, 1, 1, 0}, {bite, 1, 0.2f, 0}, {howl, 2, 0.9f, 0}, {pounce, 3, 0.9f, 0}};
  BaseSkill* skill = nullptr;
  int16_t level = 0;

  // r 0.5: the empty entry and bite (rate 0.2) are passed over, howl is taken. The shuffle then
  // swaps i with Range(i, 4): 0<->3, 1<->1, 2<->3, giving pounce, bite, null, howl.
  rng->PushValues({0.5f});
  rng->PushInts({3, 1, 3});
  ASSERT_TRUE(wolf->RandomSkill(true, 1, skill, level));
  EXPECT_EQ(skill, howl);
  EXPECT_EQ(level, 2);
  const std::vector<std::pair<Kind, double>> expected = {
      {Kind::Value, 0.5f}, {Kind::IntRange, 3}, {Kind::IntRange, 1}, {Kind::IntRange, 3}};
  EXPECT_EQ(Draws(), expected);

  // The same draw now finds pounce first.
  rng->PushValues({0.5f});
  // Each position is swapped with itself, so this shuffle keeps pounce in front for the calls
  // below.
  rng->PushInts({0, 1, 2});
  ASSERT_TRUE(wolf->RandomSkill(true, 1, skill, level));
  EXPECT_EQ(skill, pounce);

  // Nothing found: no shuffle, so the order and the next pick stay.
  rng->PushValues({0.95f});
  EXPECT_FALSE(wolf->RandomSkill(true, 1, skill, level));
  // Two successful calls made one value draw and three swaps each, and the miss made one value
  // draw: 4 + 4 + 1 = 9.
  EXPECT_EQ(rng->Draws().size(), 9u);
  rng->PushValues({0.5f});
  rng->PushInts({0, 1, 2});
  ASSERT_TRUE(wolf->RandomSkill(true, 1, skill, level));
  EXPECT_EQ(skill, pounce);
}

}  // namespace
}  // namespace Varkendel::StatsTesting
