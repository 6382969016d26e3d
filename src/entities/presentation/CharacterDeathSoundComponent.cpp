/*
 * Compares the character's dead state with the one remembered from the update before, so a death
 * sounds once however long the character stays dead, and a respawn only resets the flag for the
 * next death.
 */
#include "entities/presentation/CharacterDeathSoundComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

void CharacterDeathSoundComponent::EntityAwake() {
  if (!audioSource) audioSource = GetGameObject().GetComponent<Engine::AudioSource>();
  if (soundData.randomAudioClips.empty())
    for (const NamedSoundClip& clip : deathClips)
      if (!clip.name.empty()) soundData.randomAudioClips.push_back(Engine::MakeAudioClip(clip.name, clip.length));
}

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
  // An empty clip list gives a null clip, which still replaces the source's previous one.
  source->clip = soundData.GetRandomedAudioClip();
  source->volume = volume;
  source->Play();
}

}  // namespace Varkendel
