#include "entities/presentation/SoundEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Varkendel {

void SoundEffect::PlaySoundEffect(const Engine::AudioClipPtr& clip) {
  if (!clip) return;
  clipLenght = clip->length;
  Engine::AudioSource* source = GetGameObject().GetComponent<Engine::AudioSource>();
  if (!source) source = GetGameObject().AddComponent<Engine::AudioSource>();
  audioSource = source;
  source->spatialBlend = 1;
  source->volume = 1;
  source->clip = clip;
  source->Play();
  running_ = true;
  endTime_ = Engine::Time::RealtimeSinceStartup() + clipLenght + kExtraWait;
}

void SoundEffect::Update() {
  if (!running_ || Engine::Time::RealtimeSinceStartup() < endTime_) return;
  running_ = false;
  if (Engine::AudioSource* source = audioSource.Get()) GetGameObject().RemoveComponent(source);
  audioSource = nullptr;
}

}  // namespace Varkendel
