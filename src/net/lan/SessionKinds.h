#pragma once

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

// Registers the sessions' content kinds ("NetworkManager", "DefaultGameSaveSystem") and makes
// the local-file save system the default of game instances without one; once.
void RegisterSessionKinds();

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
