/*
 * Finds the stat caches of the owning character, asking the controller afresh on each call so the
 * result follows a change of owner; it is null without a controller or an owning character.
 */
#include "rpg_ui/character/OwningCharacterCaches.h"

#include "data/stats/CharacterDataCacheManager.h"
#include "rpg_ui/kit/IOwningCharacterController.h"

namespace Varkendel {

CharacterDataCache* OwningCharacterCaches() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  const ICharacterData* owning = controller ? controller->OwningCharacterData() : nullptr;
  return owning ? CharacterDataCacheManager::GetCaches(owning) : nullptr;
}

}  // namespace Varkendel
