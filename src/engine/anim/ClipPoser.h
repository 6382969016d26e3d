#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"

namespace Engine {

// Poses a jointed figure from the clip its animator plays: after each frame's update the bones
// the base layer's clip has tracks for take the rotation the clip gives at the state's time
// (looping clips wrap, others hold their last key); every other bone the poser has turned goes
// back to the rotation (and place) it had when first met. Bones are found by their path below this object;
// a path that names no bone is skipped.
class ClipPoser : public Behaviour {
 public:
  template <class V>
  void Fields(V&) {}

  // The local rotation a track gives at `seconds` into its clip.
  static Quaternion Sample(const BoneTrack& track, float seconds);
  // The move from its resting place a track gives at `seconds` (zero without offsets).
  static Vector3 SampleOffset(const BoneTrack& track, float seconds);
  // The clip the last pose came from (null before the first or without an animator).
  const AnimationClip* PosedClip() const { return posed_.get(); }

 protected:
  void LateUpdate() override;

 private:
  Transform* Bone(const std::string& path);

  struct Rest {
    Ref<Transform> bone;
    Quaternion rotation;
    Vector3 position;
    bool touched = false;
  };
  std::map<std::string, Rest> bones_;
  AnimationClipPtr posed_;
};

}  // namespace Engine
