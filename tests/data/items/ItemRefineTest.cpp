/*
 * Exercises refining through the static BaseItem calls for a carried stack, either hand and an
 * equipped piece. The outcomes hang on the fixture's scripted random source: a test pushes its
 * draws first, the refine consumes them in order, and the recorded draws tell whether a roll took
 * place. A roll costs 2 ore and 100 gold whether it succeeds or fails, while a refusal leaves ore,
 * gold, level and list untouched. Tests that need other rates or prices edit the shared refine
 * record before the call that reads it.
 */
#include <ostream>
#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "data/items/ItemOperationsFixture.h"

namespace ItemOpsTesting {
namespace {

using Code = GameMessage::Type;

// One scripted roll: the starting level and the draw decide the code and the level the stack ends
// at.
struct RefineCase {
  std::string name;
  bool limitSlots;
  int16_t level;
  float draw;
  Code code;
  int16_t levelAfter;  // 0: the stack is destroyed
};
void PrintTo(const RefineCase& c, std::ostream* os) { *os << c.name; }

class RefineOutcomeTest : public ItemOperationsTest, public ::testing::WithParamInterface<RefineCase> {};

// A carried sword between two other stacks, refined once with a scripted draw.
TEST_P(RefineOutcomeTest, RollsOnceAndAlwaysPays) {
  // The sword is carried second so that a destroyed stack leaves a gap in the middle of the list,
  // where a wrong removal would show.
  const RefineCase& c = GetParam();
  CharacterItemPtr oreStack = Carry(*ore, 5);
  CharacterItemPtr stack = Carry(*sword, 1, c.level);
  Carry(*potion, 1);
  SetLimitSlots(c.limitSlots);
  // Counted after the slot mode is set, so the baseline already has the length that mode gives the
  // list.
  const size_t countBefore = data.nonEquipItems.Count();
  // Taken before the refine, because a destroyed stack can no longer be found in an unlimited list
  // and the limited check still needs its old position.
  const int32_t index = IndexOf(stack);
  random->PushValues({c.draw});

  Code code = Code::None;
  EXPECT_TRUE(BaseItem::RefineNonEquipItem(data, index, code));

  EXPECT_EQ(code, c.code);
  // Exactly one value may be drawn per refine; a second draw would shift every later scripted
  // result.
  ASSERT_EQ(random->Draws().size(), 1u);
  // The price is the same in every row: 5 ore less 2 leaves 3, and 1000 gold less 100 leaves 900,
  // even when the sword is lost.
  EXPECT_EQ(Count(*ore), 3);
  EXPECT_EQ(data.gold, 900);
  if (c.levelAfter == 0) {
    EXPECT_EQ(Count(*sword), 0);
    if (c.limitSlots) {
      // The slot stays, emptied, so the list keeps its shape.
      EXPECT_EQ(data.nonEquipItems.Count(), countBefore);
      EXPECT_TRUE(CharacterRelatesDataExtension::IsEmptySlot(data.nonEquipItems.At(static_cast<size_t>(index))));
    } else {
      EXPECT_EQ(data.nonEquipItems.Count(), countBefore - 1);
      EXPECT_EQ(IndexOf(stack), -1);
    }
  } else {
    EXPECT_EQ(stack->level, c.levelAfter);
    // A stack that survives is changed in place, so clients of the list still find it at the same
    // index.
    EXPECT_EQ(IndexOf(stack), index);
  }
  if (c.limitSlots) {
    EXPECT_EQ(data.nonEquipItems.Count(), 6u);
  }
}

// A draw succeeds when it is at or below the rate: 0.5 at level 2 succeeds, 0.6 fails. Failed
// levels are held at 1, so a level 2 sword that loses more than one level ends at 1, not below. At
// level 3 a failure destroys the sword, which the rows mark with a level of 0.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RefineOutcomeTest,
    ::testing::Values(RefineCase{"SuccessUnlimited", false, 1, 0.4f, Code::RefineSuccess, 2},
                      RefineCase{"SuccessLimited", true, 1, 0.4f, Code::RefineSuccess, 2},
                      RefineCase{"SuccessAtExactRate", false, 2, 0.5f, Code::RefineSuccess, 3},
                      RefineCase{"FailLosesOneLevelButNotBelowOne", false, 1, 0.6f, Code::RefineFail, 1},
                      RefineCase{"FailLosesFiveLevelsUnlimited", false, 2, 0.6f, Code::RefineFail, 1},
                      RefineCase{"FailLosesFiveLevelsLimited", true, 2, 0.6f, Code::RefineFail, 1},
                      RefineCase{"FailDestroysUnlimited", false, 3, 0.9f, Code::RefineFail, 0},
                      RefineCase{"FailDestroysLimited", true, 3, 1.0f, Code::RefineFail, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemOperationsTest, RefineSuccessRateEdges) {
  rare->levels[0].successRate = 0;
  // Four ore pay for two refines at two each.
  Carry(*ore, 4);
  CharacterItemPtr stack = Carry(*sword);
  random->PushValues({0.0f, 0.0001f});
  Code code = Code::None;
  BaseItem::RefineNonEquipItem(data, IndexOf(stack), code);
  EXPECT_EQ(code, Code::RefineSuccess) << "a draw of exactly 0 meets a rate of 0";
  // The first refine succeeded and raised the sword to level 2, so the second one reads entry 1.
  // With that rate at 0, a draw of 0.0001 is already too high.
  rare->levels[1].successRate = 0;
  BaseItem::RefineNonEquipItem(data, IndexOf(stack), code);
  EXPECT_EQ(code, Code::RefineFail);
}

TEST_F(ItemOperationsTest, RefineDestroyInHandLeavesAnEmptyHand) {
  data.EquipWeapons()->rightHand = CharacterItem::Create(*sword, 3);
  data.EquipWeapons()->leftHand = CharacterItem::Create(*shield, 1);
  Carry(*ore, 4);
  // The draws go to the hands in call order: 0.9 destroys the level 3 sword on the right, 0.1 then
  // raises the shield on the left.
  random->PushValues({0.9f, 0.1f});

  Code code = Code::None;
  BaseItem::RefineRightHandItem(data, code);
  EXPECT_EQ(code, Code::RefineFail);
  // Read again after the refine, so that the checks see what the hand holds now.
  const CharacterItemPtr rightHand = data.EquipWeapons()->rightHand;
  ASSERT_NE(rightHand, nullptr);
  EXPECT_TRUE(CharacterRelatesDataExtension::IsEmptySlot(rightHand));
  EXPECT_NE(rightHand.get(), &CharacterItem::Empty()) << "a hand never holds the shared const record";

  BaseItem::RefineLeftHandItem(data, code);
  EXPECT_EQ(code, Code::RefineSuccess);
  EXPECT_EQ(data.EquipWeapons()->leftHand->level, 2);
  // Both rolls were paid for, the failed one too: 4 ore less 2 and 2, and 1000 gold less 100 and
  // 100.
  EXPECT_EQ(Count(*ore), 0);
  EXPECT_EQ(data.gold, 800);
}

TEST_F(ItemOperationsTest, RefineEquippedPiece) {
  CharacterItemPtr worn = CharacterItem::Create(*shield, 2);
  data.equipItems.Add(worn);
  Carry(*ore, 2);
  random->PushValues({0.1f});
  Code code = Code::None;
  // The index here counts within the equipped pieces, not the carried stacks.
  EXPECT_TRUE(BaseItem::RefineEquipItem(data, 0, code));
  EXPECT_EQ(code, Code::RefineSuccess);
  EXPECT_EQ(data.equipItems.At(0)->level, 3);
}

// One refused refine; the expected code also fixes which check answers first when several would
// fail.
struct RefusalCase {
  std::string name;
  int16_t level;
  int32_t gold;
  int16_t ore;
  bool refinable;  // false: the stack is ore, which is not equipment
  int32_t indexShift;
  Code code;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefineRefusalTest : public ItemOperationsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefineRefusalTest, ChangesNothingAndDrawsNothing) {
  const RefusalCase& c = GetParam();
  data.gold = c.gold;
  if (c.ore > 0) Carry(*ore, c.ore);
  // The stack that is not equipment is plank, so the ore counted below remains the payment alone.
  CharacterItemPtr stack = c.refinable ? Carry(*sword, 1, c.level) : Carry(*plank, 3, c.level);
  const size_t countBefore = data.nonEquipItems.Count();

  Code code = Code::None;
  // The shift is added to the true index. With ore first and the sword second, a shift of 1 asks
  // for index 2 in a list of two, and -100 gives a negative index.
  EXPECT_FALSE(BaseItem::RefineNonEquipItem(data, IndexOf(stack) + c.indexShift, code));
  EXPECT_EQ(code, c.code);
  // A refusal must come before the roll, or it would use up a random value.
  EXPECT_TRUE(random->Draws().empty());
  EXPECT_EQ(stack->level, c.level);
  EXPECT_EQ(data.gold, c.gold);
  EXPECT_EQ(Count(*ore), c.ore);
  EXPECT_EQ(data.nonEquipItems.Count(), countBefore);
}

// The gold rows sit one below the price of 100. GoldCheckedBeforeItems is short of both gold and
// ore, and must report the gold.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefineRefusalTest,
    ::testing::Values(RefusalCase{"LevelZero", 0, 1000, 2, true, 0, Code::CannotRefine},
                      RefusalCase{"NegativeLevel", -3, 1000, 2, true, 0, Code::CannotRefine},
                      RefusalCase{"TopLevel", 4, 1000, 2, true, 0, Code::RefineItemReachedMaxLevel},
                      RefusalCase{"NotEquipment", 1, 1000, 2, false, 0, Code::CannotRefine},
                      RefusalCase{"NoGold", 1, 99, 2, true, 0, Code::NotEnoughGold},
                      RefusalCase{"GoldCheckedBeforeItems", 1, 99, 1, true, 0, Code::NotEnoughGold},
                      RefusalCase{"TooLittleOre", 1, 1000, 1, true, 0, Code::NotEnoughItems},
                      RefusalCase{"IndexPastTheEnd", 1, 1000, 2, true, 1, Code::CannotRefine},
                      RefusalCase{"NegativeIndex", 1, 1000, 2, true, -100, Code::CannotRefine}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemOperationsTest, RefineChecksUseTheLevelsEntry) {
  Carry(*ore, 2);
  Code code = Code::None;
  // Level 1 and 2 use entries 0 and 1; level 4 (the number of entries) is the top.
  EXPECT_TRUE(sword->CanRefine(data, 1, code));
  EXPECT_EQ(code, Code::None);
  // A price above the 1000 gold held, put on entry 1 only: level 2 is now refused, which shows
  // that a level reads the entry one below it.
  rare->levels[1].requireGold = 5000;
  EXPECT_FALSE(sword->CanRefine(data, 2, code));
  EXPECT_EQ(code, Code::NotEnoughGold);
  EXPECT_FALSE(sword->CanRefine(data, 4, code));
  EXPECT_EQ(code, Code::RefineItemReachedMaxLevel);
  EXPECT_FALSE(helmet->CanRefine(data, 1, code)) << "no refine record";
  EXPECT_EQ(code, Code::CannotRefine);
}

TEST_F(ItemOperationsTest, RefineEmptyHandIsRefused) {
  Code code = Code::None;
  EXPECT_FALSE(BaseItem::RefineRightHandItem(data, code));
  EXPECT_EQ(code, Code::CannotRefine);
}

}  // namespace
}  // namespace ItemOpsTesting
