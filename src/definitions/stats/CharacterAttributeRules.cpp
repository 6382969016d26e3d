/*
 * Decides whether an attribute may be raised and sums the damage a character's attributes add. The
 * first works from the amount passed in, the second from the character's cache, which is rebuilt
 * on request if it was marked.
 */
#include "definitions/stats/CharacterAttributeRules.h"

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/GameDataHelpers.h"

bool CharacterAttributeRules::CanIncreaseAmount(const Attribute& attribute, const IPlayerCharacterData* character,
                                                int16_t amount, GameMessage::Type& gameMessageType,
                                                bool checkStatPoint) {
  // Reset first, so a missing character returns false with None as the message.
  gameMessageType = GameMessage::Type::None;
  if (!character) return false;
  // With a maximum of 10, an amount of 9 passes and 10 is refused; a maximum of 0 skips the test.
  if (attribute.maxAmount > 0 && amount >= attribute.maxAmount) {
    gameMessageType = GameMessage::Type::AttributeReachedMaxAmount;
    return false;
  }
  if (checkStatPoint && character->StatPoint() <= 0) {
    gameMessageType = GameMessage::Type::NotEnoughStatPoint;
    return false;
  }
  return true;
}

float CharacterAttributeRules::GetEffectivenessDamage(const AttributeDictionary* effectivenessAttributes,
                                                      const ICharacterData* character) {
  if (!effectivenessAttributes || !character) return 0;
  const CharacterDataCache* cache = CharacterDataCacheManager::GetCaches(character);
  // There is no cache when no world is current.
  if (!cache) return 0;
  return GameDataHelpers::GetEffectivenessDamage(*effectivenessAttributes, cache->Attributes());
}
