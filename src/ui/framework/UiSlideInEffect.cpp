/*
 * Slides an element from an offscreen start to its resting position along one axis. The first
 * enable measures both positions; every enable rewinds to the start, Update advances along the
 * curve on unscaled time, and disabling puts the element back at rest.
 */
#include "ui/framework/UiSlideInEffect.h"

#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace GameAssets::Scripts::Interface {

void UiSlideInEffect::Prepare() {
  Engine::RectTransform& rect = Engine::RectTransform::Ensure(GetGameObject());
  rectObject = &rect;
  const Engine::Vector2 anchored = rect.AnchoredPosition();
  currentPosition = targetPosition = offscreenPosition = anchored;
  if (useCustomX) offscreenPosition.x = customOffset.x;
  if (useCustomY) offscreenPosition.y = customOffset.y;
  const Engine::Screen& screen = Engine::Screen::Of(GetWorld());
  // On the slide axis the offset is a distance from rest, a full screen unless customised: resting
  // at y 40 on a screen 1080 high, FromBottom starts at -1040.
  const float dy = useCustomY ? customOffset.y : static_cast<float>(screen.Height());
  const float dx = useCustomX ? customOffset.x : static_cast<float>(screen.Width());
  switch (slideType) {
    case SlideType::FromBottom: offscreenPosition.y = anchored.y - dy; break;
    case SlideType::FromTop: offscreenPosition.y = anchored.y + dy; break;
    case SlideType::FromLeft: offscreenPosition.x = anchored.x - dx; break;
    case SlideType::FromRight: offscreenPosition.x = anchored.x + dx; break;
  }
  isInitialized_ = true;
}

void UiSlideInEffect::Place(const Engine::Vector2& position) {
  if (Engine::RectTransform* rect = rectObject.Get()) rect->SetAnchoredPosition(position);
}

void UiSlideInEffect::OnEnable() {
  // Measured once, before the element is first displaced, so the offscreen start is not mistaken
  // for the resting position.
  if (!isInitialized_) Prepare();
  timer_ = 0;
  currentPosition = offscreenPosition;
  Place(currentPosition);
}

void UiSlideInEffect::Update() {
  if (!(timer_ < activeFor)) return;
  timer_ += GetWorld().GetTime().unscaledDeltaTime;
  const float t = activeFor == 0 ? 0.0f : Engine::Mathf::Clamp01(timer_ / activeFor);
  // Clamping cuts off any curve overshoot, keeping the element between its two positions.
  const float k = Engine::Mathf::Clamp01(animCurve.Evaluate(t));
  if (slideType == SlideType::FromLeft || slideType == SlideType::FromRight)
    currentPosition.x = offscreenPosition.x + (targetPosition.x - offscreenPosition.x) * k;
  else currentPosition.y = offscreenPosition.y + (targetPosition.y - offscreenPosition.y) * k;
  Place(currentPosition);
}

void UiSlideInEffect::OnDisable() {
  Place(targetPosition);
  timer_ = 0;
}

}  // namespace GameAssets::Scripts::Interface
