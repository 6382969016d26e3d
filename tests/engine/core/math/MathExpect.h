/*
 * Gives the math tests readable failure text and comparisons with a tolerance. The PrintTo
 * overloads are picked up by GoogleTest whenever it prints a value, including through
 * PrintToString in the checks below them. Those checks return an AssertionResult, so wrapping one
 * in EXPECT_TRUE reports the actual values instead of just "false".
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/math/Math.h"

// Readable failure output and tolerance checks for the math tests.
namespace Engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must stay in the
// namespace of the types they print. They are inline because several test sources include this
// header.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector4& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
  *os << "Quaternion(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ") euler ";
  // Adds the angles in degrees, because a rotation is hard to recognise from its four components.
  PrintTo(q.eulerAngles(), os);
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// The tolerance holds per axis, not for the length of the difference. A NaN component fails, since
// comparing it with the tolerance yields false.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance) {
  const Vector3 d = actual - expected;
  if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected, float tolerance) {
  return Near(Vector3(actual), Vector3(expected), tolerance);
}

// Same rotation (q and -q alike) within the given angle in degrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float degrees = 0.01f) {
  // From the relative rotation: acos of a float dot cannot resolve angles below ~0.04 degrees.
  const Quaternion r = Quaternion::Inverse(expected.normalized()) * actual.normalized();
  // The vector part of a unit quaternion has length sin(angle / 2) and w is cos(angle / 2). For a
  // quarter turn both are about 0.7071, so atan2 gives 45 degrees, doubled to 90. Taking the
  // absolute value of w makes q and -q give the same angle.
  const float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  const float angle = 2.0f * std::atan2(s, std::fabs(r.w)) * Mathf::Rad2Deg;
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is " << angle << " degrees from "
                                       << ::testing::PrintToString(expected);
}

// Angles compared on the circle (359.9999 is near 0).
inline ::testing::AssertionResult NearAngles(const Vector3& actual, const Vector3& expected, float tolerance) {
  // Compares through DeltaAngle, so 359.9999 against 0 counts as 0.0001 degrees apart, not almost
  // a full turn.
  for (int32_t i = 0; i < 3; ++i) {
    if (std::fabs(Mathf::DeltaAngle(actual[i], expected[i])) > tolerance) {
      return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                           << " degrees of " << ::testing::PrintToString(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace Engine
