/*
 * Feeds a 2D character's eight-direction clips and look state into an authored state machine.
 * Set-up puts a clip-override table on the animator; from then on clips enter it by placeholder
 * name, such as "__MoveLeft", while parameters choose what plays. PlayMoveAnimation writes speed,
 * facing and death. Actions and casts are coroutines that swap their clips into the table, wait a
 * frame, raise a flag and lower it when their time is up. Death lowers both flags early.
 */
#include "entities/models/AnimatorCharacterModel2D.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "entities/models/OverrideTable.h"

namespace Varkendel {

namespace {

// Pairs a facing with the ending of its placeholder names. The endings must match the authored
// names exactly, or a clip lands under a name the state machine does not play.
struct FacingName {
  DirectionType2D facing;
  const char* suffix;
};
constexpr FacingName kFacings[] = {
    {DirectionType2D::Down, "Down"},         {DirectionType2D::Up, "Up"},
    {DirectionType2D::Left, "Left"},         {DirectionType2D::Right, "Right"},
    {DirectionType2D::DownLeft, "DownLeft"}, {DirectionType2D::DownRight, "DownRight"},
    {DirectionType2D::UpLeft, "UpLeft"},     {DirectionType2D::UpRight, "UpRight"},
};

// These parameters are addressed by name here, not through the hashed AnimatorParameterIds of the
// 3D model.
constexpr const char* kMoveSpeed = "MoveSpeed";
constexpr const char* kMoveSpeedMultiplier = "MoveSpeedMultiplier";
constexpr const char* kActionSpeedMultiplier = "ActionSpeedMultiplier";
constexpr const char* kDirectionX = "DirectionX";
constexpr const char* kDirectionY = "DirectionY";
constexpr const char* kIsDead = "IsDead";
constexpr const char* kDoAction = "DoAction";
constexpr const char* kIsCastingSkill = "IsCastingSkill";

}  // namespace

void AnimatorCharacterModel2D::Awake() {
  BaseCharacterModel2D::Awake();
  if (!animator) animator = GetGameObject().GetComponent<Engine::Animator>();
  SetupComponent();
}

void AnimatorCharacterModel2D::SetupComponent() {
  if (isSetupComponent_) return;
  // Raised before the work, so a call that comes back here during set-up returns at once.
  isSetupComponent_ = true;
  if (!cacheAnimatorController_) cacheAnimatorController_ = MakeOverrideTable(animatorController);
  UseOverrideTable();
  SetDefaultAnimations();
}

void AnimatorCharacterModel2D::UseOverrideTable() { RunOverrideTable(animator, cacheAnimatorController_); }

void AnimatorCharacterModel2D::SetPlaceholders(const std::string& prefix, const AnimatorCharacterAnimation2D& record) {
  // Without a controller there is no table, and the clip change is dropped.
  if (!cacheAnimatorController_) return;
  // With prefix "__Idle" this fills "__IdleDown", "__IdleUp" and so on to "__IdleUpRight", so a
  // later turn needs only new direction parameters and no clip change.
  for (const FacingName& f : kFacings)
    cacheAnimatorController_->Set(prefix + f.suffix, Engine::ClipOf(record.GetClipByDirection(f.facing)));
}

void AnimatorCharacterModel2D::SetDefaultAnimations() {
  SetPlaceholders("__Idle", idleAnimation2D);
  SetPlaceholders("__Move", moveAnimation2D);
  SetPlaceholders("__Sprint", runAnimation2D);
  SetPlaceholders("__Dead", deadAnimation2D);
  BaseCharacterModel2D::SetDefaultAnimations();
}

void AnimatorCharacterModel2D::PlayMoveAnimation() {
  if (!IsAnimatorActive()) return;
  UseOverrideTable();
  const bool dead = IsDead();
  if (dead) {
    // Death ends a running action or cast here instead of leaving its flag up until the routine's
    // wait is over.
    if (animator->GetBool(kDoAction)) animator->SetBool(kDoAction, false);
    if (animator->GetBool(kIsCastingSkill)) animator->SetBool(kIsCastingSkill, false);
  }
  constexpr MovementState kMoving =
      MovementState::Forward | MovementState::Backward | MovementState::Left | MovementState::Right;
  // IsGrounded is not in the mask: grounded alone gives 0, Forward gives 1, and Forward while
  // sprinting gives 2.
  float speed = 0;
  if ((GetMovementState() & kMoving) != MovementState::None)
    speed = GetExtraMovementState() == ExtraMovementState::IsSprinting ? 2.0f : 1.0f;
  animator->SetFloat(kMoveSpeed, dead ? 0.0f : speed);
  animator->SetFloat(kMoveSpeedMultiplier, MoveSpeedMultiplier());
  // Standing still leaves the last direction in place, so the idle clip keeps the facing of the
  // last move.
  if (speed > 0) {
    animator->SetFloat(kDirectionX, Direction2D().x);
    animator->SetFloat(kDirectionY, Direction2D().y);
  }
  animator->SetBool(kIsDead, dead);
}

void AnimatorCharacterModel2D::RestartCurrentState() {
  if (!IsAnimatorActive()) return;
  const std::string& state = animator->CurrentStateName(0);
  // Playing the current state from time 0 makes a freshly swapped clip begin at its start instead
  // of partway through.
  if (!state.empty()) animator->Play(state, 0, 0);
}

Engine::RoutineHandle AnimatorCharacterModel2D::PlayActionAnimation(AnimActionType animActionType, int32_t dataId,
                                                                    int32_t /*index*/, float playSpeedMultiplier) {
  return StartCoroutine(ActionRoutine(animActionType, dataId, playSpeedMultiplier));
}

Engine::Routine AnimatorCharacterModel2D::ActionRoutine(AnimActionType animActionType, int32_t dataId,
                                                        float playSpeedMultiplier) {
  const ActionClips* record = GetActionRecord(animActionType, dataId);
  const Engine::AnimationClipAsset* clip = record ? record->GetClipByDirection(Facing()) : nullptr;
  // Without a record or a clip for the facing nothing plays: the movement clips go on.
  if (!clip) co_return;
  const float speed = SafeSpeed(playSpeedMultiplier);
  // All eight facings are filled, not just the one tested above, so a turn during the action finds
  // that facing's own clip.
  SetPlaceholders("__Action", *record);
  co_await Engine::WaitForNextFrame{};
  PlayRandomSound(*record);
  // Tested after the frame's wait, as the animator may have been switched off meanwhile. The waits
  // below run either way, so the action lasts equally long.
  if (IsAnimatorActive()) {
    animator->SetFloat(kActionSpeedMultiplier, speed);
    animator->SetBool(kDoAction, true);
    RestartCurrentState();
  }
  // A 0.9 s clip at speed 1.5 holds the flag for 0.6 s; an extraDuration of 0.3 s then adds 0.2 s
  // with the flag already down.
  co_await Engine::WaitForSecondsRealtime(ClipLength2D(clip) / speed);
  if (animator) animator->SetBool(kDoAction, false);
  co_await Engine::WaitForSecondsRealtime(record->extraDuration / speed);
}

Engine::RoutineHandle AnimatorCharacterModel2D::PlaySkillCastClip(int32_t dataId, float duration) {
  return StartCoroutine(CastRoutine(dataId, duration));
}

Engine::Routine AnimatorCharacterModel2D::CastRoutine(int32_t dataId, float duration) {
  const AnimatorCharacterAnimation2D& record = GetCastRecord(dataId);
  // Without a clip for the facing the routine ends at once and does not wait out the duration.
  if (!record.GetClipByDirection(Facing())) co_return;
  SetPlaceholders("__CastSkill", record);
  co_await Engine::WaitForNextFrame{};
  if (IsAnimatorActive()) {
    animator->SetBool(kIsCastingSkill, true);
    RestartCurrentState();
  }
  // The duration is used as given: neither the clip's length nor a play speed changes it.
  co_await Engine::WaitForSecondsRealtime(duration);
  if (animator) animator->SetBool(kIsCastingSkill, false);
}

void AnimatorCharacterModel2D::StopActionAnimation() {
  if (IsAnimatorActive()) animator->SetBool(kDoAction, false);
}

void AnimatorCharacterModel2D::StopSkillCastAnimation() {
  if (IsAnimatorActive()) animator->SetBool(kIsCastingSkill, false);
}

}  // namespace Varkendel
