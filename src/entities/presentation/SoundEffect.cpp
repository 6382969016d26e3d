/*
 * Starts a timed run for each clip; a null clip leaves a run already going untouched.
 */
#include "entities/presentation/SoundEffect.h"

namespace Varkendel {

void SoundEffect::PlaySoundEffect(const Engine::AudioClipPtr& clip) {
  if (!clip) return;
  Engine::AudioSource& source = Begin(clip->length);
  source.spatialBlend = 1;
  source.volume = 1;
  source.clip = clip;
  source.Play();
}

}  // namespace Varkendel
