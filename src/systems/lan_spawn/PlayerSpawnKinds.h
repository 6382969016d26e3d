#pragma once

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

// Registers the player spawn routines as a component the network manager's template carries.
// Call before content loads; repeat calls do nothing.
void RegisterPlayerSpawnKinds();

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
