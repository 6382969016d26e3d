#pragma once

#include <cstdint>

namespace Engine::NetMessageIds {

// Ids 32 to 63 carry the engine's own traffic; a game registering one of them is a fault.
// (The game layer uses 99 to 116 and the multi-server layer 0 to 30.)
inline constexpr uint16_t kFirstReserved = 32;
inline constexpr uint16_t kLastReserved = 63;

inline constexpr uint16_t kWelcome = 32;      // server -> client: connection id, online scene
inline constexpr uint16_t kClientReady = 33;  // client -> server: extra data of the game
inline constexpr uint16_t kSpawn = 34;        // server -> client: object header and state
inline constexpr uint16_t kDestroy = 35;      // server -> client: object id, reason
inline constexpr uint16_t kOwnerChange = 36;  // server -> client: object id, owner
inline constexpr uint16_t kSyncField = 37;    // both ways: object, behaviour, element, value
inline constexpr uint16_t kSyncList = 38;     // server -> client: object, behaviour, element, operation
inline constexpr uint16_t kRemoteCall = 39;   // both ways: object, behaviour, call, arguments
inline constexpr uint16_t kObjectState = 40;  // server -> client: whole state again (a new owner)

inline constexpr bool IsReserved(uint16_t id) { return id >= kFirstReserved && id <= kLastReserved; }

}  // namespace Engine::NetMessageIds
