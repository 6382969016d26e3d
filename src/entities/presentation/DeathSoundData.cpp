#include "entities/presentation/DeathSoundData.h"

#include "engine/core/Random.h"

namespace Varkendel {

Engine::AudioClipPtr DeathSoundData::GetRandomedAudioClip() const {
  if (randomAudioClips.empty()) return nullptr;
  return randomAudioClips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(randomAudioClips.size())))];
}

}  // namespace Varkendel
