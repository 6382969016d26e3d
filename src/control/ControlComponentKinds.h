#pragma once

#include <mutex>

#include "control/LayerManager.h"
#include "control/pools/PoolDescriptor.h"
#include "engine/assets/Content.h"

namespace Varkendel {

// Registers the control subsystem's scene components by class name, so templates and scenes can
// carry them. Call before content loads; repeat calls do nothing.
inline void RegisterControlComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<LayerManager>("LayerManager");
    Content::RegisterComponent<PoolDescriptor>("PoolDescriptor");
  });
}

}  // namespace Varkendel
