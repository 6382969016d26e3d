#pragma once

#include <cstdint>
#include <vector>

#include "base/physics/DirectionType2D.h"
#include "base/utils/AnimationClip2D.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "entities/models/CharacterModelEnums.h"
#include "entities/models/IAnimsEntries.h"

namespace Varkendel {

// A clip per facing of a 2D character. A diagonal without its own clip falls back to the down
// clip (down-left, down-right) or the up clip (up-left, up-right); straight facings have none.
template <class TClip>
struct EightDirectionClips {
  TClip* down = nullptr;
  TClip* up = nullptr;
  TClip* left = nullptr;
  TClip* right = nullptr;
  TClip* downLeft = nullptr;
  TClip* downRight = nullptr;
  TClip* upLeft = nullptr;
  TClip* upRight = nullptr;

  template <class V>
  void Fields(V& v) {
    v("down", down);
    v("up", up);
    v("left", left);
    v("right", right);
    v("downLeft", downLeft);
    v("downRight", downRight);
    v("upLeft", upLeft);
    v("upRight", upRight);
  }

  TClip* GetClipByDirection(DirectionType2D directionType) const {
    switch (directionType) {
      case DirectionType2D::Up: return up;
      case DirectionType2D::Left: return left;
      case DirectionType2D::Right: return right;
      case DirectionType2D::DownLeft: return downLeft ? downLeft : down;
      case DirectionType2D::DownRight: return downRight ? downRight : down;
      case DirectionType2D::UpLeft: return upLeft ? upLeft : up;
      case DirectionType2D::UpRight: return upRight ? upRight : up;
      default: return down;
    }
  }
};

// An attack, reload or skill activation of a 2D character: its facing clips, when its hits
// trigger, the time after the clip and its sounds.
template <class TClip>
struct EightDirectionActionClips : EightDirectionClips<TClip> {
  float triggerDurationRate = 0;                    // fraction of the clip length
  std::vector<float> multiHitTriggerDurationRates;  // used instead when not empty
  float extraDuration = 0;                          // seconds after the clip
  std::vector<Engine::AudioClipPtr> audioClips;     // set in code: sounds are not content

  template <class V>
  void Fields(V& v) {
    EightDirectionClips<TClip>::Fields(v);
    v("triggerDurationRate", triggerDurationRate);
    v("multiHitTriggerDurationRates", multiHitTriggerDurationRates);
    v("extraDuration", extraDuration);
  }

  // One of the sounds at random, or none.
  Engine::AudioClipPtr GetRandomAudioClip() const {
    if (audioClips.empty()) return nullptr;
    return audioClips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(audioClips.size())))];
  }
  float GetExtraDuration() const { return extraDuration; }
  // Seconds into a clip of that length: one per multi-hit rate, else the one trigger point.
  std::vector<float> GetTriggerDurations(float clipLength) const {
    if (multiHitTriggerDurationRates.empty()) return {triggerDurationRate * clipLength};
    std::vector<float> out;
    out.reserve(multiHitTriggerDurationRates.size());
    for (float rate : multiHitTriggerDurationRates) out.push_back(rate * clipLength);
    return out;
  }
  float GetTotalDuration(float clipLength) const { return clipLength + extraDuration; }
};

// One weapon type's attacks and reloads. A record left empty makes its look-up fail: the
// model's default is only for weapon types without an entry.
template <class TClip>
struct WeaponAnimations2DOf : IWeaponAnims {
  WeaponType* weaponType = nullptr;
  EightDirectionActionClips<TClip> rightHandAttackAnimation;
  EightDirectionActionClips<TClip> leftHandAttackAnimation;
  EightDirectionActionClips<TClip> rightHandReloadAnimation;
  EightDirectionActionClips<TClip> leftHandReloadAnimation;

  template <class V>
  void Fields(V& v) {
    v("weaponType", weaponType);
    v("rightHandAttackAnimation", rightHandAttackAnimation);
    v("leftHandAttackAnimation", leftHandAttackAnimation);
    v("rightHandReloadAnimation", rightHandReloadAnimation);
    v("leftHandReloadAnimation", leftHandReloadAnimation);
  }

  const BaseGameData* Data() const override { return weaponType; }
};

// One skill's cast and activation.
template <class TClip>
struct SkillAnimations2DOf : ISkillAnims {
  BaseSkill* skill = nullptr;
  EightDirectionClips<TClip> castAnimation;
  SkillActivateAnimationType activateAnimationType = SkillActivateAnimationType::UseActivateAnimation;
  EightDirectionActionClips<TClip> activateAnimation;

  template <class V>
  void Fields(V& v) {
    v("skill", skill);
    v("castAnimation", castAnimation);
    v("activateAnimationType", activateAnimationType);
    v("activateAnimation", activateAnimation);
  }

  const BaseGameData* Data() const override { return skill; }
};

// The state-machine model's records hold engine clips, the sprite model's sprite-frame clips.
using AnimatorCharacterAnimation2D = EightDirectionClips<Engine::AnimationClipAsset>;
using AnimatorActionAnimation2D = EightDirectionActionClips<Engine::AnimationClipAsset>;
using AnimatorWeaponAnimations2D = WeaponAnimations2DOf<Engine::AnimationClipAsset>;
using AnimatorSkillAnimations2D = SkillAnimations2DOf<Engine::AnimationClipAsset>;
using CharacterAnimation2D = EightDirectionClips<AnimationClip2D>;
using ActionAnimation2D = EightDirectionActionClips<AnimationClip2D>;
using WeaponAnimations2D = WeaponAnimations2DOf<AnimationClip2D>;
using SkillAnimations2D = SkillAnimations2DOf<AnimationClip2D>;

// A clip's length in seconds, 0 for none.
inline float ClipLength2D(const Engine::AnimationClipAsset* clip) { return Engine::ClipLength(clip); }
inline float ClipLength2D(const AnimationClip2D* clip) {
  return clip && clip->framesPerSec > 0 ? clip->Length() : 0.0f;
}

}  // namespace Varkendel
