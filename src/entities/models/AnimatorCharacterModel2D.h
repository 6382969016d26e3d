#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "entities/models/BaseCharacterModel2D.h"

namespace Varkendel {

// How the authored 2D state machine is laid out (a template setting; nothing reads it at run time).
#define ANIMATOR_CONTROLLER_TYPE_VALUES(X) \
  X(FourDirections, 0)                     \
  X(EightDirections, 1)                    \
  X(Custom, 2)
enum class AnimatorControllerType : uint8_t { ANIMATOR_CONTROLLER_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// The 2D character model on an authored state machine: its placeholder clips ("__IdleDown" ...)
// are replaced by the character's eight-direction clips through an override table, and its
// parameters follow the pushed look state and the running action or cast.
class AnimatorCharacterModel2D : public BaseCharacterModel2D<Engine::AnimationClipAsset> {
 public:
  AnimatorCharacterAnimation2D idleAnimation2D;
  AnimatorCharacterAnimation2D moveAnimation2D;
  AnimatorCharacterAnimation2D runAnimation2D;
  AnimatorCharacterAnimation2D deadAnimation2D;
  AnimatorCharacterAnimation2D defaultSkillCastAnimation2D;  // authored; casts play the skill-activate record
  AnimatorControllerType controllerType = AnimatorControllerType::EightDirections;
  // Found on this object when left unset.
  Engine::Animator* animator = nullptr;
  Engine::AnimatorControllerAsset* animatorController = nullptr;

  template <class V>
  void Fields(V& v) {
    BaseCharacterModel2D::Fields(v);
    v("idleAnimation2D", idleAnimation2D);
    v("moveAnimation2D", moveAnimation2D);
    v("runAnimation2D", runAnimation2D);
    v("deadAnimation2D", deadAnimation2D);
    v("defaultSkillCastAnimation2D", defaultSkillCastAnimation2D);
    v("controllerType", controllerType);
    v("animator", animator);
    v("animatorController", animatorController);
  }

  // The clip-override table the state machine runs (made once; null without a controller).
  const std::shared_ptr<Engine::AnimatorOverrideController>& CacheAnimatorController() const {
    return cacheAnimatorController_;
  }
  bool IsSetupComponent() const { return isSetupComponent_; }

  // Once per model: the override table, then the default look.
  void SetupComponent();
  void SetDefaultAnimations() override;
  void PlayMoveAnimation() override;
  Engine::RoutineHandle PlayActionAnimation(AnimActionType animActionType, int32_t dataId, int32_t index,
                                            float playSpeedMultiplier) override;
  Engine::RoutineHandle PlaySkillCastClip(int32_t dataId, float duration) override;
  void StopActionAnimation() override;
  void StopSkillCastAnimation() override;

 protected:
  void Awake() override;

 private:
  bool IsAnimatorActive() const { return animator && animator->IsActiveAndEnabled(); }
  void UseOverrideTable();
  // The eight placeholders `prefix` + facing get the record's clip for that facing.
  void SetPlaceholders(const std::string& prefix, const AnimatorCharacterAnimation2D& record);
  void RestartCurrentState();
  Engine::Routine ActionRoutine(AnimActionType animActionType, int32_t dataId, float playSpeedMultiplier);
  Engine::Routine CastRoutine(int32_t dataId, float duration);

  std::shared_ptr<Engine::AnimatorOverrideController> cacheAnimatorController_;
  bool isSetupComponent_ = false;
};

}  // namespace Varkendel

ENGINE_ENUM_NAMES(Varkendel::AnimatorControllerType, ANIMATOR_CONTROLLER_TYPE_VALUES);
#undef ANIMATOR_CONTROLLER_TYPE_VALUES
