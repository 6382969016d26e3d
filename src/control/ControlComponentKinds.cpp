/*
 * Registers LayerManager and PoolDescriptor with Content under their string names, with a once
 * flag that makes later calls skip the registration.
 */
#include "control/ControlComponentKinds.h"

#include <mutex>

#include "control/LayerManager.h"
#include "control/pools/PoolDescriptor.h"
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
