/*
 * Pins the scalar math helpers: rounding, integer conversion, angles, interpolation, damping,
 * approximate equality, powers of two and the min/max family. Most tests loop over a table of
 * inputs with expected results, and SCOPED_TRACE names the failing row. Exact comparison is used
 * where a result must be precise, and EXPECT_FLOAT_EQ where a few units of float rounding are
 * acceptable. The tests share no state; the damping test alone feeds results from one call into
 * the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/math/Mathf.h"

namespace Engine {
namespace {

struct RoundCase {
  float value;
  float rounded;
};

TEST(MathfTest, RoundGoesHalvesToEven) {
  // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The entries 1.4999 and 2.5001 lie
  // just beside a tie and must go to the nearer integer instead.
  const RoundCase cases[] = {{0.5f, 0.0f},    {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},
                             {-0.5f, -0.0f},  {-1.5f, -2.0f}, {-2.5f, -2.0f}, {1.4999f, 1.0f},
                             {2.5001f, 3.0f}, {-0.2f, -0.0f}, {7.0f, 7.0f},   {1e9f, 1e9f}};
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.value);
    const float r = Mathf::Round(c.value);
    EXPECT_EQ(r, c.rounded);
    // -0.0f equals 0.0f under ==, so the sign of a zero needs its own check.
    EXPECT_EQ(std::signbit(r), std::signbit(c.rounded));
    EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int32_t>(c.rounded));
  }
}

TEST(MathfTest, RoundHalfToEvenServesPricesInDouble) {
  // 1250 / 100 = 12.5 goes down to the even 12 and 1350 / 100 = 13.5 goes up to the even 14.
  EXPECT_EQ(RoundHalfToEven(1250.0 / 100.0) * 100.0, 1200.0);
  EXPECT_EQ(RoundHalfToEven(1350.0 / 100.0) * 100.0, 1400.0);
  EXPECT_EQ(RoundHalfToEven(-0.5), 0.0);
  EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.5)));
  // The value is odd, so an implementation that adds and subtracts a large constant without a
  // range check could shift it to an even neighbour.
  EXPECT_EQ(RoundHalfToEven(4503599627370497.0), 4503599627370497.0);  // above 2^52: already whole
  EXPECT_TRUE(std::isinf(RoundHalfToEven(std::numeric_limits<double>::infinity())));
}

TEST(MathfTest, ToIntConversionsFloorCeilAndSaturate) {
  struct Case {
    float value;
    int32_t floor, ceil;
  };
  // Floor goes towards minus infinity, so -1.5 gives -2; a plain cast would truncate to -1.
  const Case cases[] = {{1.5f, 1, 2}, {-1.5f, -2, -1}, {-0.0f, 0, 0}, {2.0f, 2, 2}, {-2.0001f, -3, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
  }
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Casting a float outside the int range, or a NaN, is undefined behaviour in C++. These inputs
  // must therefore be handled before the cast: too large or too small saturates, and NaN becomes
  // 0.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), kMax);
  EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), kMin);
  EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, AnglesWrapTheShortWay) {
  struct Case {
    float current, target, delta;
  };
  // The difference lies above -180 and up to and including 180. From 0 to 190 is -170 the short
  // way, while an exact half turn such as -90 to 90 comes out as +180.
  const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 190, -170}, {720, 0, 0}, {-90, 90, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta);
  }
  // The result is not wrapped: 350 + 20 * 0.5 = 360. A factor of 2 is clamped to 1 and ends at
  // 370, which is the same direction as 10.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 2.0f), 370);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  // A step of 30 covers the 20 degrees left, so the target comes back as it was given, 10 and not
  // 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(MathfTest, RepeatAndPingPong) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat has period length and PingPong twice that. For t = -1 and length 3, Repeat gives 2;
  // PingPong wraps to 5 in a period of 6 and folds back to 6 - 5 = 1. At t = length, Repeat is
  // back at 0 while PingPong is at its peak.
  const Case cases[] = {{-1, 3, 2, 1}, {7, 3, 1, 1}, {3, 3, 0, 3}, {0, 2, 0, 0}, {3, 2, 1, 1}, {4.5f, 2, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " / " << c.length);
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
  }
  EXPECT_EQ(Mathf::Repeat(5, 0), 0.0f);  // no NaN from a zero length
}

TEST(MathfTest, InterpolationHelpers) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 3), 4);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 3), 8);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
  // An empty range would mean dividing by zero, so the result is defined as 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 9), 0);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
  // The curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(10, 0, 4), 6);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
  struct Case {
    float start, target, smoothTime, maxSpeed;
  };
  // The rows cover free and speed-limited motion, a falling value and a smoothing time of zero,
  // which must not cause a division by zero.
  const Case cases[] = {{0, 100, 0.5f, Mathf::Infinity},
                        {0, 100, 0.5f, 10},
                        {5, -3, 0.1f, Mathf::Infinity},
                        {0, 1, 0.0f, Mathf::Infinity},
                        {-2, 2, 2.0f, 1}};
  constexpr float kDt = 1.0f / 60.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " in " << c.smoothTime);
    float value = c.start;
    // SmoothDamp carries its speed from step to step in this variable, so it lives outside the
    // loop.
    float velocity = 0.0f;
    // Multiplying by the direction makes the remaining distance positive for rising and falling
    // cases alike, so the same assertions serve both.
    const float direction = Mathf::Sign(c.target - c.start);
    // Simulates one minute at 60 steps per second. The longest speed-limited case, 100 units at 10
    // per second, needs at least 10 seconds of it.
    for (int32_t step = 0; step < 60 * 60; ++step) {
      const float next = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, kDt);
      ASSERT_LE((c.target - next) * direction, (c.target - value) * direction) << "moved away at step " << step;
      ASSERT_GE((c.target - next) * direction, 0.0f) << "passed the target at step " << step;
      // The extra 1% leaves room for float rounding in the step; with an infinite limit the check
      // always holds for finite values.
      ASSERT_LE(Mathf::Abs(next - value), c.maxSpeed * kDt * 1.01f) << "too fast at step " << step;
      value = next;
    }
    EXPECT_NEAR(value, c.target, 1e-3f);
  }
}

TEST(MathfTest, SmoothDampWithoutTimeChangesNothing) {
  float velocity = 3.0f;
  // With a time step of zero, deriving the velocity as distance over time would be 0 / 0, so the
  // old velocity has to survive.
  EXPECT_EQ(Mathf::SmoothDamp(1.0f, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfTest, Approximately) {
  struct Case {
    float a, b;
    bool equal;
  };
  // The tolerance grows with the values: 0.5 is negligible at a million, while 0.00001 already
  // counts at 1. Near zero a tiny absolute margin takes over, wide enough for Epsilon but not for
  // 1e-40.
  const Case cases[] = {{1.0f, 1.0000001f, true},     {1.0f, 1.00001f, false},   {0.0f, 0.0f, true},
                        {0.0f, Mathf::Epsilon, true}, {1e6f, 1e6f + 0.5f, true}, {0.0f, 1e-40f, false},
                        {-1.0f, 1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " ~ " << c.b);
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal);
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal);
  }
}

TEST(MathfTest, PowersOfTwo) {
  struct Case {
    int32_t value;
    bool isPower;
    int32_t next, closest;
  };
  // A value halfway between two powers goes up: 3 to 4, 6 to 8, 12 to 16. 5 is nearer to 4. Zero
  // and negative values give 0.
  const Case cases[] = {{0, false, 0, 0},          {1, true, 1, 1},  {2, true, 2, 2},     {3, false, 4, 4},
                        {5, false, 8, 4},          {6, false, 8, 8}, {12, false, 16, 16}, {1024, true, 1024, 1024},
                        {1000, false, 1024, 1024}, {-4, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
  }
}

TEST(MathfTest, MinMaxClampSignAndMixedTypes) {
  // Mixed arguments yield their common type. If the type of the first argument won instead, Max(0,
  // 2.5f) would lose its fraction.
  static_assert(std::is_same_v<decltype(Mathf::Max(0, 2.5f)), float>);
  static_assert(std::is_same_v<decltype(Mathf::Max(int16_t{1}, 2)), int>);
  static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
  static_assert(Mathf::Clamp(5, 0, 3) == 3);
  EXPECT_EQ(Mathf::Max(0, 2.5f), 2.5f);
  EXPECT_EQ(Mathf::Min(0, -2.5f), -2.5f);
  EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
  EXPECT_EQ(Mathf::Clamp(-7, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Max({1.0f, 7.0f, -2.0f}), 7.0f);
  EXPECT_EQ(Mathf::Min({4, 2, 9}), 2);
  // An empty list has no largest element and yields 0 instead of reading past its end.
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
  // Zero counts as positive, so code multiplying by the sign does not get 0 here.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Abs(-3), 3);
  EXPECT_EQ(Mathf::Abs(-3.5f), 3.5f);
  EXPECT_FLOAT_EQ(Mathf::Pow(1000.0f, 1.0f / 3.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
  EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
}

}  // namespace
}  // namespace Engine
