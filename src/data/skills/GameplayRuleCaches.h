#pragma once

#include <stdexcept>

#include "data/stats/CharacterDataCache.h"
#include "data/stats/CharacterDataCacheManager.h"
#include "records/character/ICharacterData.h"

// The gameplay rule's source of a character's derived numbers. Asking without a current world
// is a set-up fault of the caller.
inline const CharacterDataCache& GameplayRuleCaches(const ICharacterData& character) {
  const CharacterDataCache* caches = CharacterDataCacheManager::GetCaches(&character);
  if (!caches) throw std::logic_error("gameplay rule asked for a character's caches without a current world");
  return *caches;
}
