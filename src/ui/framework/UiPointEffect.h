#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace GameAssets::Scripts::Interface {

// A back-and-forth pointing motion of an interface image between two local positions, on real
// time; the outward move is 20 per cent faster than the return.
class UiPointEffect : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> imageTransform;
  Engine::Vector3 fromPosition;
  Engine::Vector3 toPosition;
  float speed = 0.1f;
  float minVelocity = 60;

  template <class V>
  void Fields(V& v) {
    v("imageTransform", imageTransform);
    v("fromPosition", fromPosition);
    v("toPosition", toPosition);
    v("speed", speed);
    v("minVelocity", minVelocity);
  }

  bool MovingIn() const { return moveIn_; }

  // Spherical interpolation of two vectors: the direction turns along the arc, the length
  // changes linearly; t is clamped to 0..1.
  static Engine::Vector3 Slerp(const Engine::Vector3& from, const Engine::Vector3& to, float t);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool moveIn_ = false;
  Engine::Vector3 desiredPosition_;
  float dist_ = 0;
  float velocity_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
