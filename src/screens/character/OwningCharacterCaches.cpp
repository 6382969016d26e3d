/*
 * Goes from the controller to its character record to that record's caches, giving null at the
 * first missing link and keeping nothing between calls.
 */
#include "screens/character/OwningCharacterCaches.h"

#include "definitions/stats/CharacterDataCacheManager.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {

CharacterDataCache* OwningCharacterCaches() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  const ICharacterData* owning = controller ? controller->OwningCharacterData() : nullptr;
  return owning ? CharacterDataCacheManager::GetCaches(owning) : nullptr;
}

}  // namespace Varkendel
