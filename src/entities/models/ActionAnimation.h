#pragma once

#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/audio/AudioClip.h"
#include "entities/models/CharacterModelEnums.h"

namespace Varkendel {

// One attack, reload or skill activation as authored: the clip, the body layers it drives, its
// play speed, its trigger points and how long it lasts.
struct ActionAnimation {
  Engine::AnimationClipAsset* clip = nullptr;
  bool playClipHandsLayers = false;
  bool playClipTopLayers = false;
  bool playClipAllLayers = false;
  float animSpeedRate = 0;                          // 0 or less means 1
  float triggerDurationRate = 0;                    // fraction of the clip length
  std::vector<float> multiHitTriggerDurationRates;  // replaces the one rate when not empty
  AnimationDurationType durationType = AnimationDurationType::ByClipLength;
  float fixDurationValue = 0;                    // seconds, with ByFixValue
  float extraDuration = 0;                       // seconds after the clip
  std::vector<Engine::AudioClipPtr> audioClips;  // set in code: clips are not content

  template <class V>
  void Fields(V& v) {
    v("clip", clip);
    v("playClipHandsLayers", playClipHandsLayers);
    v("playClipTopLayers", playClipTopLayers);
    v("playClipAllLayers", playClipAllLayers);
    v("animSpeedRate", animSpeedRate);
    v("triggerDurationRate", triggerDurationRate);
    v("multiHitTriggerDurationRates", multiHitTriggerDurationRates);
    v("durationType", durationType);
    v("fixDurationValue", fixDurationValue);
    v("extraDuration", extraDuration);
  }

  float GetAnimSpeedRate() const { return animSpeedRate > 0 ? animSpeedRate : 1.0f; }
  // The fixed value, or the clip's length (0 without a clip).
  float GetClipLength() const;
  float GetExtraDuration() const { return extraDuration; }
  float GetTotalDuration() const { return GetClipLength() + extraDuration; }
  // Seconds of clip time at speed 1: one per multi-hit rate, else the one trigger point.
  std::vector<float> GetTriggerDurations() const;
  // One of the sounds at random, or null.
  Engine::AudioClipPtr GetRandomAudioClip() const;
};

}  // namespace Varkendel
