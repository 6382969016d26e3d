#include "engine/core/math/Quaternion.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Conversions between angles and quaternions run in double: a float round trip through
// asin/atan2 near the poles would lose far more than the float result can hold.
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// Below this cosine of the pitch (within ~0.00006 degrees of +-90) yaw and roll turn about the
// same axis; all of that turn is then reported as yaw. It sits above the rounding of a float
// quaternion built at exactly +-90, so such rotations come back with their yaw intact.
constexpr double kGimbalLockCosine = 1e-6;

float NormalizedDegrees(double radians) {
  double degrees = radians * kRadToDeg;
  if (degrees < 0.0) degrees += 360.0;
  auto result = static_cast<float>(degrees);
  // Rounding can land exactly on 360, and -0 must read as 0.
  if (result >= 360.0f || result == 0.0f) result = 0.0f;
  return result;
}

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
  const Vector3 other = Mathf::Abs(v.x) < 0.9f ? Vector3::right : Vector3::up;
  return Vector3::Cross(v, other).normalized();
}

// The rotation whose matrix has the orthonormal columns right, up, forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
  const float m00 = r.x, m10 = r.y, m20 = r.z;
  const float m01 = u.x, m11 = u.y, m21 = u.z;
  const float m02 = f.x, m12 = f.y, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Divide by the largest of the four candidates to keep the result well conditioned.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
  const double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z +
                                  static_cast<double>(w) * w);
  if (!(length > 0.0)) return Vector3::zero;
  const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;

  // Rotation matrix entries; with R = Ry * Rx * Rz, m12 = -sin(pitch).
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

  const double cosPitch = std::hypot(m10, m11);
  const double pitch = std::atan2(-m12, cosPitch);
  double yaw;
  double roll;
  if (cosPitch > kGimbalLockCosine) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    yaw = std::atan2(-m20, m00);
    roll = 0.0;
  }
  return {NormalizedDegrees(pitch), NormalizedDegrees(yaw), NormalizedDegrees(roll)};
}

Quaternion Quaternion::normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (!(length > std::numeric_limits<float>::min())) return identity;
  return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = normalized();
  const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  if (s < 1e-7f) {
    angle = 0.0f;
    axis = Vector3::right;
    return;
  }
  angle = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
  axis = Vector3{q.x / s, q.y / s, q.z / s};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  if (a == b) return 0.0f;
  const Quaternion r = Inverse(a) * b;
  const float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  return 2.0f * std::atan2(s, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  const double hx = ex * kDegToRad * 0.5, hy = ey * kDegToRad * 0.5, hz = ez * kDegToRad * 0.5;
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // qY * qX * qZ expanded.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const double length = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                                  static_cast<double>(axis.z) * axis.z);
  if (!(length > 0.0)) return identity;
  const double half = angle * kDegToRad * 0.5;
  const double s = std::sin(half) / length;
  return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
          static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity;
  Vector3 r = Vector3::Cross(upwards.normalized(), f);
  const float rLength = r.magnitude();
  // Up along forward (or no up at all) leaves the roll open: take the shortest turn instead.
  if (rLength < 1e-5f) return FromToRotation(Vector3::forward, f);
  r = r / rLength;
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
  const Vector3 c = Vector3::Cross(a, b);
  const float s = c.magnitude();
  const float d = Vector3::Dot(a, b);
  if (s < 1e-6f) {
    if (d > 0.0f) return identity;
    const Vector3 axis = AnyPerpendicular(a);
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  const float half = 0.5f * std::atan2(s, d);
  const float k = std::sin(half) / s;
  return {c.x * k, c.y * k, c.z * k, std::cos(half)};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float dot = Dot(a, b);
  Quaternion end = b;
  if (dot < 0.0f) {
    dot = -dot;
    end = {-b.x, -b.y, -b.z, -b.w};
  }
  float wa;
  float wb;
  if (dot > 0.9995f) {
    // Nearly the same rotation: sin(theta) would divide by almost zero.
    wa = 1.0f - t;
    wb = t;
  } else {
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  return Quaternion{wa * a.x + wb * end.x, wa * a.y + wb * end.y, wa * a.z + wb * end.z, wa * a.w + wb * end.w}
      .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float wa = 1.0f - t;
  const float wb = t * sign;
  return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}.normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace Engine
