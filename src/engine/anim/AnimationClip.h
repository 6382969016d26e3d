#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Engine {

// One bone's turn through a clip: at each of `times` (seconds from the clip's start, rising) the
// bone's local rotation as Euler angles in degrees, eased linearly between keys; `offsets`, when
// given (one per key), move the bone from where it rests (a seated figure's hips go down).
// `bone` is the bone's path below the animated object ("Figure/Hips/LegL").
struct BoneTrack {
  std::string bone;
  std::vector<float> times;
  std::vector<Vector3> angles;
  std::vector<Vector3> offsets;

  template <class V>
  void Fields(V& v) {
    v("bone", bone);
    v("times", times);
    v("angles", angles);
    v("offsets", offsets);
  }
};

// An animation asset. Headless a clip is its name, its length and whether it loops; the root
// velocity (local units per second) is what root motion moves the object by. Its bone tracks are
// the pose a ClipPoser gives a figure while the clip plays.
struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  Vector3 rootVelocity;
  std::vector<BoneTrack> tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

inline AnimationClipPtr MakeAnimationClip(std::string name, float length, bool loop = false,
                                          const Vector3& rootVelocity = Vector3::zero) {
  return std::make_shared<const AnimationClip>(AnimationClip{std::move(name), length, loop, rootVelocity, {}});
}

}  // namespace Engine
