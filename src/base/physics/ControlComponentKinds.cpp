/*
 * Registers the component classes under their names exactly once, even when several threads call
 * at the same time, because call_once makes the others wait.
 */
#include "base/physics/ControlComponentKinds.h"

#include <mutex>

#include "base/physics/LayerManager.h"
#include "base/pools/PoolDescriptor.h"
#include "engine/assets/Content.h"

namespace Varkendel {

void RegisterControlComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<LayerManager>("LayerManager");
    Content::RegisterComponent<PoolDescriptor>("PoolDescriptor");
  });
}

}  // namespace Varkendel
