#include "entities/presentation/CharacterDeathSoundComponent.h"

#include "engine/audio/AudioSource.h"

namespace Varkendel {

void CharacterDeathSoundComponent::EntityUpdate() {
  CharacterEntity* character = CacheEntity();
  if (!character) return;
  const bool dead = character->IsDead();
  if (dead == dirtyIsDead) return;
  dirtyIsDead = dead;
  if (dead) PlaySound();
}

void CharacterDeathSoundComponent::PlaySound() {
  Engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  source->clip = soundData.GetRandomedAudioClip();
  source->volume = volume;
  source->Play();
}

}  // namespace Varkendel
