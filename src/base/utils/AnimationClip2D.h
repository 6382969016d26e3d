/*
 * Holds the frames and playback settings of a clip; the rate is stored and the length is worked
 * out from it.
 */
#pragma once

#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/DataAsset.h"

// A frame-by-frame 2D animation.
class AnimationClip2D : public Engine::DataAsset {
 public:
  std::vector<Engine::AssetReference> frames;
  float framesPerSec = 5;
  bool loop = true;
  bool flipX = false;
  bool flipY = false;

  // Seconds: frames / frames per second.
  float Length() const { return static_cast<float>(frames.size()) / framesPerSec; }
  // Changes the rate and leaves the frames alone: 10 frames set to 4 seconds give 2.5 frames per
  // second.
  void SetLength(float seconds) { framesPerSec = static_cast<float>(frames.size()) / seconds; }

  template <class V>
  void Fields(V& v) {
    v("frames", frames);
    v("framesPerSec", framesPerSec);
    v("loop", loop);
    v("flipX", flipX);
    v("flipY", flipY);
  }
};
