#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/audio/AudioSource.h"
#include "entities/models/BaseRemakeCharacterModel.h"
#include "entities/models/ICharacterModelServices.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

// The model of 3D characters: drives an authored state machine whose placeholder clips are
// replaced by the current weapon type's clips and whose named parameters follow the pushed
// look state; plays the one-shot, action, cast and driving animations and a few sounds.
class AnimatorCharacterModel : public BaseRemakeCharacterModel {
 public:
  // Play-speed rates taken at the last clip set-up (each above 0).
  struct SpeedRates {
    float idle = 1, move = 1, sprint = 1, walk = 1, crouchIdle = 1, crouchMove = 1, crawlIdle = 1, crawlMove = 1;
    float swimIdle = 1, swimMove = 1, jumpRun = 1, jump = 1, fall = 1, land = 1, hurt = 1, dead = 1, pickup = 1;
    float buildingIdle = 1, buildingMove = 1;
  };

  float movementDampingTme = 0.1f;
  // The animator, sound source and entity are found on this object (the entity up its parents)
  // when left unset.
  Engine::Animator* animator = nullptr;
  Engine::AnimatorControllerAsset* animatorController = nullptr;
  BaseCharacterEntity* baseCharacterEntity = nullptr;
  Engine::AudioSource* audioSource = nullptr;
  Engine::AudioClipPtr jumpAudioClip;  // set in code: clips are not content
  Engine::AudioClipPtr hurtAudioClip;

  template <class V>
  void Fields(V& v) {
    BaseRemakeCharacterModel::Fields(v);
    v("movementDampingTme", movementDampingTme);
    v("animator", animator);
    v("animatorController", animatorController);
    v("baseCharacterEntity", baseCharacterEntity);
    v("audioSource", audioSource);
  }

  // The clip-override table the state machine runs (made at set-up; null without a controller).
  const std::shared_ptr<Engine::AnimatorOverrideController>& CacheAnimatorController() const {
    return cacheAnimatorController_;
  }
  // The placeholders the last clip set-up gave a clip.
  const std::map<std::string, Engine::AnimationClipPtr>& AnimationClipOverrides() const {
    return animationClipOverrides_;
  }
  const SpeedRates& Rates() const { return rates_; }
  bool IsIkDisabled() const { return disableIk_; }
  bool IsNoWeaponState() const { return noWeaponState_; }
  const IWeaponItem* RightWeaponItem() const { return rightWeaponItem_; }

  // Once per model: the override table, the ragdoll, then the default look.
  void SetupComponent();

  void SetEquipWeapons(EquipWeaponsPtr equipWeapons) override;
  void SetDefaultAnimations() override;

  void PlayMoveAnimation() override;
  Engine::RoutineHandle PlayActionAnimation(AnimActionType animActionType, int32_t dataId, int32_t index,
                                            float playSpeedMultiplier) override;
  Engine::RoutineHandle PlaySkillCastClip(int32_t dataId, float duration) override;
  void StopActionAnimation() override;
  void StopSkillCastAnimation() override;

  void PlayHitAnimation() override;
  float GetJumpAnimationDuration() override;
  float GetJumpRunAnimationDuration() override;
  void PlayJumpAnimation() override;
  void PlayJumpRunAnimation() override;
  void PlayPickupAnimation() override;
  void PlayCharacterSoundEffect(int32_t soundId) override;
  void PlayEquipAnimation() override;
  void PlayBuildAnimation() override;
  void SetIsDriving(bool isDriving) override;
  void SetDriveState(int32_t state) override;
  void PlayNegativeAudioClip();
  // The model's source takes the clip at volume 1 and plays it (stopping what it played).
  void PlayAudioClip(const Engine::AudioClipPtr& clip);

 protected:
  void Awake() override;

 private:
  bool IsAnimatorActive() const { return animator && animator->IsActiveAndEnabled(); }
  void UseOverrideTable();
  void SetupClips(const CharacterAnimationSet& given);
  void SetClipBasedOnWeapon(const EquipWeapons* equipWeapons);
  void SetWeaponContainersActive(bool isActive);
  float ClipSeconds(const char* placeholder, float rate) const;
  bool HasClip(const char* placeholder) const { return animationClipOverrides_.count(placeholder) != 0; }
  void StartTrigger(int32_t trigger);
  Engine::Routine TriggerNextFrame(int32_t trigger);
  Engine::Routine ActionRoutine(AnimActionType animActionType, int32_t dataId, int32_t index,
                                float playSpeedMultiplier);
  Engine::Routine CastRoutine(int32_t dataId, float duration);
  Engine::Routine EquipRoutine();
  static const ICharacterSoundClips* SharedSounds();

  std::shared_ptr<Engine::AnimatorOverrideController> cacheAnimatorController_;
  std::map<std::string, Engine::AnimationClipPtr> animationClipOverrides_;
  bool isSetupComponent_ = false;
  SpeedRates rates_;
  const IWeaponItem* rightWeaponItem_ = nullptr;
  bool disableIk_ = false;
  bool noWeaponState_ = false;
  ICharacterRagdoll* characterRagdoll_ = nullptr;
};

}  // namespace Varkendel
