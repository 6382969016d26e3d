/*
 * Exercises the number helpers that scale with a level, and the weighted picker. The linear forms
 * add growth times (level - 1) to a base, the curve forms raise the progress from level 1 to the
 * top level to the power of growth, and the picker maps one integer draw onto weighted entries.
 * The picker's generator is replaceable through a static accessor, so its fixture saves it before
 * each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/utils/GraphCalculator.h"
#include "base/utils/IncrementalValues.h"
#include "base/utils/WeightedRandomizer.h"
#include "engine/core/World.h"

namespace {

struct IntCase {
  int32_t base;
  float growth;
  int16_t level;
  int32_t expected;
};

// The product growth * (level - 1) is cut towards zero and then added. Base 10, growth 0.5 at
// level 4 gives 1.5, cut to 1, so 11; at level -2 it gives -1.5, cut to -1, so 9. Base 5, growth
// -0.5 at level 2 tells the orders apart: cutting the sum 4.5 would give 4, not 5.
TEST(LeveledValuesTest, IncrementalIntTruncatesOnlyTheProduct) {
  const IntCase cases[] = {
      {10, 0.5f, 1, 10}, {10, 0.5f, 2, 10}, {10, 0.5f, 3, 11},
      {10, 0.5f, 4, 11}, {10, 0.5f, 0, 10}, {10, 0.5f, -2, 9},
      {5, -0.5f, 2, 5},  {5, -0.5f, 3, 4},  {INT32_MAX, 1, 2, INT32_MIN},  // wraps in 32 bits
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ((IncrementalInt{c.base, c.growth}.GetAmount(c.level)), c.expected)
        << c.base << " + " << c.growth << " at " << c.level;
  }
}

TEST(LeveledValuesTest, IncrementalShortKeepsTheLow16Bits) {
  // The third row overflows 16 bits: 32000 + 1000 is 33000, and 33000 - 65536 is -32536.
  const IntCase cases[] = {{10, 0.5f, 3, 11}, {5, -0.5f, 3, 4}, {32000, 1000, 2, -32536}, {1, 2.9f, 2, 3}};
  for (const IntCase& c : cases) {
    EXPECT_EQ((IncrementalShort{static_cast<int16_t>(c.base), c.growth}.GetAmount(c.level)), c.expected)
        << c.base << " + " << c.growth << " at " << c.level;
  }
}

TEST(LeveledValuesTest, FloatFormsAreNotClamped) {
  const IncrementalFloat f{10, 2};
  EXPECT_FLOAT_EQ(f.GetAmount(1), 10);
  EXPECT_FLOAT_EQ(f.GetAmount(3), 14);
  // Levels below 1 keep going down the same line: 10 - 2 at level 0, 10 - 4 at level -1.
  EXPECT_FLOAT_EQ(f.GetAmount(0), 8);
  EXPECT_FLOAT_EQ(f.GetAmount(-1), 6);

  // Each end has its own growth, so at level 3 the minimum is 1 + 2 * 0.5 and the maximum 2 + 2 *
  // 1.
  const IncrementalMinMaxFloat range{{1, 2}, {0.5f, 1}};
  const MinMaxFloat at3 = range.GetAmount(3);
  EXPECT_FLOAT_EQ(at3.min, 2);
  EXPECT_FLOAT_EQ(at3.max, 4);
  EXPECT_FLOAT_EQ(range.GetAmount(1).max, 2);
}

TEST(LeveledValuesTest, RangeOperatorsLeaveOperandsAlone) {
  const MinMaxFloat a{1, 2};
  const MinMaxFloat b{3, 5};
  // The last operand has its minimum above its maximum. Its ends stay in place as 10 and 2, so
  // scaling does not sort them.
  const MinMaxFloat results[] = {a + b, a - b, a + 1.5f, a - 1.5f, a * 3, a / 2, MinMaxFloat{5, 1} * 2};
  const MinMaxFloat expected[] = {{4, 7}, {-2, -3}, {2.5f, 3.5f}, {-0.5f, 0.5f}, {3, 6}, {0.5f, 1}, {10, 2}};
  for (size_t i = 0; i < std::size(results); ++i) {
    EXPECT_FLOAT_EQ(results[i].min, expected[i].min) << i;
    EXPECT_FLOAT_EQ(results[i].max, expected[i].max) << i;
  }
  EXPECT_FLOAT_EQ(a.min, 1);
  EXPECT_FLOAT_EQ(a.max, 2);
}

TEST(LeveledValuesTest, RangeRandomStaysInsideBothEnds) {
  Engine::World world;
  Engine::World::Scope scope(world);
  const MinMaxFloat range{2, 4};
  for (int i = 0; i < 100; ++i) {
    const float v = range.Random();
    EXPECT_GE(v, 2);
    EXPECT_LE(v, 4);
  }
}

Int32GraphCalculator IntCurve(int32_t min, int32_t max, float growth) {
  Int32GraphCalculator curve;
  curve.minValue = min;
  curve.maxValue = max;
  curve.growth = growth;
  return curve;
}

struct CurveCase {
  int32_t min, max;
  float growth;
  int16_t level, maxLevel;
  int32_t expected;
};

// The value is min + (max - min) * ((level - 1) / (maxLevel - 1)) ^ growth, rounded with ties to
// even. Level 4 of 10 with growth 2 is (3/9) squared, a ninth of 900, so 100 + 100 = 200. Levels
// of 1 or less give the minimum, but levels past the top keep climbing: 12 of 11 gives 110.
TEST(LeveledValuesTest, Int32Curve) {
  const CurveCase cases[] = {
      {100, 1000, 2, 1, 10, 100}, {100, 1000, 2, 4, 10, 200},  {100, 1000, 2, 10, 10, 1000},
      {100, 1000, 2, 0, 10, 100}, {100, 1000, 2, -3, 10, 100}, {0, 100, 1, 12, 11, 110},
      {0, 100, 1, 6, 11, 50},     {0, 5, 1, 2, 3, 2},  // 2.5 rounds to even
      {0, 7, 1, 2, 3, 4},                              // 3.5 rounds to even
      {0, -5, 1, 2, 3, -2},                            // -2.5 rounds to even
      {100, 1000, 2, 1, 1, 100},                       // level 1 is the minimum even with a top level of 1
      {100, 1000, 2, 5, 1, 1000},                      // no span to walk: the top value
      {100, 1000, 2, 5, 0, 1000}, {100, 1000, 2, 5, -4, 1000},
  };
  for (const CurveCase& c : cases) {
    EXPECT_EQ(IntCurve(c.min, c.max, c.growth).Calculate(c.level, c.maxLevel), c.expected)
        << c.min << ".." << c.max << " growth " << c.growth << " level " << c.level << "/" << c.maxLevel;
  }
}

TEST(LeveledValuesTest, SingleCurve) {
  SingleGraphCalculator curve;
  curve.minValue = 10;
  curve.maxValue = 20;
  curve.growth = 2;
  // Level 4 of 3 lies 1.5 spans along: 1.5 squared is 2.25, times 10 is 22.5, so 32.5 with neither
  // a cap nor rounding.
  const std::pair<int16_t, float> cases[] = {{1, 10}, {2, 12.5f}, {3, 20}, {4, 32.5f}, {0, 10}};
  for (const auto& [level, expected] : cases) EXPECT_FLOAT_EQ(curve.Calculate(level, 3), expected) << level;
  EXPECT_FLOAT_EQ(curve.Calculate(7, 1), 20);
}

TEST(LeveledValuesTest, MultipliedCurvesAreNewCurves) {
  const Int32GraphCalculator curve = IntCurve(3, 5, 1.75f);
  // Only the two ends are scaled. Growth is an exponent, so changing it would bend the curve
  // instead of raising it.
  const Int32GraphCalculator scaled = curve * 1.5f;
  EXPECT_EQ(scaled.minValue, 4);  // 4.5 to even
  EXPECT_EQ(scaled.maxValue, 8);  // 7.5 to even
  EXPECT_FLOAT_EQ(scaled.growth, 1.75f);
  EXPECT_EQ(curve.minValue, 3);
  EXPECT_EQ(curve.maxValue, 5);

  SingleGraphCalculator single;
  single.minValue = 3;
  single.maxValue = 5;
  single.growth = 2;
  const SingleGraphCalculator singleScaled = single * 1.5f;
  EXPECT_FLOAT_EQ(singleScaled.minValue, 4.5f);
  EXPECT_FLOAT_EQ(singleScaled.maxValue, 7.5f);
  EXPECT_FLOAT_EQ(single.maxValue, 5);
}

// Replays scripted draws and remembers the ranges asked for.
class WeightedRandomizerTest : public ::testing::Test {
 protected:
  using Randomizer = WeightedRandomizer<std::string>;
  // The generator outlives a single test, and the scripted one holds a pointer to this fixture, so
  // it must not stay installed after the fixture is gone.
  void SetUp() override { saved_ = Randomizer::Random(); }
  void TearDown() override { Randomizer::Random() = saved_; }
  // Replaces the draws but leaves next_ and asked_ alone, so a test that scripts more than once
  // resets both itself.
  void Script(std::vector<int32_t> draws) {
    draws_ = std::move(draws);
    Randomizer::Random() = [this](int32_t maxExclusive) {
      asked_.push_back(maxExclusive);
      // at() throws once the script runs out, so an unplanned extra draw fails the test.
      const int32_t r = draws_.at(next_++);
      return r;
    };
  }
  std::vector<int32_t> draws_;
  std::vector<int32_t> asked_;
  size_t next_ = 0;
  Randomizer::Generator saved_;
};

// The weights add up to 4, and the exclusive limit of the draw is 4 plus the no-result weight.
// Draw 0 lands on A, 1 and 3 land on B, and 5 lands in the no-result share.
TEST_F(WeightedRandomizerTest, DrawsMapToEntries) {
  const std::map<std::string, int32_t> weights{{"A", 1}, {"B", 3}};
  struct Case {
    int32_t noResultWeight;
    int32_t draw;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {0, 0, "A"},          {0, 1, "B"}, {0, 3, "B"},
      {2, 0, "A"},          {2, 4, "B"},  // exactly the sum falls back to the heaviest
      {2, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    Randomizer randomizer = Randomizer::From(weights);
    randomizer.noResultWeight = c.noResultWeight;
    Script({c.draw});
    asked_.clear();
    next_ = 0;
    EXPECT_EQ(randomizer.TakeOne(), c.expected) << c.noResultWeight << " / " << c.draw;
    EXPECT_EQ(asked_, std::vector<int32_t>{4 + c.noResultWeight});
  }
}

TEST_F(WeightedRandomizerTest, EdgeTables) {
  std::map<std::string, int32_t> weights{{"A", 0}, {"B", 0}};
  Randomizer randomizer(weights);
  // One zero for each of the four TakeOne() calls below, enough even if every table makes a draw.
  Script({0, 0, 0, 0});
  EXPECT_EQ(randomizer.TakeOne(), "B");  // all zero: the last after sorting
  EXPECT_EQ(asked_.back(), 0);

  weights = {{"only", 5}};  // seen through the kept reference
  EXPECT_EQ(randomizer.TakeOne(), "only");
  EXPECT_EQ(asked_.back(), 5);

  weights.clear();
  EXPECT_EQ(randomizer.TakeOne(), std::nullopt);  // nothing to fall back on
  weights = {{"A", -3}};
  EXPECT_EQ(randomizer.TakeOne(), std::nullopt);  // no range to draw from
}

TEST_F(WeightedRandomizerTest, DefaultGeneratorDrawsIndependently) {
  const std::map<int32_t, int32_t> weights{{1, 1}, {2, 1}, {3, 1}};
  const WeightedRandomizer<int32_t> randomizer(weights);
  std::map<int32_t, int32_t> seen;
  for (int i = 0; i < 200; ++i) {
    const std::optional<int32_t> v = randomizer.TakeOne();
    ASSERT_TRUE(v.has_value());
    ++seen[*v];
  }
  // With three equal weights, the chance that 200 independent draws miss one of them is
  // negligible.
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
