#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/harvestable/HarvestableEntity.h"

namespace Varkendel {

// Registers the harvestable entity as a component content can carry. Call before content loads;
// repeat calls do nothing.
inline void RegisterHarvestableEntityKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<HarvestableEntity>("HarvestableEntity"); });
}

}  // namespace Varkendel
