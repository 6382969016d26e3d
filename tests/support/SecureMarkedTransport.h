#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Transport.h"

namespace TestSupport {

// A transport end that reports itself secure and passes everything to the end it wraps: where a
// test needs the client to take its connection for an encrypted one without a TLS stack.
class SecureMarkedTransport : public Engine::Transport {
 public:
  explicit SecureMarkedTransport(std::unique_ptr<Engine::Transport> inner) : inner_(std::move(inner)) {}

  bool IsSecure() const override { return true; }
  bool IsServerSide() const override { return inner_->IsServerSide(); }
  bool IsRunning() const override { return inner_->IsRunning(); }
  bool Send(int64_t peer, Engine::Delivery delivery, std::span<const uint8_t> bytes) override {
    return inner_->Send(peer, delivery, bytes);
  }
  void Disconnect(int64_t peer, Engine::DisconnectReason reason) override { inner_->Disconnect(peer, reason); }
  void Poll(std::vector<Engine::TransportEvent>& events, std::vector<uint8_t>& payload) override {
    inner_->Poll(events, payload);
  }
  std::string PeerAddress(int64_t peer) const override { return inner_->PeerAddress(peer); }
  void Flush() override { inner_->Flush(); }
  void Stop() override { inner_->Stop(); }

 private:
  std::unique_ptr<Engine::Transport> inner_;
};

}  // namespace TestSupport
