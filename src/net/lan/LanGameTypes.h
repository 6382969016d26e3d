#pragma once

#include <cstdint>
#include <memory>

#include "definitions/character/PlayerCharacterData.h"
#include "engine/assets/Fields.h"
#include "engine/net/NetTypes.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

// How the next StartGame starts a game.
enum class GameStartType : int32_t {
  Client = 0,        // join a host at the manager's address and the configured port
  Host = 1,          // host a LAN game that others can discover and join
  SinglePlayer = 2,  // server and client in this process over the offline host
};

// Who gets game-master rights when a character is spawned: every spawned player character, or
// only the first character spawned on an empty server (the host's own).
#define ENABLE_GM_COMMAND_TYPE_VALUES(X) X(Everyone, 0) X(HostOnly, 1)
enum class EnableGmCommandType : int32_t { ENABLE_GM_COMMAND_TYPE_VALUES(ENGINE_ENUM_VALUE) };

// A client character waiting for the world to be spawned.
struct PendingSpawnPlayerCharacter {
  Engine::ConnectionId connectionId = Engine::kNoConnection;
  std::shared_ptr<PlayerCharacterData> playerCharacterData;
};

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking

ENGINE_ENUM_NAMES(GameAssets::Scripts::Avatar::LanGame::Networking::EnableGmCommandType, ENABLE_GM_COMMAND_TYPE_VALUES);
#undef ENABLE_GM_COMMAND_TYPE_VALUES
