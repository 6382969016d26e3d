#pragma once

#include <cstdint>

#include "base/utils/AnimationClip2D.h"
#include "entities/models/BaseCharacterModel2D.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Varkendel {

// Which record the authoring preview shows.
#define SAMPLE_ANIMATION_VALUES(X) \
  X(Idle, 0)                       \
  X(Move, 1)                       \
  X(Sprint, 2)                     \
  X(Dead, 3)                       \
  X(DefaultAttack, 4)              \
  X(DefaultSkillCast, 5)
enum class SampleAnimation : uint8_t { SAMPLE_ANIMATION_VALUES(ENGINE_ENUM_VALUE) };

// The 2D character model that plays sprite-frame clips itself, frame by frame on real time, on
// a sprite renderer. Movement clips play while no action or cast runs and its short pause after
// has run out; death plays the dead clip on every push.
class CharacterModel2D : public BaseCharacterModel2D<AnimationClip2D> {
 public:
  // Movement clips resume this long after an action or cast ends.
  static constexpr float kTransitionToMoveSeconds = 0.25f;
  // A newly played clip shows its first frame this much later.
  static constexpr float kFirstFrameDelay = 0.025f;

  // Found on this object when left unset.
  Engine::SpriteRenderer* spriteRenderer = nullptr;
  CharacterAnimation2D idleAnimation2D;
  CharacterAnimation2D moveAnimation2D;
  CharacterAnimation2D sprintAnimation2D;
  CharacterAnimation2D deadAnimation2D;
  CharacterAnimation2D defaultSkillCastAnimation2D;
  // ---- authoring preview ----------------------------------------------------------------------
  SampleAnimation sampleAnimation = SampleAnimation::Idle;
  DirectionType2D sampleDirection = DirectionType2D::Down;
  bool sampleAlwaysLoop = true;

  template <class V>
  void Fields(V& v) {
    BaseCharacterModel2D::Fields(v);
    v("spriteRenderer", spriteRenderer);
    v("idleAnimation2D", idleAnimation2D);
    v("moveAnimation2D", moveAnimation2D);
    v("sprintAnimation2D", sprintAnimation2D);
    v("deadAnimation2D", deadAnimation2D);
    v("defaultSkillCastAnimation2D", defaultSkillCastAnimation2D);
    v("sampleAnimation", sampleAnimation);
    v("sampleDirection", sampleDirection);
    v("sampleAlwaysLoop", sampleAlwaysLoop);
  }

  // ---- the frame player -----------------------------------------------------------------------
  // Plays `clip` from its start, unless it is the one playing (a null clip changes nothing).
  void Play(const AnimationClip2D* clip);
  void Play(const CharacterAnimation2D* record, DirectionType2D direction);
  void Stop() { playing_ = false; }
  void Resume() { playing_ = true; }
  const AnimationClip2D* PlayingAnim() const { return playingAnim_; }
  int32_t CurrentFrame() const { return currentFrame_; }
  bool Playing() const { return playing_; }
  bool PlayingAction() const { return playingAction_; }
  float TransitionToMoveAnim() const { return transitionToMoveAnim_; }

  // The authoring preview: plays the chosen sample in its direction when the choice changed,
  // then runs the frame player.
  void PreviewSample();

  void PlayMoveAnimation() override;
  Engine::RoutineHandle PlayActionAnimation(AnimActionType animActionType, int32_t dataId, int32_t index,
                                            float playSpeedMultiplier) override;
  Engine::RoutineHandle PlaySkillCastClip(int32_t dataId, float duration) override;
  void StopActionAnimation() override { playingAction_ = false; }
  void StopSkillCastAnimation() override { playingAction_ = false; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateFrame();
  void ShowFrame();
  // The movement record for the pushed state: idle, sprint or move.
  const CharacterAnimation2D& MovementRecord() const;
  Engine::Routine ActionRoutine(AnimActionType animActionType, int32_t dataId, float playSpeedMultiplier);
  Engine::Routine CastRoutine(int32_t dataId, float duration);
  // The action or cast ended: idle shows, and movement clips resume after the pause.
  void EndAction();

  const AnimationClip2D* playingAnim_ = nullptr;
  int32_t currentFrame_ = -1;
  bool playing_ = false;
  bool playingAction_ = false;
  float transitionToMoveAnim_ = -1;  // below 0: no pause pending
  float secsPerFrame_ = 0;
  double nextFrameTime_ = 0;
  bool previewed_ = false;
  SampleAnimation previewedSample_ = SampleAnimation::Idle;
  DirectionType2D previewedDirection_ = DirectionType2D::Down;
};

}  // namespace Varkendel

ENGINE_ENUM_NAMES(Varkendel::SampleAnimation, SAMPLE_ANIMATION_VALUES);
#undef SAMPLE_ANIMATION_VALUES
