/*
 * Works out an authored action's length and trigger times and picks its sound; the trigger times
 * scale with whichever length the duration type selects.
 */
#include "entities/models/ActionAnimation.h"

#include "engine/core/Random.h"

namespace Varkendel {

float ActionAnimation::GetClipLength() const {
  switch (durationType) {
    case AnimationDurationType::ByFixValue: return fixDurationValue;
    case AnimationDurationType::ByClipLength: return Engine::ClipLength(clip);
  }
  return 0;
}

std::vector<float> ActionAnimation::GetTriggerDurations() const {
  const float length = GetClipLength();
  if (multiHitTriggerDurationRates.empty()) return {length * triggerDurationRate};
  std::vector<float> out;
  out.reserve(multiHitTriggerDurationRates.size());
  // A length of 2 with rates 0.25 and 0.5 gives triggers at 0.5 and 1 second; extraDuration plays
  // no part.
  for (float rate : multiHitTriggerDurationRates) out.push_back(length * rate);
  return out;
}

Engine::AudioClipPtr ActionAnimation::GetRandomAudioClip() const {
  if (audioClips.empty()) return nullptr;
  return audioClips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(audioClips.size())))];
}

}  // namespace Varkendel
