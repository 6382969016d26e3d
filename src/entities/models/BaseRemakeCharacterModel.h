#pragma once

#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"
#include "entities/models/BaseCharacterModelWithCacheAnims.h"
#include "entities/models/CharacterAnimations.h"

namespace Varkendel {

// The 3D character model's animation records and their look-ups: the default set, one set per
// weapon type and one entry per skill; the action timings entity routines wait on; the filling
// of missing movement clips; the one action-routine slot; skinned equipment bound to the body.
class BaseRemakeCharacterModel : public BaseCharacterModelWithCacheAnims<WeaponAnimations, SkillAnimations> {
 public:
  // Placeholder clip names of the state machine.
  static constexpr const char* CLIP_IDLE = "__Idle";
  static constexpr const char* CLIP_ACTION = "__Action";
  static constexpr const char* CLIP_CAST_SKILL = "__CastSkill";
  static constexpr const char* CLIP_JUMP = "__Jump";
  static constexpr const char* CLIP_JUMP_RUN = "__JumpRun";
  static constexpr const char* CLIP_FALL = "__Fall";
  static constexpr const char* CLIP_LAND = "__Land";
  static constexpr const char* CLIP_HURT = "__Hurt";
  static constexpr const char* CLIP_DEAD = "__Dead";
  static constexpr const char* CLIP_PICKUP = "__Pickup";
  static constexpr const char* CLIP_EQUIP = "__Equip";
  static constexpr const char* CLIP_BUILD = "__Build";

  Engine::SkinnedMeshRenderer* skinnedMeshRenderer = nullptr;
  DefaultAnimations defaultAnimations;
  std::vector<WeaponAnimations> weaponAnimations;
  std::vector<SkillAnimations> skillAnimations;

  template <class V>
  void Fields(V& v) {
    BaseCharacterModel::Fields(v);
    v("skinnedMeshRenderer", skinnedMeshRenderer);
    v("defaultAnimations", defaultAnimations);
    v("weaponAnimations", weaponAnimations);
    v("skillAnimations", skillAnimations);
  }

  const std::vector<WeaponAnimations>& GetWeaponAnims() const override { return weaponAnimations; }
  const std::vector<SkillAnimations>& GetSkillAnims() const override { return skillAnimations; }

  // ---- records, with the default set as fallback -----------------------------------------------
  // A weapon type's entry with an attack list (an empty one counts), else the default list.
  const std::vector<ActionAnimation>& GetRightHandAttackAnimations(int32_t dataId);
  const std::vector<ActionAnimation>& GetLeftHandAttackAnimations(int32_t dataId);
  const std::vector<ActionAnimation>& GetRightHandAttackAnimations(const WeaponType* weaponType);
  const std::vector<ActionAnimation>& GetLeftHandAttackAnimations(const WeaponType* weaponType);
  // A skill's or weapon type's animation when it has a clip, else the default one.
  const ActionAnimation& GetSkillActivateAnimation(int32_t dataId);
  const ActionAnimation& GetRightHandReloadAnimation(int32_t dataId);
  const ActionAnimation& GetLeftHandReloadAnimation(int32_t dataId);
  // What the animator plays for an action (an empty animation for None and Generic, and for an
  // attack index outside its list).
  ActionAnimation GetActionAnimation(AnimActionType animActionType, int32_t dataId, int32_t index);

  // ---- timings ----------------------------------------------------------------------------------
  bool GetRandomRightHandAttackAnimation(int32_t dataId, int32_t& animationIndex, float& animSpeedRate,
                                         std::vector<float>& triggerDurations, float& totalDuration) override;
  bool GetRandomLeftHandAttackAnimation(int32_t dataId, int32_t& animationIndex, float& animSpeedRate,
                                        std::vector<float>& triggerDurations, float& totalDuration) override;
  bool GetRightHandAttackAnimation(int32_t dataId, int32_t animationIndex, float& animSpeedRate,
                                   std::vector<float>& triggerDurations, float& totalDuration) override;
  bool GetLeftHandAttackAnimation(int32_t dataId, int32_t animationIndex, float& animSpeedRate,
                                  std::vector<float>& triggerDurations, float& totalDuration) override;
  bool GetSkillActivateAnimation(int32_t dataId, float& animSpeedRate, std::vector<float>& triggerDurations,
                                 float& totalDuration) override;
  bool GetRightHandReloadAnimation(int32_t dataId, float& animSpeedRate, std::vector<float>& triggerDurations,
                                   float& totalDuration) override;
  bool GetLeftHandReloadAnimation(int32_t dataId, float& animSpeedRate, std::vector<float>& triggerDurations,
                                  float& totalDuration) override;
  SkillActivateAnimationType UseSkillActivateAnimationType(int32_t dataId) override;
  using BaseCharacterModel::GetLeftHandReloadAnimation;
  using BaseCharacterModel::GetRandomLeftHandAttackAnimation;
  using BaseCharacterModel::GetRandomRightHandAttackAnimation;
  using BaseCharacterModel::GetRightHandReloadAnimation;
  using BaseCharacterModel::GetSkillActivateAnimation;
  using BaseCharacterModel::UseSkillActivateAnimationType;

  // Fills empty movement clips of the default set and of each weapon set from their own clips.
  void PrepareMissingMovementAnimations();

  // The one running action or cast routine: a new one stops the previous.
  Engine::RoutineHandle StartedActionCoroutine(Engine::Routine routine);
  void StopActionCoroutine();
  Engine::RoutineHandle ActionCoroutine() const { return actionCoroutine_; }

 protected:
  // Fills the missing movement clips, then the model base's creation.
  void Awake() override;
  // Skinned equipment follows the container's default model when it has one, else the body.
  void AddingNewModel(Engine::GameObject* newModel, const EquipmentContainer& equipmentContainer) override;

 private:
  static void FillMissingMovementClips(CharacterAnimationSet& set);
  static bool TimingOf(const std::vector<ActionAnimation>& set, int32_t animationIndex, float& animSpeedRate,
                       std::vector<float>& triggerDurations, float& totalDuration);
  static void TimingOf(const ActionAnimation& animation, float& animSpeedRate, std::vector<float>& triggerDurations,
                       float& totalDuration);

  Engine::RoutineHandle actionCoroutine_;
};

}  // namespace Varkendel
