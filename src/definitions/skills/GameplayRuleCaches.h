#pragma once

#include <stdexcept>

#include "definitions/character/ICharacterData.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"

// The gameplay rule's source of a character's derived numbers. Asking without a current world
// is a set-up fault of the caller.
inline const CharacterDataCache& GameplayRuleCaches(const ICharacterData& character) {
  const CharacterDataCache* caches = CharacterDataCacheManager::GetCaches(&character);
  if (!caches) throw std::logic_error("gameplay rule asked for a character's caches without a current world");
  return *caches;
}
