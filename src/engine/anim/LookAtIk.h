#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// Turns head and body toward a target (look-at and aim). Headless it keeps the target, the
// weights and the named aim pose; solving the pose is the windowed build's.
class LookAtIk : public Behaviour {
 public:
  Ref<Transform> target;  // followed when set, else `targetPoint`
  Vector3 targetPoint;
  float bodyWeight = 0.5f;
  float headWeight = 1;
  std::string aimPose;

  float Weight() const { return weight_; }
  void SetWeight(float w) { weight_ = Mathf::Clamp01(w); }
  Vector3 LookPoint() const {
    const Transform* t = target.Get();
    return t ? t->Position() : targetPoint;
  }
  bool IsLooking() const { return Enabled() && weight_ > 0; }

 private:
  float weight_ = 0;
};

}  // namespace Engine
