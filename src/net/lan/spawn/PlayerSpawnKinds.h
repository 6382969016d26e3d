#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "net/lan/spawn/PlayerSpawnRoutines.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

// Registers the player spawn routines as a component the network manager's template carries.
// Call before content loads; repeat calls do nothing.
inline void RegisterPlayerSpawnKinds() {
  static std::once_flag once;
  std::call_once(once, [] { Engine::Content::RegisterComponent<PlayerSpawnRoutines>("PlayerSpawnRoutines"); });
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
