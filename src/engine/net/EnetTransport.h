#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/net/Transport.h"

struct _ENetHost;
struct _ENetPeer;

namespace Engine {

// The transport over ENet (reliable UDP). Channels: 0 carries both reliable deliveries, 1 carries
// sequenced packets (ENet drops an unreliable packet older than the newest on its channel).
// Reliable-unordered shares the ordered channel on purpose: ordering costs it nothing it was
// promised, and an object's updates then never overtake the message that spawned it.
class EnetTransport : public Transport {
 public:
  ~EnetTransport() override;

  // Listens on `bindAddress`:`port` (port 0 picks a free one; see BoundPort) for at most
  // `maxConnections` peers; a peer beyond the limit is refused with ConnectionRejected.
  static std::unique_ptr<EnetTransport> Listen(const std::string& bindAddress, uint16_t port, int32_t maxConnections,
                                               size_t maxMessageSize, std::string& error);
  // Starts connecting to a server; Connected or Disconnected(ConnectionFailed) follows in a poll.
  static std::unique_ptr<EnetTransport> Connect(const std::string& address, uint16_t port, size_t maxMessageSize,
                                                std::string& error);

  bool IsServerSide() const override { return serverSide_; }
  bool IsRunning() const override { return host_ != nullptr; }
  bool Send(int64_t peer, Delivery delivery, std::span<const uint8_t> bytes) override;
  void Disconnect(int64_t peer, DisconnectReason reason) override;
  void Poll(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload) override;
  std::string PeerAddress(int64_t peer) const override;
  void Flush() override;
  void Stop() override;

  uint16_t BoundPort() const;
  size_t ConnectedCount() const { return peers_.size(); }

  static constexpr uint8_t kChannelCount = 2;

 private:
  EnetTransport() = default;
  static bool EnsureLibrary(std::string& error);

  _ENetHost* host_ = nullptr;
  bool serverSide_ = false;
  int32_t maxConnections_ = 1;
  std::unordered_map<int64_t, _ENetPeer*> peers_;
  int64_t nextPeer_ = 1;
  _ENetPeer* serverPeer_ = nullptr;  // client side
  bool clientConnected_ = false;
};

}  // namespace Engine
