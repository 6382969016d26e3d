#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Varkendel {

// A sound file of the content's sounds/ folder by name, with its length in seconds.
struct NamedSoundClip {
  std::string name;
  float length = 0;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("length", length);
  }
};

// The clips a character's death may sound with.
struct DeathSoundData {
  std::vector<Engine::AudioClipPtr> randomAudioClips;

  // A uniformly drawn clip of the list; none when the list is empty.
  Engine::AudioClipPtr GetRandomedAudioClip() const;
};

}  // namespace Varkendel
