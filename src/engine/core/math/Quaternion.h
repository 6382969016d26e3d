#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// A rotation as a unit quaternion in the left-handed, Y-up, Z-forward frame. Positive angles turn
// clockwise when looking along the axis (Euler(0, 90, 0) turns forward into right).
//
// Euler angles are in degrees and apply roll about z first, then pitch about x, then yaw about y:
// Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  // All zero, as a fresh record holds; use identity for "no rotation".
  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  // The members in stored order: save-file keys and network order both follow this list.
  template <class V>
  constexpr void Fields(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
    v("w", w);
  }

  static const Quaternion identity;

  constexpr float operator[](int32_t i) const {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    if (i == 3) return w;
    throw std::out_of_range("Quaternion index out of range");
  }
  constexpr float& operator[](int32_t i) {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    if (i == 3) return w;
    throw std::out_of_range("Quaternion index out of range");
  }

  constexpr void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  // Each angle in [0, 360); Euler(q.eulerAngles()) == q. At pitch +-90 the roll is folded into yaw.
  Vector3 eulerAngles() const;
  // Unit length; a (nearly) zero quaternion becomes identity.
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }
  // Angle in degrees in [0, 360] and unit axis; identity gives 0 about right.
  void ToAngleAxis(float& angle, Vector3& axis) const;
  void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up) { *this = LookRotation(view, up); }
  void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }

  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations; 0 when they compare equal.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // Rotation by angle degrees about axis (need not be unit); identity for a zero axis.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // Rotation whose forward is along `forward` and whose up is as close to `upwards` as it allows.
  // Identity for a zero forward; when forward and up are parallel it is the shortest turn from
  // the forward axis.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
  // Shortest rotation turning direction `from` into direction `to`; opposite directions give a
  // half turn about an axis perpendicular to `from`; identity when either is zero.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // Inverse of a unit quaternion (its conjugate).
  static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }
  // Spherical interpolation along the shorter arc; t clamped to [0, 1] except in SlerpUnclamped.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta (a negative delta turns away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Rotation a after rotation b: (a * b) * v == a * (b * v).
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by the unit quaternion q.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

constexpr Quaternion& operator*=(Quaternion& a, const Quaternion& b) { return a = a * b; }

// Same rotation within about 0.16 degrees; q and -q are the same rotation.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  return Mathf::Abs(Quaternion::Dot(a, b)) > 0.999999f;
}

}  // namespace Engine
