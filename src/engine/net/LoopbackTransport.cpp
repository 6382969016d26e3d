#include "engine/net/LoopbackTransport.h"

#include <deque>
#include <utility>

namespace Engine {

struct LoopbackTransport::Link {
  struct Item {
    TransportEvent::Type type;
    Delivery delivery;
    DisconnectReason reason;
    std::vector<uint8_t> bytes;
  };
  std::deque<Item> toServer;
  std::deque<Item> toClient;
  std::string peerAddress;
  bool open = true;
};

std::pair<std::unique_ptr<LoopbackTransport>, std::unique_ptr<LoopbackTransport>> LoopbackTransport::CreatePair(
    std::string peerAddress) {
  auto link = std::make_shared<Link>();
  link->peerAddress = std::move(peerAddress);
  link->toServer.push_back({TransportEvent::Type::Connected, Delivery::ReliableOrdered, DisconnectReason::None, {}});
  link->toClient.push_back({TransportEvent::Type::Connected, Delivery::ReliableOrdered, DisconnectReason::None, {}});
  return {std::make_unique<LoopbackTransport>(link, true), std::make_unique<LoopbackTransport>(link, false)};
}

LoopbackTransport::LoopbackTransport(std::shared_ptr<Link> link, bool serverSide)
    : link_(std::move(link)), serverSide_(serverSide) {}

LoopbackTransport::~LoopbackTransport() { Stop(); }

bool LoopbackTransport::IsRunning() const { return link_ && link_->open; }

bool LoopbackTransport::Send(int64_t peer, Delivery delivery, std::span<const uint8_t> bytes) {
  if (!IsRunning()) return false;
  if (serverSide_ && peer != kClientPeer) return false;
  auto& queue = serverSide_ ? link_->toClient : link_->toServer;
  queue.push_back({TransportEvent::Type::Data, delivery, DisconnectReason::None, {bytes.begin(), bytes.end()}});
  return true;
}

void LoopbackTransport::Disconnect(int64_t /*peer*/, DisconnectReason reason) {
  if (!IsRunning()) return;
  auto& other = serverSide_ ? link_->toClient : link_->toServer;
  other.push_back({TransportEvent::Type::Disconnected, Delivery::ReliableOrdered, reason, {}});
  link_->open = false;
  (serverSide_ ? link_->toServer : link_->toClient).clear();
}

void LoopbackTransport::Poll(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload) {
  if (!link_) return;
  auto& queue = serverSide_ ? link_->toServer : link_->toClient;
  while (!queue.empty()) {
    Link::Item item = std::move(queue.front());
    queue.pop_front();
    TransportEvent ev;
    ev.type = item.type;
    ev.peer = serverSide_ ? kClientPeer : 0;
    ev.delivery = item.delivery;
    ev.reason = item.reason;
    ev.offset = static_cast<uint32_t>(payload.size());
    ev.size = static_cast<uint32_t>(item.bytes.size());
    payload.insert(payload.end(), item.bytes.begin(), item.bytes.end());
    events.push_back(ev);
  }
}

std::string LoopbackTransport::PeerAddress(int64_t peer) const {
  return link_ && serverSide_ && peer == kClientPeer ? link_->peerAddress : std::string();
}

void LoopbackTransport::Stop() {
  Disconnect(kClientPeer, serverSide_ ? DisconnectReason::ServerStopped : DisconnectReason::RemoteConnectionClose);
}

}  // namespace Engine
