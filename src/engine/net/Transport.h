#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/net/NetTypes.h"

namespace Engine {

// What a transport reports when polled. Message bytes live in the payload buffer handed to Poll,
// at [offset, offset + size), so a poll of many messages allocates nothing per message.
struct TransportEvent {
  enum class Type : uint8_t { Connected, Disconnected, Data };
  Type type = Type::Data;
  int64_t peer = 0;  // the transport's own number for the peer (the server is 0 on a client)
  Delivery delivery = Delivery::ReliableOrdered;
  DisconnectReason reason = DisconnectReason::None;
  uint32_t offset = 0;
  uint32_t size = 0;
};

// Carries messages between this process and its peers. A transport is either a server end
// (many peers) or a client end (one peer, the server). Everything is polled on the main loop.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual bool IsServerSide() const = 0;
  virtual bool IsRunning() const = 0;
  // Whether what it carries is encrypted and the server's identity checked (TLS): credentials
  // and tokens are sent on nothing else.
  virtual bool IsSecure() const { return false; }
  // Queues one message; false when the peer is not connected.
  virtual bool Send(int64_t peer, Delivery delivery, std::span<const uint8_t> bytes) = 0;
  // Closes one connection; the peer hears `reason`. No Disconnected event follows on this side.
  virtual void Disconnect(int64_t peer, DisconnectReason reason) = 0;
  // Appends every event that arrived since the last poll.
  virtual void Poll(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload) = 0;
  // Server end: the address a peer connects from (its IP address over sockets), which the
  // server's per-address limits go by; empty when the transport cannot tell.
  virtual std::string PeerAddress(int64_t /*peer*/) const { return {}; }
  // Pushes queued messages out now.
  virtual void Flush() {}
  // Whether a sent message reaches the other end's next poll at once (in memory): the network
  // manager then sends each message as it comes, since packing a frame's messages together would
  // only hold them back. Over sockets it packs them.
  virtual bool DeliversAtOnce() const { return false; }
  // Closes every connection (peers hear ServerStopped or DisconnectPeerCalled) and stops.
  virtual void Stop() = 0;
};

}  // namespace Engine
