/*
 * Animates a 2D character by swapping sprite frames. Play selects a clip and UpdateFrame advances
 * it against real time, while PlayMoveAnimation picks the dead, idle, move or sprint clip. Action
 * and cast routines hold playingAction_ while they run, which keeps movement from replacing their
 * clips, and EndAction then starts a short delay before movement clips return.
 */
#include "entities/models/CharacterModel2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace Varkendel {

void CharacterModel2D::Awake() {
  BaseCharacterModel2D::Awake();
  // A renderer that is already assigned is kept. With none at all, no frames are shown, but action
  // and cast routines still run for their full time.
  if (!spriteRenderer) spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
}

// ---- the frame player -------------------------------------------------------------------------

void CharacterModel2D::Update() { UpdateFrame(); }

void CharacterModel2D::UpdateFrame() {
  if (!spriteRenderer) return;
  const Engine::Time& time = GetWorld().GetTime();
  if (!playing_) {
    nextFrameTime_ += time.deltaTime;
    return;
  }
  if (!playingAnim_ || playingAnim_->frames.empty()) {
    playing_ = false;
    return;
  }
  // A call advances at most one frame, and the next deadline counts from the current time. At 0.1
  // seconds per frame, a frame shown late at 0.25 is followed at 0.35, so a slow update delays
  // frames and skips none.
  if (time.realtimeSinceStartup < nextFrameTime_) return;
  ++currentFrame_;
  const auto frameCount = static_cast<int32_t>(playingAnim_->frames.size());
  // With three frames the index runs 0, 1, 2 and then reaches 3, which becomes 0 for a looping
  // clip and 2 for any other.
  if (currentFrame_ >= frameCount) {
    if (playingAnim_->loop) {
      currentFrame_ = 0;
    } else {
      // A clip that does not loop holds its last frame.
      currentFrame_ = frameCount - 1;
      playing_ = false;
    }
  }
  ShowFrame();
  nextFrameTime_ = time.realtimeSinceStartup + secsPerFrame_;
}

void CharacterModel2D::ShowFrame() {
  if (!spriteRenderer || !playingAnim_ || currentFrame_ < 0) return;
  if (currentFrame_ >= static_cast<int32_t>(playingAnim_->frames.size())) return;
  spriteRenderer->sprite = playingAnim_->frames[static_cast<size_t>(currentFrame_)].key;
}

// Asking for the current clip again changes nothing, which lets PlayMoveAnimation call this on
// every pass without restarting the clip. A finished clip likewise stays on its last frame until a
// different one is played.
void CharacterModel2D::Play(const AnimationClip2D* clip) {
  // No clip: what plays goes on, rather than a blank sprite.
  if (!clip || clip == playingAnim_) return;
  playingAnim_ = clip;
  if (spriteRenderer) {
    spriteRenderer->flipX = clip->flipX;
    spriteRenderer->flipY = clip->flipY;
  }
  // UpdateFrame increments before it shows a frame, so starting at -1 makes frame 0 the first one
  // shown.
  currentFrame_ = -1;
  // A clip of no speed holds its first frame.
  secsPerFrame_ = clip->framesPerSec > 0 ? 1.0f / clip->framesPerSec : 1e9f;
  playing_ = true;
  nextFrameTime_ = GetWorld().GetTime().realtimeSinceStartup + kFirstFrameDelay;
}

void CharacterModel2D::Play(const CharacterAnimation2D* record, DirectionType2D direction) {
  if (record) Play(record->GetClipByDirection(direction));
}

void CharacterModel2D::PreviewSample() {
  // The clip is chosen again only when the sample or direction has changed; the frame player still
  // advances on every call.
  if (!previewed_ || previewedSample_ != sampleAnimation || previewedDirection_ != sampleDirection) {
    previewed_ = true;
    previewedSample_ = sampleAnimation;
    previewedDirection_ = sampleDirection;
    const CharacterAnimation2D* record = &idleAnimation2D;
    switch (sampleAnimation) {
      case SampleAnimation::Move: record = &moveAnimation2D; break;
      case SampleAnimation::Sprint: record = &sprintAnimation2D; break;
      case SampleAnimation::Dead: record = &deadAnimation2D; break;
      case SampleAnimation::DefaultAttack: record = &defaultAttackAnimation2D; break;
      case SampleAnimation::DefaultSkillCast: record = &defaultSkillCastAnimation2D; break;
      default: break;
    }
    Play(record, sampleDirection);
  }
  UpdateFrame();
}

// ---- movement ---------------------------------------------------------------------------------

const CharacterAnimation2D& CharacterModel2D::MovementRecord() const {
  constexpr MovementState kMoving =
      MovementState::Forward | MovementState::Backward | MovementState::Left | MovementState::Right;
  // Only the four direction bits count as moving, so a state made up of other flags plays idle.
  if ((GetMovementState() & kMoving) == MovementState::None) return idleAnimation2D;
  return GetExtraMovementState() == ExtraMovementState::IsSprinting ? sprintAnimation2D : moveAnimation2D;
}

void CharacterModel2D::PlayMoveAnimation() {
  if (IsDead()) {
    Play(&deadAnimation2D, Facing());
    playingAction_ = false;
    // With the timer at 0, the first pass after death ends takes it below zero and plays the
    // movement clip at once, provided time has advanced.
    transitionToMoveAnim_ = 0;
    return;
  }
  if (playingAction_) return;
  // Counts down only until it drops below zero. Until then the clip left by the action, normally
  // idle, stays on screen.
  if (transitionToMoveAnim_ >= 0) transitionToMoveAnim_ -= GetWorld().GetTime().deltaTime;
  if (transitionToMoveAnim_ < 0) Play(&MovementRecord(), Facing());
}

// ---- actions and casts ------------------------------------------------------------------------

void CharacterModel2D::EndAction() {
  transitionToMoveAnim_ = kTransitionToMoveSeconds;
  playingAction_ = false;
}

Engine::RoutineHandle CharacterModel2D::PlayActionAnimation(AnimActionType animActionType, int32_t dataId,
                                                            int32_t /*index*/, float playSpeedMultiplier) {
  return StartCoroutine(ActionRoutine(animActionType, dataId, playSpeedMultiplier));
}

Engine::Routine CharacterModel2D::ActionRoutine(AnimActionType animActionType, int32_t dataId,
                                                float playSpeedMultiplier) {
  playingAction_ = true;
  // Taken once, so the action and the idle clip after it face the same way even if the character
  // turns meanwhile.
  const DirectionType2D facing = Facing();
  const ActionClips* record = GetActionRecord(animActionType, dataId);
  const AnimationClip2D* clip = record ? record->GetClipByDirection(facing) : nullptr;
  if (!clip) {
    // The flag must be released on this early exit too, or PlayMoveAnimation would go on returning
    // early.
    playingAction_ = false;
    co_return;
  }
  const float speed = SafeSpeed(playSpeedMultiplier);
  PlayRandomSound(*record);
  Play(clip);
  // Speed shortens both waits: a 0.6 second clip at speed 2 is given 0.3 seconds. The record is
  // read again after this wait, so it must outlive the suspension.
  co_await Engine::WaitForSecondsRealtime(ClipLength2D(clip) / speed);
  Play(&idleAnimation2D, facing);
  co_await Engine::WaitForSecondsRealtime(record->extraDuration / speed);
  EndAction();
}

Engine::RoutineHandle CharacterModel2D::PlaySkillCastClip(int32_t dataId, float duration) {
  return StartCoroutine(CastRoutine(dataId, duration));
}

Engine::Routine CharacterModel2D::CastRoutine(int32_t dataId, float duration) {
  playingAction_ = true;
  const DirectionType2D facing = Facing();
  const AnimationClip2D* clip = GetCastRecord(dataId).GetClipByDirection(facing);
  if (!clip) {
    playingAction_ = false;
    co_return;
  }
  Play(clip);
  // The caller's duration decides, not the clip length: a shorter clip loops or holds its last
  // frame, and a longer one is cut off by idle.
  co_await Engine::WaitForSecondsRealtime(duration);
  Play(&idleAnimation2D, facing);
  EndAction();
}

}  // namespace Varkendel
