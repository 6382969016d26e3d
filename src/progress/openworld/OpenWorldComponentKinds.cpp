/*
 * Registers the open world's component types with the content system, pairing each type with the
 * name string that content uses for it. Renaming a class therefore leaves its string as it was.
 */
#include "progress/openworld/OpenWorldComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "progress/openworld/ClusterProcessor.h"
#include "progress/openworld/ClusterTerrain.h"
#include "progress/openworld/DestructibleObjects.h"
#include "progress/openworld/OpenWorldManager.h"
#include "progress/openworld/ParticlesMarker.h"
#include "progress/openworld/PhysicsActivator.h"

namespace GameAssets::Scripts::Managers {

void RegisterOpenWorldComponentKinds() {
  static std::once_flag once;
  // Concurrent callers wait here until the first has finished, so the registrations are complete
  // whenever this function returns.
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
