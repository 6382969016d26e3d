/*
 * A null clip does nothing; otherwise Begin supplies a player for the clip's length, which plays
 * it by name.
 */
#include "entities/presentation/AnimationEffect.h"

namespace Varkendel {

void AnimationEffect::PlayAnimationEffect(const Engine::AnimationClipPtr& clip) {
  if (!clip) return;
  Engine::ClipPlayer& player = Begin(clip->length);
  player.AddClip(clip, clip->name);
  player.Play(clip->name);
}

}  // namespace Varkendel
