#include "entities/presentation/AnimationEffect.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Varkendel {

void AnimationEffect::PlayAnimationEffect(const Engine::AnimationClipPtr& clip) {
  if (!clip) return;
  clipLenght = clip->length;
  Engine::ClipPlayer* player = GetGameObject().GetComponent<Engine::ClipPlayer>();
  if (!player) player = GetGameObject().AddComponent<Engine::ClipPlayer>();
  anim = player;
  player->AddClip(clip, clip->name);
  player->Play(clip->name);
  running_ = true;
  endTime_ = Engine::Time::RealtimeSinceStartup() + clipLenght + kExtraWait;
}

void AnimationEffect::Update() {
  if (!running_ || Engine::Time::RealtimeSinceStartup() < endTime_) return;
  running_ = false;
  if (Engine::ClipPlayer* player = anim.Get()) GetGameObject().RemoveComponent(player);
  anim = nullptr;
}

}  // namespace Varkendel
