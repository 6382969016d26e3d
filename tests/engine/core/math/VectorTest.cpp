/*
 * Pins down the arithmetic of the float vectors and their integer counterparts by comparing
 * results with values worked out by hand. The tests share no state, and the table-driven ones
 * trace the inputs so that a failure names its case. Comparing float vectors with EXPECT_EQ goes
 * through their tolerant operator==, so those checks accept tiny rounding differences. Where
 * another precision matters, a test uses Near or EXPECT_NEAR with its own bound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "MathExpect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/math/VectorInt.h"

namespace Engine {
namespace {

TEST(VectorTest, AngleIsUnsignedDegreesAndZeroForTinyVectors) {
  struct Case {
    Vector3 from, to;
    float angle;
  };
  // The 1e-4 radian case is about 0.0057 degrees. Its cosine, 1 - 5e-9, rounds to 1 in a float, so
  // an angle taken from a float arccosine would read 0 and miss the tolerance.
  const Case cases[] = {
      {Vector3::forward, Vector3::right, 90.0f},
      {Vector3::forward, Vector3::back, 180.0f},
      {Vector3::up, Vector3{0, 5, 0}, 0.0f},
      {Vector3{1, 0, 0}, Vector3{1, 1, 0}, 45.0f},
      {Vector3{1, 0, 0}, Vector3{1, 1e-4f, 0}, 1e-4f * Mathf::Rad2Deg},  // nearly parallel stays precise
      {Vector3::zero, Vector3::forward, 0.0f},
      {Vector3{1e-20f, 0, 0}, Vector3::up, 0.0f},
      {Vector3{1e-6f, 0, 0}, Vector3{0, 1e-6f, 0}, 90.0f},  // small but measurable
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.from) + " to " + testing::PrintToString(c.to));
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
  }
}

// The sign is positive when the cross product of from and to points along the axis. Forward cross
// right is up, so that turn is +90 about up; swapping the vectors or flipping the axis negates it.
TEST(VectorTest, SignedAngleFollowsTheLeftHandRule) {
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f);
  // Opposite vectors have a zero cross product, which gives no sign, so the result must settle on
  // +180.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::back, Vector3::up), 180.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f);
  // The 2D form has no axis argument: counterclockwise, from right to up, is positive.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
  EXPECT_FLOAT_EQ(Vector2::Angle(Vector2{2, 0}, Vector2{-3, 0}), 180.0f);
}

// A length of 1e-5 still counts as too short, while 1e-4 already gives a full unit vector, so the
// cut lies between them with 1e-5 on the zero side.
TEST(VectorTest, NormalizedGivesZeroForVectorsTooShortToTell) {
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
  EXPECT_EQ(Vector3(0, 0, 1e-5f).normalized(), Vector3::zero);
  EXPECT_TRUE(Near(Vector3(1e-4f, 0, 0).normalized(), Vector3::right, 1e-6f));
  EXPECT_TRUE(Near(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f), 1e-6f));
  Vector3 v{0, -7, 0};
  v.Normalize();
  EXPECT_TRUE(Near(v, Vector3::down, 0.0f));
  EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero);
  // The w component counts toward the length here: 2 is scaled to 1.
  EXPECT_EQ(Vector4(0, 0, 0, 2).normalized(), Vector4(0, 0, 0, 1));
}

TEST(VectorTest, EqualityIsWithinOneHundredThousandth) {
  // The difference here is about 5e-6, inside the tolerance; the next line's 2e-5 is outside it.
  // Such equality does not chain: many small steps, each equal to the last, can end at an unequal
  // vector.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000005f));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.00002f));
  EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2.001f, 3));
  EXPECT_TRUE(Vector2(0, 0) == Vector2(5e-6f, 5e-6f));
}

TEST(VectorTest, CrossDotAndProjections) {
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
  // Only the direction of the second vector matters: the dot product 8 over its squared length 4
  // gives 2, and 2 times (0, 2, 0) is (0, 4, 0).
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
  // Projecting onto zero would divide by a squared length of 0, so the result must be zero rather
  // than NaN.
  EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero);
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
  // The part along the normal is flipped: the dot product is -1, so y goes from -1 to -1 + 2 = 1
  // and x stays.
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
  // The step of 3 is longer than the distance of 1, so the move lands on the target instead of
  // passing it.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
  EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3(2, 4, 6), 0.5f), Vector3(1, 2, 3));
  // Lerp clamps the factor 2 to 1 and stops at the end point; LerpUnclamped below runs on to twice
  // the distance.
  EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3(2, 4, 6), 2.0f), Vector3(2, 4, 6));
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3(2, 4, 6), 2.0f), Vector3(4, 8, 12));
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4));
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5.0f);
}

// The turn and the change of length have separate limits, so each row can exhaust one while the
// other stays at 0. A negative angle turns away from the target and ends at the direction opposite
// to it.
TEST(VectorTest, RotateTowardsTurnsByTheStepAndStopsAtTarget) {
  struct Case {
    Vector3 current, target;
    float maxRadians, maxMagnitude;
    Vector3 expected;
  };
  // Sine and cosine of 45 degrees, the two components of a unit vector halfway between forward and
  // right.
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      {Vector3::forward, Vector3::right, Mathf::PI / 4, 0, Vector3(s, 0, s)},
      {Vector3::forward, Vector3::right * 3, Mathf::PI, 0, Vector3::right},      // reached; length kept
      {Vector3::forward, Vector3::right * 3, Mathf::PI, 1, Vector3::right * 2},  // length steps too
      {Vector3::forward * 2, Vector3::forward, 0, 5, Vector3::forward},
      {Vector3::forward, Vector3::right, -Mathf::PI / 4, 0, Vector3(-s, 0, s)},  // turns away
      {Vector3::forward, Vector3::right, -Mathf::PI, 0, Vector3::left},          // ...until opposite
      {Vector3::zero, Vector3(0, 4, 0), 1, 1, Vector3(0, 1, 0)},                 // no direction: moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.current) + " to " + testing::PrintToString(c.target));
    EXPECT_TRUE(Near(Vector3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude), c.expected, 1e-5f));
  }
  // Opposite directions span no plane; the turn still takes exactly the step.
  const Vector3 turned = Vector3::RotateTowards(Vector3::forward, Vector3::back, 0.5f, 0);
  // Only the size of the turn is checked, since any plane containing forward would be a valid
  // choice.
  EXPECT_NEAR(Vector3::Angle(Vector3::forward, turned) * Mathf::Deg2Rad, 0.5f, 1e-5f);
  EXPECT_NEAR(turned.magnitude(), 1.0f, 1e-6f);
}

// The velocity is passed back in on every call and carries the motion from step to step. 600 steps
// of 1/60 s make 10 s, over 33 times the smoothing time of 0.3 s, which is ample to settle.
TEST(VectorTest, SmoothDampConvergesWithoutOvershoot) {
  const Vector3 target{10, -4, 2};
  Vector3 value{0, 0, 0};
  Vector3 velocity;
  float lastDistance = Vector3::Distance(value, target);
  for (int32_t step = 0; step < 600; ++step) {
    value = Vector3::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    const float distance = Vector3::Distance(value, target);
    ASSERT_LE(distance, lastDistance) << "step " << step;
    // The start is the origin, so target is also the direction of travel; the dot product turns
    // negative once value goes beyond it.
    ASSERT_GE(Vector3::Dot(target - value, target), 0.0f) << "passed the target at step " << step;
    lastDistance = distance;
  }
  EXPECT_TRUE(Near(value, target, 1e-3f));
  Vector3 still{1, 2, 3};
  // A zero time step must leave both the value and the velocity as they were, with no division by
  // the elapsed time.
  EXPECT_EQ(Vector3::SmoothDamp(Vector3::zero, target, still, 0.3f, 5, 0), Vector3::zero);
  EXPECT_EQ(still, Vector3(1, 2, 3));
}

TEST(VectorTest, ConversionsAndIndexing) {
  // Widening fills the new component with 0 and narrowing drops the trailing ones.
  EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
  EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
  EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1), Vector4(1, 2, 3, 1));
  EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
  Vector3 v{1, 2, 3};
  v[1] = 7;
  EXPECT_EQ(v[1], 7.0f);
  // Indices are checked at both ends: 3 is one past z, and -1 must not wrap round to a valid
  // component.
  EXPECT_THROW((void)v[3], std::out_of_range);
  EXPECT_THROW((void)Vector2::one[-1], std::out_of_range);
  EXPECT_EQ(-Vector3(1, -2, 3) * 2.0f, Vector3(-2, 4, -6));
  EXPECT_EQ(Vector3(2, 4, 6) / 2.0f, Vector3(1, 2, 3));
}

TEST(VectorTest, IntVectorsRoundFloorCeilAndHash) {
  const Vector3 v{1.5f, -1.5f, 2.5f};
  // Halves round to the even neighbour: 1.5 and 2.5 both give 2, and below 0.5 and -0.5 both give
  // 0.
  EXPECT_EQ(Vector3Int::RoundToInt(v), Vector3Int(2, -2, 2));
  // Floor goes toward negative infinity, not toward zero, so -1.5 becomes -2.
  EXPECT_EQ(Vector3Int::FloorToInt(v), Vector3Int(1, -2, 2));
  EXPECT_EQ(Vector3Int::CeilToInt(v), Vector3Int(2, -1, 3));
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(0.5f, -0.5f)), Vector2Int(0, 0));
  EXPECT_EQ(Vector2Int::FloorToInt(Vector2(0.5f, -0.5f)), Vector2Int(0, -1));
  EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4) * 2, Vector2Int(7, 10));
  EXPECT_EQ(Vector3Int(1, 2, 3) - Vector3Int::one, Vector3Int(0, 1, 2));
  EXPECT_NE(Vector3Int(1, 2, 3), Vector3Int(1, 2, 4));
  EXPECT_FLOAT_EQ(Vector3Int::Distance(Vector3Int(0, 0, 0), Vector3Int(2, 3, 6)), 7.0f);
  EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
  EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
  const Vector2 widened = Vector2Int(3, -4);
  EXPECT_EQ(widened, Vector2(3, -4));

  // The grid includes negative coordinates, and a wrong hash or equality would show as a wrong
  // count: 7 * 7 * 7 = 343 cells and 7 * 7 = 49 tiles.
  std::unordered_set<Vector3Int> cells;
  std::unordered_set<Vector2Int> tiles;
  for (int32_t x = -3; x <= 3; ++x) {
    for (int32_t y = -3; y <= 3; ++y) {
      for (int32_t z = -3; z <= 3; ++z) cells.insert({x, y, z});
      tiles.insert({x, y});
    }
  }
  EXPECT_EQ(cells.size(), 343u);
  EXPECT_EQ(tiles.size(), 49u);
  EXPECT_TRUE(cells.contains(Vector3Int(-3, 2, 1)));
  // The same numbers in another order must hash differently; a plain sum or xor of the components
  // would collide here.
  EXPECT_NE(std::hash<Vector3Int>{}(Vector3Int(1, 2, 3)), std::hash<Vector3Int>{}(Vector3Int(3, 2, 1)));
}

}  // namespace
}  // namespace Engine
