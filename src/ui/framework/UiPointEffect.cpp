/*
 * Swings an image between two local positions, flipping direction on arrival. Each frame takes the
 * remaining distance, turns it into an interpolation factor and moves the image along an arc from
 * where it now stands.
 */
#include "ui/framework/UiPointEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"

namespace GameAssets::Scripts::Interface {

Engine::Vector3 UiPointEffect::Slerp(const Engine::Vector3& from, const Engine::Vector3& to, float t) {
  t = Engine::Mathf::Clamp01(t);
  const float fromLength = from.magnitude();
  const float toLength = to.magnitude();
  // A vector of almost no length has no direction to turn, so a straight blend is used.
  if (fromLength < 1e-6f || toLength < 1e-6f) return Engine::Vector3::Lerp(from, to, t);
  const Engine::Vector3 a = from / fromLength;
  const Engine::Vector3 b = to / toLength;
  // Rounding can push the dot product just past 1, where acos gives NaN.
  const float cosine = std::clamp(Engine::Vector3::Dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  const float length = fromLength + (toLength - fromLength) * t;
  if (angle < 1e-4f) return Engine::Vector3::Lerp(from, to, t);
  Engine::Vector3 axis = Engine::Vector3::Cross(a, b);
  if (axis.sqrMagnitude() < 1e-12f) {
    // Opposite directions: turn about any axis across them.
    axis = Engine::Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Engine::Vector3::right : Engine::Vector3::up);
  }
  const Engine::Quaternion turn = Engine::Quaternion::AngleAxis(angle * t * Engine::Mathf::Rad2Deg, axis.normalized());
  return (turn * a) * length;
}

void UiPointEffect::OnEnable() {
  moveIn_ = false;
  if (Engine::Transform* image = imageTransform.Get()) image->SetLocalPosition(fromPosition);
}

void UiPointEffect::Update() {
  Engine::Transform* image = imageTransform.Get();
  if (!image) return;
  const Engine::Vector3 position = image->LocalPosition();
  desiredPosition_ = moveIn_ ? fromPosition : toPosition;
  dist_ = Engine::Vector3::Distance(position, desiredPosition_);
  // The floor stops the approach from stalling near the target. With the default 60, a distance of
  // 30 counts as 60; at speed 0.1 and a 0.016 s frame, the outward factor is 0.016 * 0.1 * 60 *
  // 1.2 = 0.1152.
  velocity_ = std::max(dist_, minVelocity);
  if (dist_ <= 1) {
    moveIn_ = !moveIn_;
    return;
  }
  const float outward = moveIn_ ? 1.0f : 1.2f;
  const float factor = GetWorld().GetTime().unscaledDeltaTime * speed * velocity_ * outward;
  image->SetLocalPosition(Slerp(position, desiredPosition_, factor));
}

}  // namespace GameAssets::Scripts::Interface
