#include "engine/core/math/Vector3.h"

namespace Engine {

namespace {

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
  const Vector3 other = Mathf::Abs(v.x) < 0.9f ? Vector3::right : Vector3::up;
  return Vector3::Cross(v, other).normalized();
}

}  // namespace

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  if (std::sqrt(from.sqrMagnitude() * to.sqrMagnitude()) < 1e-15f) return 0.0f;
  // atan2 keeps its precision for nearly parallel vectors, where acos of the dot does not.
  return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float sqrDistance = delta.sqrMagnitude();
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  const float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < std::numeric_limits<float>::min()) return zero;
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 originalTarget = target;
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 clampedTarget = current - change;
  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  Vector3 output = clampedTarget + (change + temp) * exp;
  // Never pass the original target.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float currentLength = current.magnitude();
  const float targetLength = target.magnitude();
  // Without two directions to turn between, only the length can move.
  if (currentLength <= 1e-5f || targetLength <= 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);

  const Vector3 from = current / currentLength;
  const Vector3 to = target / targetLength;
  const float angle = std::atan2(Cross(from, to).magnitude(), Dot(from, to));
  const float newLength = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
  if (angle <= maxRadiansDelta) return to * newLength;

  // Turn inside the plane of the two directions; opposite ones span no plane, so pick one.
  Vector3 ortho = to - from * Dot(from, to);
  const float orthoLength = ortho.magnitude();
  ortho = orthoLength > 1e-6f ? ortho / orthoLength : AnyPerpendicular(from);
  // A negative delta turns away, but never beyond pointing opposite to target.
  const float step = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
  const Vector3 direction = from * std::cos(step) + ortho * std::sin(step);
  return direction.normalized() * newLength;
}

}  // namespace Engine
