/*
 * Defines the records a 3D character model is authored with: a fallback set, one set per weapon
 * type and one entry per skill. The weapon and skill entries expose their game data through
 * Data(), whose id becomes their key in the model's cache, while the fallback set has no key and
 * is read directly.
 */
#pragma once

#include <vector>

#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "entities/models/ActionAnimation.h"
#include "entities/models/CharacterAnimationSet.h"
#include "entities/models/IAnimsEntries.h"

namespace Varkendel {

// A model's fallback set: every clip of a weapon type's set plus the skill cast and activation.
struct DefaultAnimations : CharacterAnimationSet {
  Clip skillCastClip = nullptr;
  bool playSkillCastClipAllLayers = false;
  // Used for a skill that has no entry or whose entry has no activation clip.
  ActionAnimation skillActivateAnimation;

  template <class V>
  void Fields(V& v) {
    // This Fields hides the inherited one, so the shared clips are visited only because of this
    // explicit call.
    CharacterAnimationSet::Fields(v);
    v("skillCastClip", skillCastClip);
    v("playSkillCastClipAllLayers", playSkillCastClipAllLayers);
    v("skillActivateAnimation", skillActivateAnimation);
  }
};

// One weapon type's set.
struct WeaponAnimations : CharacterAnimationSet, IWeaponAnims {
  // The key of the entry; while it is null, the cache leaves the whole set out.
  WeaponType* weaponType = nullptr;

  template <class V>
  void Fields(V& v) {
    v("weaponType", weaponType);
    CharacterAnimationSet::Fields(v);
  }

  const BaseGameData* Data() const override { return weaponType; }
};

// One skill's cast clip and activation.
struct SkillAnimations : ISkillAnims {
  BaseSkill* skill = nullptr;
  Engine::AnimationClipAsset* castClip = nullptr;
  bool playCastClipHandsLayers = false;
  bool playCastClipTopLayers = false;
  bool playCastClipAllLayers = false;
  // Applies even when activateAnimation has no clip and the default record is played in its place.
  SkillActivateAnimationType activateAnimationType = SkillActivateAnimationType::UseActivateAnimation;
  ActionAnimation activateAnimation;

  template <class V>
  void Fields(V& v) {
    v("skill", skill);
    v("castClip", castClip);
    v("playCastClipHandsLayers", playCastClipHandsLayers);
    v("playCastClipTopLayers", playCastClipTopLayers);
    v("playCastClipAllLayers", playCastClipAllLayers);
    v("activateAnimationType", activateAnimationType);
    v("activateAnimation", activateAnimation);
  }

  const BaseGameData* Data() const override { return skill; }
};

}  // namespace Varkendel
