#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// A connection as the server numbers it; the same number on the client it stands for.
using ConnectionId = int64_t;
inline constexpr ConnectionId kNoConnection = -1;

// How a message travels. ENet maps each to a channel (see EnetTransport).
enum class Delivery : uint8_t {
  ReliableOrdered = 0,
  ReliableUnordered = 1,
  Sequenced = 2,  // unreliable; a packet older than the newest one received is dropped
};

enum class DisconnectReason : uint8_t {
  None = 0,
  DisconnectPeerCalled = 1,  // this side closed the connection
  RemoteConnectionClose = 2,
  Timeout = 3,
  ConnectionFailed = 4,
  ConnectionRejected = 5,  // the server was full
  MalformedData = 6,       // the peer kept sending messages that could not be read
  ServerStopped = 7,
  VersionMismatch = 8,  // the peers speak different protocol versions
  ReadyTimeout = 9,     // the client did not say it was ready in time
};
inline constexpr DisconnectReason kLastDisconnectReason = DisconnectReason::ReadyTimeout;

struct DisconnectInfo {
  DisconnectReason reason = DisconnectReason::None;
};

const char* DisconnectReasonName(DisconnectReason reason);

// Why a server turned this client away, as the client can show it.
enum class RefusalCode : uint8_t {
  None = 0,
  VersionMismatch = 1,
  ReadyTimeout = 2,
  ServerFull = 3,    // every slot is held by a ready client, or a ready client took this one's
  AddressLimit = 4,  // too many connections or connects from this client's address
};
inline constexpr RefusalCode kLastRefusalCode = RefusalCode::AddressLimit;
struct Refusal {
  RefusalCode code = RefusalCode::None;
  std::string text;
};

// Why a networked object went away on a peer.
enum class DestroyReason : uint8_t {
  RequestedToDestroy = 0,
  RemovedFromSubscribing = 1,
};

// Answer codes of acknowledged requests. Timeout is never sent: the requesting side reports it.
enum class AckResponseCode : uint8_t { Default = 0, Success = 1, Timeout = 2, Error = 3 };

}  // namespace Engine
