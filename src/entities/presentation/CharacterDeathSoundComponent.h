#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "entities/character/CharacterEntity.h"
#include "entities/presentation/DeathSoundData.h"
#include "kinds/entity/BaseGameEntityComponent.h"

namespace Engine {
class AudioSource;
}

namespace Varkendel {

// Plays one of the character's death clips each time it dies, on every peer: also for a
// character already dead when the component first looks, never on respawn.
class CharacterDeathSoundComponent : public BaseGameEntityComponent<CharacterEntity> {
 public:
  Engine::Ref<Engine::AudioSource> audioSource;
  DeathSoundData soundData;
  float volume = 1;
  bool dirtyIsDead = false;
  // The clips a template names; they fill `soundData` when it has none of its own.
  std::vector<NamedSoundClip> deathClips;

  template <class V>
  void Fields(V& v) {
    v("volume", volume);
    v("deathClips", deathClips);
  }

  // Without an audio source of its own it takes the one on its object.
  void EntityAwake() override;
  void EntityUpdate() override;
  // A random clip at the volume; nothing without an audio source.
  void PlaySound();
};

}  // namespace Varkendel
