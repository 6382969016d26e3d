/*
 * Builds the effectiveness lookup on first request and returns the kept copy afterwards, so later
 * edits to effectivenessAttributes do not show in it.
 */
#include "definitions/items/WeaponType.h"

#include "definitions/stats/GameDataHelpers.h"

const AttributeDictionary& WeaponType::CacheEffectivenessAttributes() const {
  if (!cacheEffectivenessAttributes_) {
    // Filled as a local first, so a throw while combining leaves the cache empty.
    AttributeDictionary attributes;
    GameDataHelpers::CombineDamageEffectivenessAttributes(effectivenessAttributes, attributes);
    cacheEffectivenessAttributes_ = std::move(attributes);
  }
  return *cacheEffectivenessAttributes_;
}
