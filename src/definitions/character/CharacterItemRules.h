#pragma once

#include <utility>

#include "base/utils/MinMaxFloat.h"

class CharacterItem;
class DamageElement;
class ICharacterData;
class IWeaponItem;

// The item numbers that belong to the gameplay rule and the character's aggregate cache, kept
// in one place so CharacterItem does not depend on how those are reached.
class CharacterItemRules {
 public:
  // Wear factor of an equipment item's bonuses, as the game instance's gameplay rule gives it;
  // 1 when no game instance runs.
  static float GetEquipmentStatsRate(const CharacterItem& item);
  // Effectiveness of the character's cached attribute amounts for the weapon's type.
  static float GetEffectivenessDamage(const IWeaponItem& weapon, const ICharacterData& character);
  // A weapon's damage at the record's level, scaled by the wear factor and raised by the
  // effectiveness; (null, zero range) for anything that is not a weapon.
  static std::pair<DamageElement*, MinMaxFloat> GetDamageAmount(const CharacterItem& item,
                                                                const ICharacterData& character);
};
