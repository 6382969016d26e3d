#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Vector3.h"

namespace Engine {

// An animation asset. Headless a clip is its name, its length and whether it loops; the root
// velocity (local units per second) is what root motion moves the object by.
struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  Vector3 rootVelocity;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

inline AnimationClipPtr MakeAnimationClip(std::string name, float length, bool loop = false,
                                          const Vector3& rootVelocity = Vector3::zero) {
  return std::make_shared<const AnimationClip>(AnimationClip{std::move(name), length, loop, rootVelocity});
}

}  // namespace Engine
