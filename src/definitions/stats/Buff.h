#pragma once

#include <vector>

#include "base/utils/IncrementalValues.h"
#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/CharacterStatsIncremental.h"
#include "definitions/stats/ElementAmounts.h"
#include "kinds/types/GameEntityTypes.h"

// A timed effect on a character, written inside the record that grants it and evaluated at a
// level by BuffExtension. Recoveries are per buff tick (negative ones drain).
struct Buff {
  IncrementalFloat duration;  // seconds
  IncrementalInt recoveryHp;
  IncrementalInt recoveryMp;
  IncrementalInt recoveryStamina;
  IncrementalInt recoveryFood;
  IncrementalInt recoveryWater;
  CharacterStatsIncremental increaseStats;
  CharacterStatsIncremental increaseStatsRate;  // a rate of the bearer's base stats
  std::vector<AttributeIncremental> increaseAttributes;
  std::vector<AttributeIncremental> increaseAttributesRate;  // a rate of the bearer's base attributes
  std::vector<ResistanceIncremental> increaseResistances;
  std::vector<ArmorIncremental> increaseArmors;
  std::vector<DamageIncremental> increaseDamages;
  std::vector<DamageIncremental> damageOverTimes;  // dealt to the bearer at each tick
  bool disallowMove = false;
  bool disallowAttack = false;
  bool disallowUseSkill = false;
  bool disallowUseItem = false;
  bool isHide = false;
  bool muteFootstepSound = false;
  std::vector<Varkendel::GameEffect*> effects;  // shown by the bearer's model while it lasts

  template <class V>
  void Fields(V& v) {
    v("duration", duration);
    v("recoveryHp", recoveryHp);
    v("recoveryMp", recoveryMp);
    v("recoveryStamina", recoveryStamina);
    v("recoveryFood", recoveryFood);
    v("recoveryWater", recoveryWater);
    v("increaseStats", increaseStats);
    v("increaseStatsRate", increaseStatsRate);
    v("increaseAttributes", increaseAttributes);
    v("increaseAttributesRate", increaseAttributesRate);
    v("increaseResistances", increaseResistances);
    v("increaseArmors", increaseArmors);
    v("increaseDamages", increaseDamages);
    v("damageOverTimes", damageOverTimes);
    v("disallowMove", disallowMove);
    v("disallowAttack", disallowAttack);
    v("disallowUseSkill", disallowUseSkill);
    v("disallowUseItem", disallowUseItem);
    v("isHide", isHide);
    v("muteFootstepSound", muteFootstepSound);
    v("effects", effects);
  }
};
