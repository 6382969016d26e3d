#pragma once

#include <cstdint>
#include <vector>

#include "base/physics/GameplayUtils.h"
#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "entities/models/BaseCharacterModelWithCacheAnims.h"
#include "entities/models/CharacterAnimation2D.h"

namespace Varkendel {

// What the two 2D character models share: their default action records, their weapon and skill
// entries (cached by data id), the facing from the pushed 2D direction and the look-ups entity
// code times its actions by. TClip is the kind of clip their records hold.
template <class TClip>
class BaseCharacterModel2D
    : public BaseCharacterModelWithCacheAnims<WeaponAnimations2DOf<TClip>, SkillAnimations2DOf<TClip>> {
 public:
  using Clips = EightDirectionClips<TClip>;
  using ActionClips = EightDirectionActionClips<TClip>;
  using WeaponAnims = WeaponAnimations2DOf<TClip>;
  using SkillAnims = SkillAnimations2DOf<TClip>;

  ActionClips defaultAttackAnimation2D;
  ActionClips defaultSkillActivateAnimation2D;
  ActionClips defaultReloadAnimation2D;
  std::vector<WeaponAnims> weaponAnimations2D;
  std::vector<SkillAnims> skillAnimations2D;

  template <class V>
  void Fields(V& v) {
    BaseCharacterModel::Fields(v);
    v("defaultAttackAnimation2D", defaultAttackAnimation2D);
    v("defaultSkillActivateAnimation2D", defaultSkillActivateAnimation2D);
    v("defaultReloadAnimation2D", defaultReloadAnimation2D);
    v("weaponAnimations2D", weaponAnimations2D);
    v("skillAnimations2D", skillAnimations2D);
  }

  const std::vector<WeaponAnims>& GetWeaponAnims() const override { return weaponAnimations2D; }
  const std::vector<SkillAnims>& GetSkillAnims() const override { return skillAnimations2D; }

  // The facing of the last pushed 2D direction.
  DirectionType2D Facing() const { return GameplayUtils::GetDirectionTypeByVector2(this->Direction2D()); }

  // The record an action plays: the weapon type's or skill's entry when it has one (even with
  // that record empty), else the default; none for None and Generic.
  const ActionClips* GetActionRecord(AnimActionType animActionType, int32_t dataId) {
    switch (animActionType) {
      case AnimActionType::AttackRightHand:
        return &WeaponRecord(dataId, &WeaponAnims::rightHandAttackAnimation, defaultAttackAnimation2D);
      case AnimActionType::AttackLeftHand:
        return &WeaponRecord(dataId, &WeaponAnims::leftHandAttackAnimation, defaultAttackAnimation2D);
      case AnimActionType::ReloadRightHand:
        return &WeaponRecord(dataId, &WeaponAnims::rightHandReloadAnimation, defaultReloadAnimation2D);
      case AnimActionType::ReloadLeftHand:
        return &WeaponRecord(dataId, &WeaponAnims::leftHandReloadAnimation, defaultReloadAnimation2D);
      case AnimActionType::SkillRightHand:
      case AnimActionType::SkillLeftHand: return &SkillActivateRecord(dataId);
      default: return nullptr;
    }
  }
  // A cast plays the skill entry's cast record, else the default skill-activate record.
  const Clips& GetCastRecord(int32_t dataId) {
    const auto& skills = this->CacheAnims().CacheSkillAnimations;
    auto entry = skills.find(dataId);
    if (entry != skills.end()) return entry->second.castAnimation;
    return defaultSkillActivateAnimation2D;
  }

  // ---- timings ----------------------------------------------------------------------------------
  bool GetRandomRightHandAttackAnimation(int32_t dataId, int32_t& animationIndex, float& animSpeedRate,
                                         std::vector<float>& triggerDurations, float& totalDuration) override {
    animationIndex = 0;
    return GetRightHandAttackAnimation(dataId, animationIndex, animSpeedRate, triggerDurations, totalDuration);
  }
  bool GetRandomLeftHandAttackAnimation(int32_t dataId, int32_t& animationIndex, float& animSpeedRate,
                                        std::vector<float>& triggerDurations, float& totalDuration) override {
    animationIndex = 0;
    return GetLeftHandAttackAnimation(dataId, animationIndex, animSpeedRate, triggerDurations, totalDuration);
  }
  bool GetRightHandAttackAnimation(int32_t dataId, int32_t /*animationIndex*/, float& animSpeedRate,
                                   std::vector<float>& triggerDurations, float& totalDuration) override {
    return TimingOf(GetActionRecord(AnimActionType::AttackRightHand, dataId), animSpeedRate, triggerDurations,
                    totalDuration);
  }
  bool GetLeftHandAttackAnimation(int32_t dataId, int32_t /*animationIndex*/, float& animSpeedRate,
                                  std::vector<float>& triggerDurations, float& totalDuration) override {
    return TimingOf(GetActionRecord(AnimActionType::AttackLeftHand, dataId), animSpeedRate, triggerDurations,
                    totalDuration);
  }
  bool GetSkillActivateAnimation(int32_t dataId, float& animSpeedRate, std::vector<float>& triggerDurations,
                                 float& totalDuration) override {
    return TimingOf(&SkillActivateRecord(dataId), animSpeedRate, triggerDurations, totalDuration);
  }
  bool GetRightHandReloadAnimation(int32_t dataId, float& animSpeedRate, std::vector<float>& triggerDurations,
                                   float& totalDuration) override {
    return TimingOf(GetActionRecord(AnimActionType::ReloadRightHand, dataId), animSpeedRate, triggerDurations,
                    totalDuration);
  }
  bool GetLeftHandReloadAnimation(int32_t dataId, float& animSpeedRate, std::vector<float>& triggerDurations,
                                  float& totalDuration) override {
    return TimingOf(GetActionRecord(AnimActionType::ReloadLeftHand, dataId), animSpeedRate, triggerDurations,
                    totalDuration);
  }
  SkillActivateAnimationType UseSkillActivateAnimationType(int32_t dataId) override {
    const auto& skills = this->CacheAnims().CacheSkillAnimations;
    auto entry = skills.find(dataId);
    return entry != skills.end() ? entry->second.activateAnimationType
                                 : SkillActivateAnimationType::UseActivateAnimation;
  }
  using BaseCharacterModel::GetLeftHandReloadAnimation;
  using BaseCharacterModel::GetRandomLeftHandAttackAnimation;
  using BaseCharacterModel::GetRandomRightHandAttackAnimation;
  using BaseCharacterModel::GetRightHandReloadAnimation;
  using BaseCharacterModel::GetSkillActivateAnimation;
  using BaseCharacterModel::UseSkillActivateAnimationType;

 protected:
  // A play speed of 0 or less (or not a number) counts as 1, so no wait runs for ever.
  static float SafeSpeed(float playSpeedMultiplier) { return playSpeedMultiplier > 0 ? playSpeedMultiplier : 1.0f; }

  // One of the record's sounds at the model's position at full volume, when it has one.
  void PlayRandomSound(const ActionClips& record) {
    if (Engine::AudioClipPtr clip = record.GetRandomAudioClip())
      Engine::Audio::Of(this->GetWorld()).PlayClipAtPoint(clip, this->GetTransform().Position(), 1);
  }

 private:
  const ActionClips& WeaponRecord(int32_t dataId, ActionClips WeaponAnims::*member, const ActionClips& fallback) {
    const auto& weapons = this->CacheAnims().CacheWeaponAnimations;
    auto entry = weapons.find(dataId);
    return entry != weapons.end() ? entry->second.*member : fallback;
  }
  const ActionClips& SkillActivateRecord(int32_t dataId) {
    const auto& skills = this->CacheAnims().CacheSkillAnimations;
    auto entry = skills.find(dataId);
    return entry != skills.end() ? entry->second.activateAnimation : defaultSkillActivateAnimation2D;
  }
  // Speed 1, one trigger at 0 and no duration; then, with a clip for the facing, the record's.
  bool TimingOf(const ActionClips* record, float& animSpeedRate, std::vector<float>& triggerDurations,
                float& totalDuration) const {
    animSpeedRate = 1;
    triggerDurations.assign(1, 0.0f);
    totalDuration = 0;
    const TClip* clip = record ? record->GetClipByDirection(Facing()) : nullptr;
    if (!clip) return false;
    const float length = ClipLength2D(clip);
    triggerDurations = record->GetTriggerDurations(length);
    totalDuration = record->GetTotalDuration(length);
    return true;
  }
};

}  // namespace Varkendel
