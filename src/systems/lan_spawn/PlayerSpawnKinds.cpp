/*
 * Makes PlayerSpawnRoutines known to the content system by name, with a once-flag so concurrent or
 * repeated calls register it a single time.
 */
#include "systems/lan_spawn/PlayerSpawnKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "systems/lan_spawn/PlayerSpawnRoutines.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

void RegisterPlayerSpawnKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<PlayerSpawnRoutines>("PlayerSpawnRoutines"); });
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
