#pragma once

#include <memory>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/net/NetTypes.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

// The server's player and car spawn routines: a ready client's character becomes a live
// networked character owned by that client at the current car's location, and the player's car
// is spawned there. The player spawning registers it as a single of its world; the session
// manager starts the routines through it.
class IPlayerSpawnRoutines {
 public:
  virtual void SpawnPlayerCharacter(Engine::ConnectionId connectionId,
                                    std::shared_ptr<PlayerCharacterData> playerCharacterData) = 0;
  virtual void SpawnPlayerVehicle() = 0;

 protected:
  ~IPlayerSpawnRoutines() = default;
};

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
