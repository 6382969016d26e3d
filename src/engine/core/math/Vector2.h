/*
 * Supplies the float pair used for 2D positions and directions, with arithmetic as free operators
 * and geometry as static functions. Results that need a square root run at run time only, while
 * the rest is constexpr. The length-based functions build on sqrMagnitude, magnitude and
 * normalized, so their overflow and short-vector rules carry through. Equality is a tolerance
 * test, so it is not transitive and does not suit hashing or exact lookups.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/math/Mathf.h"

namespace Engine {

// A 2D vector or point. x right, y up.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  // The members in stored order: save-file keys and network order both follow this list.
  template <class V>
  constexpr void Fields(V& v) {
    // Each member is passed as a non-const lvalue under its key, so a visitor can fill it in as
    // well as read it.
    v("x", x);
    v("y", y);
  }

  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;
  static const Vector2 positiveInfinity;
  static const Vector2 negativeInfinity;

  // An index other than 0 or 1 throws at run time and is a compile error in a constant expression.
  constexpr float operator[](int32_t i) const {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("Vector2 index out of range");
  }
  // Returns a reference, so v[1] = 3 writes y.
  constexpr float& operator[](int32_t i) {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("Vector2 index out of range");
  }

  constexpr void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }
  // Cheaper than magnitude() for comparing lengths. Squares of components beyond about 1.8e19
  // overflow to infinity.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; the zero vector when this one is too short to tell.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }
  constexpr void Scale(const Vector2& s) {
    x *= s.x;
    y *= s.y;
  }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b);
  // Unsigned angle in degrees, in [0, 180]; 0 when either vector is (nearly) zero.
  static float Angle(const Vector2& from, const Vector2& to);
  // Angle in degrees, positive counter-clockwise (from right towards up).
  static float SignedAngle(const Vector2& from, const Vector2& to);
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
  static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
  static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
};

// Defined after the struct because a constexpr object needs a complete type; inline lets every
// including source file share one definition.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
// Subtracting equal infinities gives NaN, so operator== returns false even for this constant
// against itself; compare the components instead.
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
// Does not check for d == 0; normalized and MoveTowards test the length before they divide.
constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2& operator+=(Vector2& a, const Vector2& b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, const Vector2& b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
// Approximate: equal when the difference is shorter than 1e-5.
constexpr bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

inline Vector2 Vector2::normalized() const {
  const float m = magnitude();
  return m > 1e-5f ? *this / m : zero;
}

inline float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

inline float Vector2::Angle(const Vector2& from, const Vector2& to) {
  // The root of the product equals the two lengths multiplied, so one test covers either vector
  // being tiny.
  if (std::sqrt(from.sqrMagnitude() * to.sqrMagnitude()) < 1e-15f) return 0.0f;
  // atan2 keeps its precision for nearly parallel vectors, where acos of the dot does not.
  const float cross = from.x * to.y - from.y * to.x;
  // The absolute value folds both turning directions into [0, 180]. From right to up, cross is 1
  // and the dot is 0, giving 90.
  return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

inline float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  // The sign of the cross product gives the direction: right to down has cross -1, so the result
  // is -90.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

constexpr Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
  // Gives exactly a for finite inputs at t = 0; t outside [0, 1] extrapolates past the ends.
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

inline Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  const Vector2 delta = target - current;
  const float sqrDistance = delta.sqrMagnitude();
  // Returning target itself avoids overshoot and rounding drift, and the zero test prevents a
  // division by zero below. The sign check matters because squaring would make a negative step
  // look like a long one.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  // From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the result is (1.2, 1.6). A
  // negative step moves away from target.
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

inline Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
  // Comparing squares avoids a root for vectors already short enough. It also drops the sign of
  // maxLength, so pass a non-negative limit.
  if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
  return v;
}

constexpr Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
  // inNormal must have unit length, or the reflection is scaled wrongly. (1, -1) against normal
  // (0, 1) has dot -1 and becomes (1, 1).
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

}  // namespace Engine
