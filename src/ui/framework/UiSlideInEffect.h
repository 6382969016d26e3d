#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "ui/framework/SlideType.h"

namespace Engine {
class RectTransform;
}

namespace GameAssets::Scripts::Interface {

// An element that slides in from off screen along its curve over `activeFor` seconds of real
// time each time it is enabled, and sits at its place when disabled.
class UiSlideInEffect : public Engine::Behaviour {
 public:
  SlideType slideType = SlideType::FromBottom;
  Engine::Ref<Engine::RectTransform> rectObject;
  Engine::Vector2 offscreenPosition;
  Engine::Vector2 targetPosition;
  Engine::Vector2 currentPosition;
  Engine::AnimationCurve animCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool useCustomX = false;
  bool useCustomY = false;
  Engine::Vector2 customOffset;
  float activeFor = 0.65f;

  template <class V>
  void Fields(V& v) {
    v("slideType", slideType);
    v("animCurve", animCurve);
    v("useCustomX", useCustomX);
    v("useCustomY", useCustomY);
    v("customOffset", customOffset);
    v("activeFor", activeFor);
  }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Prepare();
  void Place(const Engine::Vector2& position);

  bool isInitialized_ = false;
  float timer_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
