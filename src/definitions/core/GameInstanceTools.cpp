/*
 * A lookup that finds nothing leaves the reference empty, so the next call searches the object's
 * components again.
 */
#include "definitions/core/GameInstanceTools.h"

#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

GameInstance* GameInstanceTools::CacheGameInstance() {
  if (!cacheGameInstance_) cacheGameInstance_ = GetGameObject().GetComponent<GameInstance>();
  return cacheGameInstance_.Get();
}

}  // namespace Varkendel
