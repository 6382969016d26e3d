#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/net/Transport.h"

namespace Engine {

// Two transport ends joined in memory, no sockets: the offline host and a host's own client.
// Messages sent by one end are seen by the other end's next poll, in the order sent.
class LoopbackTransport : public Transport {
 public:
  struct Link;
  // A connected pair: first the server end (its one peer is number 1), then the client end. The
  // server end reports `peerAddress` as its peer's address.
  static std::pair<std::unique_ptr<LoopbackTransport>, std::unique_ptr<LoopbackTransport>> CreatePair(
      std::string peerAddress = {});
  ~LoopbackTransport() override;

  static constexpr int64_t kClientPeer = 1;

  bool IsServerSide() const override { return serverSide_; }
  bool IsRunning() const override;
  bool Send(int64_t peer, Delivery delivery, std::span<const uint8_t> bytes) override;
  void Disconnect(int64_t peer, DisconnectReason reason) override;
  void Poll(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload) override;
  std::string PeerAddress(int64_t peer) const override;
  void Stop() override;
  bool DeliversAtOnce() const override { return true; }

  LoopbackTransport(std::shared_ptr<Link> link, bool serverSide);

 private:
  std::shared_ptr<Link> link_;
  bool serverSide_;
};

}  // namespace Engine
