/*
 * Holds the two scales, the rate and the direction flag that drive the pulse.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace GameAssets::Scripts::Interface {

// A breathing scale of an interface image between two scales, on real time.
class UiPulseEffect : public Engine::Behaviour {
 public:
  // The two scales must lie further apart than this, measured over all three axes. Uniform scales
  // of 1 and 1.1 are only about 0.17 apart, so the direction would flip without any movement.
  static constexpr float kFlipDistance = 0.2f;

  Engine::Ref<Engine::Transform> imageTransform;
  Engine::Vector3 fromScale;
  Engine::Vector3 toScale;
  float speed = 3.5f;

  template <class V>
  void Fields(V& v) {
    v("imageTransform", imageTransform);
    v("fromScale", fromScale);
    v("toScale", toScale);
    v("speed", speed);
  }

  bool PulsingIn() const { return pulseIn_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool pulseIn_ = false;
  Engine::Vector3 desiredScale_;
};

}  // namespace GameAssets::Scripts::Interface
