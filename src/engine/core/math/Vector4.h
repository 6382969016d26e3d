/*
 * Supplies the four-float vector, treating w as an ordinary component in arithmetic, lengths, dot
 * products and equality. Conversions from the smaller vectors fill the absent components, and
 * conversions back discard them without dividing by w. Normalizing, stepping and projecting each
 * check for a near-zero length before dividing. Equality uses a tolerance on the length of the
 * difference, so nearby values can compare equal without being identical.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// A 4D vector: homogeneous points, matrix rows and columns, packed parameters.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // w keeps its default of 0.
  constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}

  // The members in stored order: save-file keys and network order both follow this list.
  template <class V>
  constexpr void Fields(V& v) {
    // Reordering these calls or renaming a key changes the stored layout. The members go in as
    // non-const lvalues, so the visitor may also assign them.
    v("x", x);
    v("y", y);
    v("z", z);
    v("w", w);
  }
  // With homogeneous coordinates, w = 0 makes a direction that translation leaves alone; pass 1
  // for a point. Explicit, so the choice of w is not made silently.
  explicit constexpr Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
  // z and w both stay 0.
  explicit constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}
  // Drops w (and z).
  explicit constexpr operator Vector3() const { return {x, y, z}; }
  explicit constexpr operator Vector2() const { return {x, y}; }

  static const Vector4 zero;
  static const Vector4 one;
  static const Vector4 positiveInfinity;
  static const Vector4 negativeInfinity;

  // Index 3 reaches w; any index outside 0 to 3 throws.
  constexpr float operator[](int32_t i) const {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    if (i == 3) return w;
    throw std::out_of_range("Vector4 index out of range");
  }
  constexpr float& operator[](int32_t i) {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    if (i == 3) return w;
    throw std::out_of_range("Vector4 index out of range");
  }

  constexpr void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }
  // w counts towards the length: (1, 2, 2, 4) gives 1 + 4 + 4 + 16 = 25, so its magnitude is 5.
  // Convert to Vector3 first when only the spatial length is wanted.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; the zero vector when this one is too short to tell.
  Vector4 normalized() const;
  // A vector no longer than 1e-5 becomes zero in place.
  void Normalize() { *this = normalized(); }
  // Multiplies in place; the static overload returns a new vector instead.
  constexpr void Scale(const Vector4& s) {
    x *= s.x;
    y *= s.y;
    z *= s.z;
    w *= s.w;
  }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b);
  // Blends w like the others and leaves t unclamped, so t = 2 lands as far beyond b as b is from
  // a.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
  static Vector4 Project(const Vector4& v, const Vector4& onNormal);
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
// A useful starting value when folding points with Min, since any finite component replaces it.
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, const Vector4& a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
// The sum is completed in a temporary before the assignment, so a += a is well defined.
constexpr Vector4& operator+=(Vector4& a, const Vector4& b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, const Vector4& b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
constexpr Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
// Approximate: equal when the difference is shorter than 1e-5.
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }

inline Vector4 Vector4::normalized() const {
  const float m = magnitude();
  // A NaN length fails the comparison too and yields zero.
  return m > 1e-5f ? *this / m : zero;
}

inline float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

inline Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
  const Vector4 delta = target - current;
  const float sqrDistance = delta.sqrMagnitude();
  // The squared comparison snaps to target when the step reaches it, and equal points leave before
  // the division. A negative step must skip the comparison, since its square would hide the sign.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  // Scales the unit direction by the step: a distance of 10 with a step of 3 covers three tenths
  // of delta.
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

inline Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
  const float sqrLength = onNormal.sqrMagnitude();
  // Below the smallest normal float the division could blow up or divide by zero, so such a normal
  // projects everything to zero.
  if (sqrLength < std::numeric_limits<float>::min()) return zero;
  // Dividing by the squared length means onNormal need not be a unit vector. For v = (3, 4, 0, 0)
  // and onNormal = (2, 0, 0, 0), the factor is 6 / 4 = 1.5 and the result is (3, 0, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

}  // namespace Engine
