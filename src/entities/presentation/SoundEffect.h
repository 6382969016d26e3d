#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "entities/presentation/OneShotEffect.h"

namespace Varkendel {

// Plays one clip on its object through an audio source, fully placed in the world at volume 1;
// the source is added for the clip and removed after it (OneShotEffect).
class SoundEffect : public OneShotEffect<Engine::AudioSource> {
 public:
  Engine::Ref<Engine::AudioSource> audioSource;

  void PlaySoundEffect(const Engine::AudioClipPtr& clip);

 protected:
  Engine::Ref<Engine::AudioSource>& Held() override { return audioSource; }
};

}  // namespace Varkendel
