/*
 * Eases an image's scale toward one end, then flips to the other once close enough.
 */
#include "ui/framework/UiPulseEffect.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"

namespace GameAssets::Scripts::Interface {

void UiPulseEffect::OnEnable() {
  pulseIn_ = false;
  if (Engine::Transform* image = imageTransform.Get()) image->SetLocalScale(fromScale);
}

void UiPulseEffect::Update() {
  Engine::Transform* image = imageTransform.Get();
  if (!image) return;
  desiredScale_ = pulseIn_ ? fromScale : toScale;
  const Engine::Vector3 scale = image->LocalScale();
  if (Engine::Vector3::Distance(scale, desiredScale_) < kFlipDistance) {
    pulseIn_ = !pulseIn_;
    return;
  }
  // Each frame covers a share of the remaining gap, 0.07 for a 0.02 s frame at speed 3.5, so the
  // scale nears its target without landing on it.
  const float t = Engine::Mathf::Clamp01(GetWorld().GetTime().unscaledDeltaTime * speed);
  image->SetLocalScale(Engine::Vector3::Lerp(scale, desiredScale_, t));
}

}  // namespace GameAssets::Scripts::Interface
