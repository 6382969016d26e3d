#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace Varkendel {

// The clips a character's death may sound with.
struct DeathSoundData {
  std::vector<Engine::AudioClipPtr> randomAudioClips;

  // A uniformly drawn clip of the list; none when the list is empty.
  Engine::AudioClipPtr GetRandomedAudioClip() const;
};

}  // namespace Varkendel
