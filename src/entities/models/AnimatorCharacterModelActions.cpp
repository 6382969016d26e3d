// The animator model's timed animations: actions and casts in the one routine slot, one-shot
// triggers, the equip routine, the driving poses and the model's sounds.

#include "engine/core/World.h"
#include "entities/models/AnimatorCharacterModel.h"
#include "entities/models/AnimatorParameterIds.h"

namespace Varkendel {

// Null when there is no current world; the callers take a null as silence.
const ICharacterSoundClips* AnimatorCharacterModel::SharedSounds() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? world->Single<ICharacterSoundClips>() : nullptr;
}

void AnimatorCharacterModel::PlayAudioClip(const Engine::AudioClipPtr& clip) {
  // A null clip returns before the source is touched, so a sound already playing goes on.
  if (!audioSource || !clip) return;
  audioSource->clip = clip;
  audioSource->volume = 1;
  audioSource->Play();
}

void AnimatorCharacterModel::PlayNegativeAudioClip() {
  if (const ICharacterSoundClips* sounds = SharedSounds()) PlayAudioClip(sounds->FailedSound());
}

void AnimatorCharacterModel::PlayCharacterSoundEffect(int32_t soundId) {
  const ICharacterSoundClips* sounds = SharedSounds();
  if (!sounds) return;
  // 0 is building, 1 destroying and 2 rotating a block; other ids stay silent.
  switch (soundId) {
    case 0: PlayAudioClip(sounds->BuildBlockAudioClip()); break;
    case 1: PlayAudioClip(sounds->DestroyBlockAudioClip()); break;
    case 2: PlayAudioClip(sounds->RotateBlockAudioClip()); break;
    default: break;
  }
}

// ---- actions and casts ----------------------------------------------------------------------

Engine::RoutineHandle AnimatorCharacterModel::PlayActionAnimation(AnimActionType animActionType, int32_t dataId,
                                                                  int32_t index, float playSpeedMultiplier) {
  // An earlier action or cast that was cut short never reached the lines that lower its flags, so
  // both sets are lowered here. This has to come before the new routine raises its own.
  StopActionAnimation();
  StopSkillCastAnimation();
  return StartedActionCoroutine(ActionRoutine(animActionType, dataId, index, playSpeedMultiplier));
}

Engine::Routine AnimatorCharacterModel::ActionRoutine(AnimActionType animActionType, int32_t dataId, int32_t index,
                                                      float playSpeedMultiplier) {
  const AnimatorParameterIds& p = AnimatorParameterIds::Get();
  // A copy kept in the coroutine, so the extra duration read after the first wait is still that of
  // the action that was started.
  const ActionAnimation animation = GetActionAnimation(animActionType, dataId, index);
  const float speed = playSpeedMultiplier * animation.GetAnimSpeedRate();
  // The sound does not depend on the clip or the animator: an action without either is still heard
  // and still takes its time.
  if (Engine::AudioClipPtr sound = animation.GetRandomAudioClip()) PlayAudioClip(sound);
  // Remembers whether this run raised the flags, so a run that showed nothing does not lower them
  // afterwards.
  bool played = false;
  if (animation.clip && IsAnimatorActive()) {
    if (cacheAnimatorController_) cacheAnimatorController_->Set(CLIP_ACTION, animation.clip->Clip());
    animator->SetFloat(p.actionSpeedMultiplier, speed);
    animator->SetBool(p.doActionHandsLayer, animation.playClipHandsLayers);
    animator->SetBool(p.doActionTopLayer, animation.playClipTopLayers);
    animator->SetBool(p.doActionAllLayers, animation.playClipAllLayers);
    // A clip on the top or all layers turns IK off while it plays; one on the hands layer alone
    // leaves it as it was.
    if (animation.playClipTopLayers || animation.playClipAllLayers) disableIk_ = true;
    played = true;
  }
  // With a multiplier of 1.5 and an anim speed rate of 2 the speed is 3, so a length of 1.5 s is
  // waited out in 0.5 s.
  co_await Engine::WaitForSecondsRealtime(animation.GetClipLength() / speed);
  if (played && animator) {
    animator->SetBool(p.doActionHandsLayer, false);
    animator->SetBool(p.doActionTopLayer, false);
    animator->SetBool(p.doActionAllLayers, false);
  }
  disableIk_ = false;
  // The tail after the clip: flags are down and IK is back, but the routine is still running. It
  // shrinks with the speed too, 0.6 s becoming 0.2 s at speed 3.
  co_await Engine::WaitForSecondsRealtime(animation.extraDuration / speed);
}

Engine::RoutineHandle AnimatorCharacterModel::PlaySkillCastClip(int32_t dataId, float duration) {
  // Same order as for an action: old flags go down before the cast raises its own.
  StopActionAnimation();
  StopSkillCastAnimation();
  return StartedActionCoroutine(CastRoutine(dataId, duration));
}

Engine::Routine AnimatorCharacterModel::CastRoutine(int32_t dataId, float duration) {
  const AnimatorParameterIds& p = AnimatorParameterIds::Get();
  const Engine::AnimationClipAsset* clip = defaultAnimations.skillCastClip;
  // The default cast clip has a single layer switch, which sets all three flags alike. A skill
  // with its own clip brings three separate ones below.
  bool hands = defaultAnimations.playSkillCastClipAllLayers;
  bool top = hands;
  bool all = hands;
  const auto& skills = CacheAnims().CacheSkillAnimations;
  auto entry = skills.find(dataId);
  // A skill entry without a cast clip counts as no entry, so the default clip and its layer switch
  // stay in force together.
  if (entry != skills.end() && entry->second.castClip) {
    clip = entry->second.castClip;
    hands = entry->second.playCastClipHandsLayers;
    top = entry->second.playCastClipTopLayers;
    all = entry->second.playCastClipAllLayers;
  }
  bool played = false;
  if (clip && IsAnimatorActive()) {
    if (cacheAnimatorController_) cacheAnimatorController_->Set(CLIP_CAST_SKILL, clip->Clip());
    // Actions write this same parameter, so it is put back to 1; otherwise a cast would play at
    // the last action's speed.
    animator->SetFloat(p.actionSpeedMultiplier, 1);
    animator->SetBool(p.doCastingSkillHandsLayer, hands);
    animator->SetBool(p.doCastingSkillTopLayer, top);
    animator->SetBool(p.doCastingSkillAllLayers, all);
    if (top || all) disableIk_ = true;
    played = true;
  }
  // The cast lasts the full duration even when no clip was found or the animator is inactive.
  co_await Engine::WaitForSecondsRealtime(duration);
  if (played && animator) {
    animator->SetBool(p.doCastingSkillHandsLayer, false);
    animator->SetBool(p.doCastingSkillTopLayer, false);
    animator->SetBool(p.doCastingSkillAllLayers, false);
  }
  disableIk_ = false;
}

// Lowers the action flags and aiming and gives IK back; the waiting routine itself is not touched
// here.
void AnimatorCharacterModel::StopActionAnimation() {
  if (IsAnimatorActive()) {
    const AnimatorParameterIds& p = AnimatorParameterIds::Get();
    animator->SetBool(p.doActionHandsLayer, false);
    animator->SetBool(p.doActionTopLayer, false);
    animator->SetBool(p.doActionAllLayers, false);
    animator->SetBool(p.doAiming, false);
  }
  // Outside the test above, so IK comes back even when the animator is inactive and its parameters
  // are left alone.
  disableIk_ = false;
}

void AnimatorCharacterModel::StopSkillCastAnimation() {
  if (IsAnimatorActive()) {
    const AnimatorParameterIds& p = AnimatorParameterIds::Get();
    animator->SetBool(p.doCastingSkillHandsLayer, false);
    animator->SetBool(p.doCastingSkillTopLayer, false);
    animator->SetBool(p.doCastingSkillAllLayers, false);
    animator->SetBool(p.doAiming, false);
  }
  disableIk_ = false;
}

// ---- one-shot animations ----------------------------------------------------------------------

Engine::Routine AnimatorCharacterModel::TriggerNextFrame(int32_t trigger) {
  co_await Engine::WaitForNextFrame{};
  if (IsAnimatorActive()) {
    // Clearing first drops a request the state machine has not consumed yet, so the trigger is
    // raised afresh. If the animator went inactive during the frame's wait, the request is lost.
    animator->ResetTrigger(trigger);
    animator->SetTrigger(trigger);
  }
}

void AnimatorCharacterModel::StartTrigger(int32_t trigger) { StartCoroutine(TriggerNextFrame(trigger)); }

// Seconds the placeholder's clip takes at the given rate: a 1.2 s clip at rate 1.5 gives 0.8. A
// placeholder without a clip gives 0. The rates are above 0, which the division relies on.
float AnimatorCharacterModel::ClipSeconds(const char* placeholder, float rate) const {
  auto it = animationClipOverrides_.find(placeholder);
  return it == animationClipOverrides_.end() || !it->second ? 0.0f : it->second->length / rate;
}

float AnimatorCharacterModel::GetJumpAnimationDuration() { return ClipSeconds(CLIP_JUMP, rates_.jump); }

float AnimatorCharacterModel::GetJumpRunAnimationDuration() { return ClipSeconds(CLIP_JUMP_RUN, rates_.jumpRun); }

void AnimatorCharacterModel::PlayHitAnimation() {
  // Without a hurt clip neither the trigger nor the sound goes out; the jump, pickup and equip
  // methods follow the same rule.
  if (!HasClip(CLIP_HURT)) return;
  StartTrigger(AnimatorParameterIds::Get().hurt);
  PlayAudioClip(hurtAudioClip);
}

void AnimatorCharacterModel::PlayJumpAnimation() {
  if (!HasClip(CLIP_JUMP)) return;
  StartTrigger(AnimatorParameterIds::Get().jump);
  PlayAudioClip(jumpAudioClip);
}

void AnimatorCharacterModel::PlayJumpRunAnimation() {
  if (!HasClip(CLIP_JUMP_RUN)) return;
  StartTrigger(AnimatorParameterIds::Get().jumpRun);
  PlayAudioClip(jumpAudioClip);
}

void AnimatorCharacterModel::PlayPickupAnimation() {
  if (!HasClip(CLIP_PICKUP)) return;
  StartTrigger(AnimatorParameterIds::Get().pickup);
  if (const ICharacterSoundClips* sounds = SharedSounds()) PlayAudioClip(sounds->PickUpAudioClip());
}

void AnimatorCharacterModel::PlayBuildAnimation() {
  // Unlike the other one-shots this one has no clip test, so the trigger and the sound are always
  // requested.
  StartTrigger(AnimatorParameterIds::Get().build);
  if (const ICharacterSoundClips* sounds = SharedSounds()) PlayAudioClip(sounds->BuildBlockAudioClip());
}

void AnimatorCharacterModel::PlayEquipAnimation() {
  if (!HasClip(CLIP_EQUIP)) return;
  // Turned off before the routine starts, so IK is already off during its first frame of waiting.
  // EquipRoutine turns it back on at its end.
  disableIk_ = true;
  if (const ICharacterSoundClips* sounds = SharedSounds()) PlayAudioClip(sounds->EquipUpAudioClip());
  StartCoroutine(EquipRoutine());
}

Engine::Routine AnimatorCharacterModel::EquipRoutine() {
  co_await Engine::WaitForNextFrame{};
  if (IsAnimatorActive()) {
    const int32_t equip = AnimatorParameterIds::Get().equip;
    animator->ResetTrigger(equip);
    animator->SetTrigger(equip);
    // The weapons are hidden for the first 0.7 s of the equip animation and shown for the last 0.3
    // s, so IK returns about 1 s after the trigger.
    SetWeaponContainersActive(false);
    co_await Engine::WaitForSeconds(0.7f);
    SetWeaponContainersActive(true);
    co_await Engine::WaitForSeconds(0.3f);
  } else {
    // With no animation to show, the weapons stay visible and only the short IK pause remains.
    co_await Engine::WaitForSeconds(0.3f);
  }
  disableIk_ = false;
}

// ---- driving --------------------------------------------------------------------------------

void AnimatorCharacterModel::SetIsDriving(bool isDriving) {
  // Only a missing animator is skipped here; an inactive one is still given the value, unlike in
  // the action and cast methods.
  if (animator) animator->SetBool(AnimatorParameterIds::Get().isDriving, isDriving);
}

void AnimatorCharacterModel::SetDriveState(int32_t state) {
  if (animator) animator->SetInteger(AnimatorParameterIds::Get().driveMoveType, state);
}

}  // namespace Varkendel
