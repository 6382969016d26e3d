/*
 * Registers the portal component with the content system under its name, once per process even
 * with concurrent callers.
 */
#include "entities/warp/WarpPortalKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "entities/warp/GameWarpPortalEntity.h"

namespace Varkendel {

void RegisterWarpPortalKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<GameWarpPortalEntity>("GameWarpPortalEntity"); });
}

}  // namespace Varkendel
