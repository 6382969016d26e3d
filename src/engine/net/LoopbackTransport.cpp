#include "engine/net/LoopbackTransport.h"

#include <span>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// One direction of the link: what was sent and not yet polled, in order. The events and their
// bytes sit in two buffers that a poll empties but keeps, so a steady stream of messages makes no
// allocation of its own.
struct LoopbackQueue {
  // A buffer that grew past this while a burst went through is let go once it is empty again.
  static constexpr size_t kKeptBytes = size_t{1} << 20;
  std::vector<TransportEvent> events;  // offsets into `bytes`; the peer is filled in by the poll
  std::vector<uint8_t> bytes;

  void Push(TransportEvent::Type type, Delivery delivery, DisconnectReason reason, std::span<const uint8_t> data) {
    events.push_back(
        {type, 0, delivery, reason, static_cast<uint32_t>(bytes.size()), static_cast<uint32_t>(data.size())});
    bytes.insert(bytes.end(), data.begin(), data.end());
  }
  void Clear() {
    events.clear();
    bytes.clear();
    if (bytes.capacity() > kKeptBytes) bytes.shrink_to_fit();
  }
};

}  // namespace

struct LoopbackTransport::Link {
  LoopbackQueue toServer;
  LoopbackQueue toClient;
  std::string peerAddress;
  bool open = true;
};

std::pair<std::unique_ptr<LoopbackTransport>, std::unique_ptr<LoopbackTransport>> LoopbackTransport::CreatePair(
    std::string peerAddress) {
  auto link = std::make_shared<Link>();
  link->peerAddress = std::move(peerAddress);
  link->toServer.Push(TransportEvent::Type::Connected, Delivery::ReliableOrdered, DisconnectReason::None, {});
  link->toClient.Push(TransportEvent::Type::Connected, Delivery::ReliableOrdered, DisconnectReason::None, {});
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
  queue.Push(TransportEvent::Type::Data, delivery, DisconnectReason::None, bytes);
  return true;
}

void LoopbackTransport::Disconnect(int64_t /*peer*/, DisconnectReason reason) {
  if (!IsRunning()) return;
  auto& other = serverSide_ ? link_->toClient : link_->toServer;
  other.Push(TransportEvent::Type::Disconnected, Delivery::ReliableOrdered, reason, {});
  link_->open = false;
  (serverSide_ ? link_->toServer : link_->toClient).Clear();
}

void LoopbackTransport::Poll(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload) {
  if (!link_) return;
  auto& queue = serverSide_ ? link_->toServer : link_->toClient;
  const auto base = static_cast<uint32_t>(payload.size());
  payload.insert(payload.end(), queue.bytes.begin(), queue.bytes.end());
  for (TransportEvent ev : queue.events) {
    ev.peer = serverSide_ ? kClientPeer : 0;
    ev.offset += base;
    events.push_back(ev);
  }
  queue.Clear();
}

std::string LoopbackTransport::PeerAddress(int64_t peer) const {
  return link_ && serverSide_ && peer == kClientPeer ? link_->peerAddress : std::string();
}

void LoopbackTransport::Stop() {
  Disconnect(kClientPeer, serverSide_ ? DisconnectReason::ServerStopped : DisconnectReason::RemoteConnectionClose);
}

}  // namespace Engine
