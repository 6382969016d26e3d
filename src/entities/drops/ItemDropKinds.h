#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/drops/ItemDropEntity.h"

namespace Varkendel {

// Registers the item drop as a component content can carry. Call before content loads; repeat
// calls do nothing.
inline void RegisterItemDropKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<ItemDropEntity>("ItemDropEntity"); });
}

}  // namespace Varkendel
