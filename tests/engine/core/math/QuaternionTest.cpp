/*
 * Checks rotations through their effect on vectors and through round trips to Euler angles, axis
 * and angle, and look directions. One rotation has two quaternions, q and -q, and many Euler
 * triples, so results are mostly compared with SameRotation or NearAngles and not by component.
 * Particular weight lies on degenerate input: pitch at the poles, opposite or parallel directions,
 * zero vectors and nearly equal ends. Angles are in degrees throughout, with Euler triples ordered
 * as pitch, yaw, roll.
 */
#include <gtest/gtest.h>

#include <random>

#include "MathExpect.h"
#include "engine/core/math/Quaternion.h"

namespace Engine {
namespace {

TEST(QuaternionTest, EulerAppliesRollThenPitchThenYaw) {
  struct Case {
    Vector3 euler, input, output;
  };
  // Several rows pin the order of the turns. For {90, 90, 0}, pitch sends forward to down and yaw
  // about the vertical leaves it there; with yaw first, forward would become right, which pitch
  // does not change.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward, Vector3::right},
      {{90, 0, 0}, Vector3::forward, Vector3::down},
      {{0, 0, 90}, Vector3::right, Vector3::up},
      {{0, -90, 0}, Vector3::forward, Vector3::left},
      {{0, 180, 0}, Vector3::right, Vector3::left},
      {{-90, 0, 0}, Vector3::forward, Vector3::up},
      {{90, 90, 0}, Vector3::forward, Vector3::down},
      {{0, 90, 90}, Vector3::right, Vector3::up},
      // Roll turns right into up, then pitch turns up into forward.
      {{90, 0, 90}, Vector3::right, Vector3::forward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.euler));
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.output, 1e-6f));
  }
  // The rightmost factor acts first, so this is a roll of 60, then a pitch of 30, then a yaw of
  // 45, matching Euler(30, 45, 60).
  const Quaternion composed = Quaternion::AngleAxis(45, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                              Quaternion::AngleAxis(60, Vector3::forward);
  EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), composed, 1e-4f));
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case {
    Vector3 euler, expected;
  };
  // Whole turns drop out: 370 becomes 10 and 725 becomes 5. At pitch 90 the roll is subtracted, 30
  // - 20 = 10, and at -90 it is added, 30 + 20 = 50.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, -45, -60}, {330, 315, 300}},
      {{10, 370, 725}, {10, 10, 5}},
      {{89, 20, 30}, {89, 20, 30}},
      {{271, 20, 30}, {271, 20, 30}},
      {{0, 180, 0}, {0, 180, 0}},
      {{0, 0, 180}, {0, 0, 180}},
      {{45, 350, 180}, {45, 350, 180}},
      {{359.5f, 0.5f, 0}, {359.5f, 0.5f, 0}},
      // Pitch +-90: yaw and roll turn about the same axis; the roll is folded into yaw.
      {{90, 30, 0}, {90, 30, 0}},
      {{270, 30, 0}, {270, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 30, 20}, {270, 50, 0}},
      {{90, 0, 0}, {90, 0, 0}},
      {{270, 0, 0}, {270, 0, 0}},
      // Pitch beyond 90 comes back as the equivalent pitch below it, yaw and roll half a turn on.
      {{120, 0, 0}, {60, 180, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.euler));
    const Quaternion q = Quaternion::Euler(c.euler);
    const Vector3 angles = q.eulerAngles();
    for (int32_t i = 0; i < 3; ++i) {
      EXPECT_GE(angles[i], 0.0f);
      // The bound is strict because adding 360 to a tiny negative angle can round to exactly 360
      // in float.
      EXPECT_LT(angles[i], 360.0f);
    }
    EXPECT_TRUE(NearAngles(angles, c.expected, 1e-3f));
    // The expected triples fix one way of writing the angles; this confirms that they still
    // describe the original rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 1e-3f));
  }
}

TEST(QuaternionTest, EulerAnglesRoundTripForManyRotations) {
  // The fixed seed repeats the same generator sequence on each run, so a failing rotation can be
  // reproduced.
  std::mt19937 random(1234);
  std::uniform_real_distribution<float> angle(-720.0f, 720.0f);
  for (int32_t i = 0; i < 2000; ++i) {
    const Vector3 euler{angle(random), angle(random), angle(random)};
    const Quaternion q = Quaternion::Euler(euler);
    const Vector3 angles = q.eulerAngles();
    // Inputs reach two full turns either way and pitch may pass 90, so the returned triple often
    // differs from the input. Comparing the rotations avoids that.
    ASSERT_TRUE(SameRotation(Quaternion::Euler(angles), q, 5e-4f)) << testing::PrintToString(euler);
    ASSERT_TRUE(angles.x < 360.0f && angles.y < 360.0f && angles.z < 360.0f);
  }
  // Right next to the poles, where float decompositions go wrong.
  const float pitches[] = {89.999f, 90.0001f, 90.001f, 269.999f, 270.0001f, -89.9999f};
  for (const float pitch : pitches) {
    const Quaternion q = Quaternion::Euler(pitch, 123.0f, 45.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 5e-4f)) << pitch;
  }
}

TEST(QuaternionTest, LookRotationMatchesHandWorkedAngles) {
  struct Case {
    Vector3 forward, euler;
  };
  // Positive pitch turns forward downwards, so looking 45 degrees up is 360 - 45 = 315. Some
  // directions are not of unit length, which must not affect the result.
  const Case cases[] = {
      {{1, 0, 0}, {0, 90, 0}},  {{0, 0, -1}, {0, 180, 0}}, {Vector3(0, 1, 1).normalized(), {315, 0, 0}},
      {{0, -1, 1}, {45, 0, 0}}, {{-2, 0, 0}, {0, 270, 0}}, {{1, 0, 1}, {0, 45, 0}},
      {{0, 1, 0}, {270, 0, 0}}, {{0, -3, 0}, {90, 0, 0}},  // along up: the shortest turn from forward
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.forward));
    const Quaternion q = Quaternion::LookRotation(c.forward);
    EXPECT_TRUE(NearAngles(q.eulerAngles(), c.euler, 1e-3f));
    EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized(), 1e-5f));
  }
  // A zero forward or a zero up leaves no orientation to build, so identity is returned.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  EXPECT_EQ(Quaternion::LookRotation(Vector3::forward, Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, LookRotationKeepsUpAsCloseAsItCan) {
  const Vector3 ups[] = {Vector3::up, Vector3::right, Vector3(0.3f, 1, -0.2f), Vector3::down};
  // None of these is parallel to an entry in ups; otherwise the projection below would be zero and
  // there would be no up direction to compare with.
  const Vector3 forwards[] = {Vector3::forward, Vector3(1, 2, 3), Vector3(-4, -1, 0.5f), Vector3(0, 0.2f, -1)};
  for (const Vector3& up : ups) {
    for (const Vector3& forward : forwards) {
      SCOPED_TRACE(testing::PrintToString(forward) + " up " + testing::PrintToString(up));
      const Quaternion q = Quaternion::LookRotation(forward, up);
      EXPECT_TRUE(Near(q * Vector3::forward, forward.normalized(), 1e-5f));
      // Up can rarely be met exactly, as it must stay perpendicular to forward. Removing its part
      // along forward leaves the closest direction that is possible.
      const Vector3 wantedUp = Vector3::ProjectOnPlane(up, forward).normalized();
      EXPECT_TRUE(Near(q * Vector3::up, wantedUp, 1e-5f));
    }
  }
  Quaternion q;
  // Positive roll turns right into up, so bringing up over to the right takes a roll of -90, which
  // reads back as 270.
  q.SetLookRotation(Vector3::forward, Vector3::right);
  EXPECT_TRUE(NearAngles(q.eulerAngles(), Vector3(0, 0, 270), 1e-3f));
}

TEST(QuaternionTest, FromToRotationTurnsFromIntoTo) {
  struct Case {
    Vector3 from, to;
  };
  // Lengths vary on purpose, since direction alone should matter. For opposite vectors the cross
  // product vanishes and gives no axis; the last row is so close to opposite that its cross
  // product is almost zero too.
  const Case cases[] = {
      {Vector3::forward, Vector3::right},
      {Vector3::up, Vector3::forward},
      {Vector3(0, 0, 5), Vector3(3, 0, 0)},
      {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
      {Vector3::right, Vector3::right},
      // Opposite directions: a half turn about some perpendicular axis.
      {Vector3::right, Vector3::left},
      {Vector3::up, Vector3::down},
      {Vector3::forward, Vector3::back},
      {Vector3(1, 1, 1), Vector3(-2, -2, -2)},
      {Vector3(1, 0, 0), Vector3(-1, 1e-7f, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.from) + " to " + testing::PrintToString(c.to));
    Quaternion q;
    q.SetFromToRotation(c.from, c.to);
    // An axis built from a nearly zero cross product could leave a quaternion that is not of unit
    // length, which would scale vectors as well as turn them.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-5f));
    // The turn must be no larger than the angle between the vectors. A detour that also ends at
    // the target would pass the check above but fail here.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 0.2f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(QuaternionTest, SlerpLerpAndRotateTowardsEndpointsAndMidpoints) {
  const Quaternion a = Quaternion::identity;
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  // Slerp clamps its factor, so 3 stops at the end; the unclamped variant carries on past it, and
  // a factor of 2 doubles 90 degrees to 180.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3), b));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0)));
  // A straight blend that is then normalised meets the arc at the midpoint by symmetry. At 0.25 it
  // would give about 21.6 degrees instead of 22.5, so Lerp is compared at the middle and the end.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 1), b));
  // The negated end is the same rotation: interpolation still takes the short way.
  const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
  // Nearly equal ends take the linear path without dividing by a tiny sine.
  const Quaternion close = Quaternion::Euler(0, 0.01f, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, close, 0.5f), Quaternion::Euler(0, 0.005f, 0), 1e-4f));

  // The last argument is the largest step in degrees. A step of 120 exceeds the 90 between the
  // ends and must stop at b without overshooting.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 120), b));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 0), a));
  // With equal ends the angle between them is zero, so a step fraction computed by dividing by it
  // would break down.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(b, b, 10), b));
}

TEST(QuaternionTest, EqualityToleratesAboutASixthOfADegree) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  // The two turns bracket the limit. The dot product of the quaternions is the cosine of half the
  // angle: about 1 - 3.8e-7 for 0.1 degrees, still equal, and 1 - 1.5e-6 for 0.2 degrees, no
  // longer equal.
  EXPECT_TRUE(q == q * Quaternion::AngleAxis(0.1f, Vector3::up));
  EXPECT_FALSE(q == q * Quaternion::AngleAxis(0.2f, Vector3::up));
  EXPECT_TRUE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
  EXPECT_TRUE(q != Quaternion::identity);
  EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f);
  // The negated quaternion has a dot product near -1, so without its absolute value the angle
  // would come out near 360 instead of 0.
  EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
}

TEST(QuaternionTest, AngleAxisInverseAndNormalize) {
  const Vector3 axis = Vector3(1, 1, 0).normalized();
  // The axis is deliberately not of unit length; ToAngleAxis must hand back the normalised one.
  const Quaternion q = Quaternion::AngleAxis(120, Vector3(2, 2, 0));
  float angle = 0;
  Vector3 outAxis;
  q.ToAngleAxis(angle, outAxis);
  EXPECT_NEAR(angle, 120.0f, 1e-4f);
  EXPECT_TRUE(Near(outAxis, axis, 1e-6f));
  Quaternion::identity.ToAngleAxis(angle, outAxis);
  // A rotation of zero has no definite axis, so the angle alone is checked.
  EXPECT_EQ(angle, 0.0f);
  // A zero axis cannot be normalised, and the result is no rotation, whatever the angle.
  EXPECT_EQ(Quaternion::AngleAxis(50, Vector3::zero), Quaternion::identity);

  const Quaternion r = Quaternion::Euler(15, 200, -40);
  const Vector3 v{1, -2, 3};
  EXPECT_TRUE(SameRotation(r * Quaternion::Inverse(r), Quaternion::identity));
  EXPECT_TRUE(Near(Quaternion::Inverse(r) * (r * v), v, 1e-5f));
  // Rotating by a product equals rotating by its right factor first and then by its left.
  EXPECT_TRUE(Near((r * q) * v, r * (q * v), 1e-5f));

  // A default-constructed quaternion must normalise to identity and, as checked at the end, read
  // as zero angles.
  EXPECT_EQ(Quaternion().normalized(), Quaternion::identity);
  Quaternion scaled{0, 0, 0, 3};
  // Normalize changes the object in place, whereas normalized() returns the result: w goes from 3
  // to 1.
  scaled.Normalize();
  EXPECT_FLOAT_EQ(scaled.w, 1.0f);
  EXPECT_EQ(Quaternion().eulerAngles(), Vector3::zero);
}

}  // namespace
}  // namespace Engine
