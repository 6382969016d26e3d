#pragma once

#include <cstdint>
#include <string_view>

namespace Engine::NetMessageIds {

// Ids 32 to 63 carry the engine's own traffic; a game registering one of them is a fault.
// (The game layer uses 99 to 116 and the multi-server layer 0 to 30 and from 64 on.)
inline constexpr uint16_t kFirstReserved = 32;
inline constexpr uint16_t kLastReserved = 63;

// The form of the engine's messages. Raise it whenever one of them changes form: peers of another
// protocol are refused with a reason rather than misread.
inline constexpr uint32_t kProtocolVersion = 3;

inline constexpr uint16_t kWelcome = 32;      // server -> client: connection id, online scene, protocol
inline constexpr uint16_t kClientReady = 33;  // client -> server: protocol, then extra data of the game
inline constexpr uint16_t kSpawn = 34;        // server -> client: object header and state
inline constexpr uint16_t kDestroy = 35;      // server -> client: object id, reason
inline constexpr uint16_t kOwnerChange = 36;  // server -> client: object id, owner
inline constexpr uint16_t kSyncField = 37;    // both ways: object, behaviour, element, value
inline constexpr uint16_t kSyncList = 38;     // server -> client: object, behaviour, element, operation
inline constexpr uint16_t kRemoteCall = 39;   // both ways: object, behaviour, call, arguments
inline constexpr uint16_t kObjectState = 40;  // server -> client: whole state again (a new owner)
inline constexpr uint16_t kRefused = 41;      // server -> client: refusal code, text; the server then closes
inline constexpr uint16_t kSceneChange = 42;  // server -> client: the new online scene; the client readies again
// Both ways: several messages in one transport packet, each as its packed length and its bytes.
// Its messages are taken one by one, each by its own rule; a pack never holds a pack.
inline constexpr uint16_t kPack = 43;

inline constexpr bool IsReserved(uint16_t id) { return id >= kFirstReserved && id <= kLastReserved; }

// Where a session stands, as the receiving side sees it. Server, per connection: Welcomed (the
// welcome went out), then Ready (its ready arrived). Client: Connected (waiting for the welcome),
// Welcomed, then Ready (its ready went out).
enum class SessionState : uint8_t { Connected = 0, Welcomed = 1, Ready = 2 };
const char* SessionStateName(SessionState state);

enum class Sender : uint8_t { Server, Client };

// One engine message in one direction: who may send it and the session states it is taken in.
// Anything else is malformed, and counts towards the sender's disconnect.
struct Rule {
  uint16_t id;
  std::string_view name;
  Sender sender;
  SessionState from;
  SessionState until;
};

inline constexpr Rule kRules[] = {
    {kWelcome, "Welcome", Sender::Server, SessionState::Connected, SessionState::Connected},
    {kClientReady, "ClientReady", Sender::Client, SessionState::Welcomed, SessionState::Welcomed},
    {kSpawn, "Spawn", Sender::Server, SessionState::Welcomed, SessionState::Ready},
    {kDestroy, "Destroy", Sender::Server, SessionState::Welcomed, SessionState::Ready},
    {kOwnerChange, "OwnerChange", Sender::Server, SessionState::Welcomed, SessionState::Ready},
    {kSyncField, "SyncField", Sender::Server, SessionState::Welcomed, SessionState::Ready},
    {kSyncField, "SyncField", Sender::Client, SessionState::Ready, SessionState::Ready},
    {kSyncList, "SyncList", Sender::Server, SessionState::Welcomed, SessionState::Ready},
    {kRemoteCall, "RemoteCall", Sender::Server, SessionState::Welcomed, SessionState::Ready},
    {kRemoteCall, "RemoteCall", Sender::Client, SessionState::Ready, SessionState::Ready},
    {kObjectState, "ObjectState", Sender::Server, SessionState::Welcomed, SessionState::Ready},
    {kRefused, "Refused", Sender::Server, SessionState::Connected, SessionState::Ready},
    {kSceneChange, "SceneChange", Sender::Server, SessionState::Welcomed, SessionState::Ready},
    {kPack, "Pack", Sender::Server, SessionState::Connected, SessionState::Ready},
    {kPack, "Pack", Sender::Client, SessionState::Connected, SessionState::Ready},
};

// The rule of an engine message from `sender`; null when that side never sends it.
inline constexpr const Rule* FindRule(uint16_t id, Sender sender) {
  for (const Rule& r : kRules)
    if (r.id == id && r.sender == sender) return &r;
  return nullptr;
}

}  // namespace Engine::NetMessageIds
