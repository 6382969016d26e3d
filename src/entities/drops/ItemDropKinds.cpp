/*
 * Ties the name "ItemDropEntity" to its class for content, with a once_flag so that concurrent
 * callers still register it a single time.
 */
#include "entities/drops/ItemDropKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/drops/ItemDropEntity.h"

namespace Varkendel {

void RegisterItemDropKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<ItemDropEntity>("ItemDropEntity"); });
}

}  // namespace Varkendel
