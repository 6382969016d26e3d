/*
 * Ties the open world's component classes to the names that content knows them by, in one guarded
 * pass.
 */
#include "systems/openworld/OpenWorldComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "systems/openworld/ClusterProcessor.h"
#include "systems/openworld/ClusterTerrain.h"
#include "systems/openworld/DestructibleObjects.h"
#include "systems/openworld/OpenWorldManager.h"
#include "systems/openworld/ParticlesMarker.h"
#include "systems/openworld/PhysicsActivator.h"

namespace GameAssets::Scripts::Managers {

void RegisterOpenWorldComponentKinds() {
  static std::once_flag once;
  // A second thread that arrives during the first pass waits here until it ends, so every caller
  // returns with the kinds registered.
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<OpenWorldManager>("OpenWorldManager");
    Content::RegisterComponent<DestructibleObjects>("DestructibleObjects");
    Content::RegisterComponent<ParticlesMarker>("ParticlesMarker");
    Content::RegisterComponent<PhysicsActivator>("PhysicsActivator");
    Content::RegisterComponent<ClusterProcessor>("ClusterProcessor");
    Content::RegisterComponent<ClusterTerrain>("ClusterTerrain");
  });
}

}  // namespace GameAssets::Scripts::Managers
