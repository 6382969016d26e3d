#include "entities/presentation/DeathSoundData.h"

#include <random>

namespace Varkendel {

Engine::AudioClipPtr DeathSoundData::GetRandomedAudioClip() const {
  if (randomAudioClips.empty()) return nullptr;
  // A stream of its own: a death's sound never moves the game's random sequence.
  thread_local std::minstd_rand random;
  return randomAudioClips[std::uniform_int_distribution<size_t>(0, randomAudioClips.size() - 1)(random)];
}

}  // namespace Varkendel
