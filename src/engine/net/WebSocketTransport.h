#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/TlsEndpoint.h"
#include "engine/net/TlsPeerTable.h"
#include "engine/net/Transport.h"

namespace Engine {

struct TlsSettings;

// The transport over WebSockets (RFC 6455) on TLS on TCP (wss): each message travels as one
// binary WebSocket message. The TLS side is TlsTransport's: the same settings, contexts and
// certificate checks (TlsSetup), so a client end refuses a server whose certificate does not chain
// to its authorities, is outside its dates or does not name the host. After TLS the client asks
// for the upgrade (WebSocketHandshake) and the server answers; then frames flow
// (WebSocketFrameReader): a client's are masked, fragments are joined, a ping is answered by a
// pong, and a disconnect's reason travels as the close frame's code. A malformed frame or
// handshake, or a message over the cap, closes that peer with a log line; the other peers stay.
//
// Every delivery is carried reliably and in order, on the one stream: the unreliable and
// sequenced ones are sent that way too. Sockets are non-blocking and served in Poll and Flush on
// the caller's thread; nothing else runs and nothing waits.
class WebSocketTransport : public Transport {
 public:
  ~WebSocketTransport() override;

  // Listens on `bindAddress`:`port` (port 0 picks a free one; see BoundPort) for at most
  // `maxConnections` peers; one past the limit is closed with ConnectionRejected's code.
  static std::unique_ptr<WebSocketTransport> Listen(const TlsSettings& settings, const std::string& bindAddress,
                                                    uint16_t port, int32_t maxConnections, size_t maxMessageSize,
                                                    std::string& error);
  // Starts connecting; Connected, or Disconnected(ConnectionFailed), follows in a poll.
  static std::unique_ptr<WebSocketTransport> Connect(const TlsSettings& settings, const std::string& address,
                                                     uint16_t port, size_t maxMessageSize, std::string& error);

  bool IsSecure() const override { return true; }
  bool IsServerSide() const override { return endpoint_.IsServerSide(); }
  bool IsRunning() const override { return endpoint_.IsRunning(); }
  bool Send(int64_t peer, Delivery delivery, std::span<const uint8_t> bytes) override;
  void Disconnect(int64_t peer, DisconnectReason reason) override;
  void Poll(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload) override;
  std::string PeerAddress(int64_t peer) const override;
  void Flush() override;
  void Stop() override;

  uint16_t BoundPort() const;
  size_t ConnectedCount() const;

  // A peer that has not finished its TLS handshake and upgrade by then is closed.
  static constexpr std::chrono::seconds kHandshakeTime{10};
  // Bytes a peer may have waiting to go out; a Send past them fails.
  static constexpr size_t kMaxQueuedBytes = 32u << 20;

  struct Peer;

 private:
  WebSocketTransport();
  void Accept();
  void Serve(int64_t number, Peer& peer, std::vector<TransportEvent>& events, std::vector<uint8_t>& payload);
  bool TlsHandshake(int64_t number, Peer& peer, std::vector<TransportEvent>& events);
  bool Receive(int64_t number, Peer& peer, std::vector<TransportEvent>& events, std::vector<uint8_t>& payload);
  bool Upgrade(int64_t number, Peer& peer, std::vector<TransportEvent>& events);
  bool TakeFrames(int64_t number, Peer& peer, std::vector<TransportEvent>& events, std::vector<uint8_t>& payload);
  void Queue(Peer& peer, uint8_t opcode, std::span<const uint8_t> body) const;
  void Drop(int64_t number, Peer& peer, DisconnectReason told, DisconnectReason heard,
            std::vector<TransportEvent>* events);

  TlsEndpoint endpoint_;
  uint16_t port_ = 0;  // client: the server's port, named in the upgrade request
  TlsPeerTable<Peer> peers_;
};

}  // namespace Engine
