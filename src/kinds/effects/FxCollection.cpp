/*
 * Gathers the particle systems, line renderers and audio sources under one object at construction
 * and drives them as a group. Each component list has a matching list of loop flags, paired by
 * index, so a loop can be switched off and later restored. The lists are filled once, so
 * components added to the object afterwards are not driven.
 */
#include "kinds/effects/FxCollection.h"

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Varkendel {

FxCollection::FxCollection(Engine::GameObject& object)
    : particles_(object.GetComponentsInChildren<Engine::ParticleSystem>(true)),
      lineRenderers_(object.GetComponentsInChildren<Engine::LineRenderer>(true)),
      audioSources_(object.GetComponentsInChildren<Engine::AudioSource>(true)) {
  for (const Engine::ParticleSystem* p : particles_) particleDefaultLoops_.push_back(p->loop);
  for (const Engine::LineRenderer* l : lineRenderers_) lineRendererDefaultLoops_.push_back(l->loop);
  for (const Engine::AudioSource* a : audioSources_) audioSourceDefaultLoops_.push_back(a->loop);
}

void FxCollection::InitPrefab() {
  for (Engine::ParticleSystem* p : particles_) p->playOnAwake = false;
  for (Engine::AudioSource* a : audioSources_) a->playOnAwake = false;
}

void FxCollection::Play() {
  for (size_t i = 0; i < particles_.size(); ++i) {
    // The flag is restored before playing, so a SetLoop(false) from an earlier use does not carry
    // over when a pooled instance starts again.
    particles_[i]->loop = particleDefaultLoops_[i];
    particles_[i]->Play();
  }
  for (size_t i = 0; i < lineRenderers_.size(); ++i) lineRenderers_[i]->loop = lineRendererDefaultLoops_[i];
  for (size_t i = 0; i < audioSources_.size(); ++i) {
    audioSources_[i]->loop = audioSourceDefaultLoops_[i];
    // Overwrites whatever volume the source had, including one set on the template.
    audioSources_[i]->volume = 1;
    audioSources_[i]->Play();
  }
}

void FxCollection::Stop() {
  for (Engine::ParticleSystem* p : particles_) p->Stop();
  for (Engine::AudioSource* a : audioSources_) a->Stop();
}

// The recorded defaults stay untouched, which lets RevertLoop or the next Play undo this.
void FxCollection::SetLoop(bool loop) {
  for (Engine::ParticleSystem* p : particles_) p->loop = loop;
  for (Engine::LineRenderer* l : lineRenderers_) l->loop = loop;
  for (Engine::AudioSource* a : audioSources_) a->loop = loop;
}

void FxCollection::RevertLoop() {
  for (size_t i = 0; i < particles_.size(); ++i) particles_[i]->loop = particleDefaultLoops_[i];
  for (size_t i = 0; i < lineRenderers_.size(); ++i) lineRenderers_[i]->loop = lineRendererDefaultLoops_[i];
  for (size_t i = 0; i < audioSources_.size(); ++i) audioSources_[i]->loop = audioSourceDefaultLoops_[i];
}

}  // namespace Varkendel
