#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "entities/presentation/OneShotEffect.h"

namespace Varkendel {

// Plays one clip on its object through a clip player, the clip kept under its name; the player
// is added for the clip and removed after it (OneShotEffect).
class AnimationEffect : public OneShotEffect<Engine::ClipPlayer> {
 public:
  Engine::Ref<Engine::ClipPlayer> anim;

  void PlayAnimationEffect(const Engine::AnimationClipPtr& clip);

 protected:
  Engine::Ref<Engine::ClipPlayer>& Held() override { return anim; }
};

}  // namespace Varkendel
