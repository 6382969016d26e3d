#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
}

namespace GameAssets::Scripts::Audio {

// On a one-shot sound object: removes the object once its sound has ended, but not while the
// pause screen is shown (the sound only paused then).
class DestroyAudioObject : public Engine::Behaviour {
 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<Engine::AudioSource> source_;
};

}  // namespace GameAssets::Scripts::Audio
