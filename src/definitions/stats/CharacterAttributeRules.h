#pragma once

#include <cstdint>

#include "base/records/GameMessage.h"
#include "definitions/stats/GameDataDictionaries.h"

class Attribute;
class ICharacterData;
class IPlayerCharacterData;

// The attribute operations that need a character's cached totals.
class CharacterAttributeRules {
 public:
  // Whether `character`, holding `amount` of `attribute` now, may raise it by one: refused with
  // AttributeReachedMaxAmount at the attribute's maximum (when it has one), then with
  // NotEnoughStatPoint when points are checked and none are left. False without a character.
  static bool CanIncreaseAmount(const Attribute& attribute, const IPlayerCharacterData* character, int16_t amount,
                                GameMessage::Type& gameMessageType, bool checkStatPoint);
  // Sum of effectiveness x the character's cached (capped) attribute amount over the attributes
  // in both; 0 without a character.
  static float GetEffectivenessDamage(const AttributeDictionary* effectivenessAttributes,
                                      const ICharacterData* character);
};
