#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/TlsEndpoint.h"
#include "engine/net/TlsPeerTable.h"
#include "engine/net/Transport.h"

namespace Engine {

struct TlsSettings;

// The transport over TLS on TCP (OpenSSL): for the connections that carry credentials. Every
// delivery travels on the one stream as a length-prefixed frame (StreamFrameReader); a frame over
// the message cap, or bytes that are no frame, drop the peer with a log line. Sockets are
// non-blocking and served in Poll and Flush on the caller's thread; nothing else runs.
//
// A client end refuses a server whose certificate does not chain to the given authorities, is
// outside its validity dates or does not name the host (a DNS name, or an IP address when the
// host is one); the refusal is a Disconnected(ConnectionFailed) event and a log line.
class TlsTransport : public Transport {
 public:
  ~TlsTransport() override;

  // Listens on `bindAddress`:`port` (port 0 picks a free one; see BoundPort) for at most
  // `maxConnections` peers; one past the limit is told ConnectionRejected and closed.
  static std::unique_ptr<TlsTransport> Listen(const TlsSettings& settings, const std::string& bindAddress,
                                              uint16_t port, int32_t maxConnections, size_t maxMessageSize,
                                              std::string& error);
  // Starts connecting; Connected, or Disconnected(ConnectionFailed), follows in a poll.
  static std::unique_ptr<TlsTransport> Connect(const TlsSettings& settings, const std::string& address, uint16_t port,
                                               size_t maxMessageSize, std::string& error);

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

  // A peer that has not finished its handshake by then is closed.
  static constexpr std::chrono::seconds kHandshakeTime{10};
  // Bytes a peer may have waiting to go out; a Send past them fails.
  static constexpr size_t kMaxQueuedBytes = 32u << 20;

  struct Peer;

 private:
  TlsTransport();
  void Accept();
  void Serve(int64_t number, Peer& peer, std::vector<TransportEvent>& events, std::vector<uint8_t>& payload);
  bool Handshake(int64_t number, Peer& peer, std::vector<TransportEvent>& events);
  bool Receive(int64_t number, Peer& peer, std::vector<TransportEvent>& events, std::vector<uint8_t>& payload);
  void Drop(int64_t number, Peer& peer, DisconnectReason told, DisconnectReason heard,
            std::vector<TransportEvent>* events);

  TlsEndpoint endpoint_;
  TlsPeerTable<Peer> peers_;
};

}  // namespace Engine
