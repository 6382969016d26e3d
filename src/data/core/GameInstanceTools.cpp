/*
 * Looks up the GameInstance component on the same object and caches it; while the cache tests
 * empty, each call looks again.
 */
#include "data/core/GameInstanceTools.h"

#include "data/core/GameInstance.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

GameInstance* GameInstanceTools::CacheGameInstance() {
  if (!cacheGameInstance_) cacheGameInstance_ = GetGameObject().GetComponent<GameInstance>();
  return cacheGameInstance_.Get();
}

}  // namespace Varkendel
