#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
}

namespace Varkendel {

// Plays one clip on its object: an audio source is added when the object has none, fully placed
// in the world at volume 1, and removed again 0.1 s of real time after the clip's length. A newer
// clip cuts the one before short; the source then goes when the newer one ends.
class SoundEffect : public Engine::Behaviour {
 public:
  static constexpr float kExtraWait = 0.1f;

  Engine::Ref<Engine::AudioSource> audioSource;
  float clipLenght = 0;

  void PlaySoundEffect(const Engine::AudioClipPtr& clip);
  bool IsRunning() const { return running_; }

 protected:
  void Update() override;

 private:
  bool running_ = false;
  double endTime_ = 0;
};

}  // namespace Varkendel
