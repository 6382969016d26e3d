#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// A clip as an authored asset (kind "AnimationClip"): headless it is its length, whether it
// loops, its root velocity and its bone tracks. Components refer to it by name; animators play Clip().
class AnimationClipAsset : public DataAsset {
 public:
  float length = 1;
  bool loop = false;
  Vector3 rootVelocity;
  std::vector<BoneTrack> tracks;

  template <class V>
  void Fields(V& v) {
    v("length", length);
    v("loop", loop);
    v("rootVelocity", rootVelocity);
    v("tracks", tracks);
  }

  // The playable clip, named after the asset; made on the first call from the fields then.
  const AnimationClipPtr& Clip() const;

 private:
  mutable AnimationClipPtr clip_;
};

// The clip of an asset, or null for none.
inline AnimationClipPtr ClipOf(const AnimationClipAsset* asset) { return asset ? asset->Clip() : nullptr; }
// The length of an asset's clip in seconds, 0 for none.
inline float ClipLength(const AnimationClipAsset* asset) { return asset ? asset->length : 0.0f; }

// An authored state machine (kind "AnimatorController"): parameters, layers of states and
// transitions, and the clips its states name as motions.
class AnimatorControllerAsset : public DataAsset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
  std::vector<AnimationClipAsset*> clips;

  template <class V>
  void Fields(V& v) {
    v("parameters", parameters);
    v("layers", layers);
    v("clips", clips);
  }

  // The controller animators run, made on the first call from the fields then. A state machine
  // that cannot be built (a parameter or state named twice) gives null and logs why.
  const std::shared_ptr<const AnimatorController>& Controller() const;

 private:
  mutable std::shared_ptr<const AnimatorController> controller_;
  mutable bool built_ = false;
};

}  // namespace Engine
