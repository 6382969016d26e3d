/*
 * Ties the name "HarvestableEntity" to its class for content, with a once_flag so that concurrent
 * callers still register it a single time.
 */
#include "entities/harvestable/HarvestableEntityKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/harvestable/HarvestableEntity.h"

namespace Varkendel {

void RegisterHarvestableEntityKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<HarvestableEntity>("HarvestableEntity"); });
}

}  // namespace Varkendel
