#include "engine/net/EnetTransport.h"

#include <enet/enet.h>

#include <algorithm>
#include <mutex>

namespace Engine {

namespace {
constexpr uint8_t kReliableChannel = 0;
constexpr uint8_t kSequencedChannel = 1;

// Our reasons travel in ENet's disconnect data, offset by one so 0 stays "no reason given".
enet_uint32 EncodeReason(DisconnectReason r) { return static_cast<enet_uint32>(r) + 1; }
DisconnectReason DecodeReason(enet_uint32 data, bool wasConnected) {
  if (data == 0 || data > static_cast<enet_uint32>(kLastDisconnectReason) + 1)
    return wasConnected ? DisconnectReason::Timeout : DisconnectReason::ConnectionFailed;
  const auto r = static_cast<DisconnectReason>(data - 1);
  // What the far side called "I closed it" is, seen from here, the remote closing.
  return r == DisconnectReason::DisconnectPeerCalled ? DisconnectReason::RemoteConnectionClose : r;
}

// ENet drops a packet over its host's limit inside the protocol, unseen by the layer above. The
// limit is set above the layer's own, so an oversized message still arrives and is counted as
// malformed there; only one past this margin is lost unseen (a reliable one then stalls its
// sender, whom ENet times out).
size_t ReceiveLimit(size_t maxMessageSize) {
  constexpr size_t kEnetCeiling = ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE;
  const size_t doubled = maxMessageSize > kEnetCeiling / 2 ? kEnetCeiling : maxMessageSize * 2;
  return std::max(doubled, std::min(maxMessageSize + 4096, kEnetCeiling));
}

// A peer being dropped gets a few seconds to answer the disconnect before its slot is freed
// anyway, so one that never answers cannot keep holding it.
constexpr enet_uint32 kDroppedPeerTimeoutMs = 3000;
// A server that does not answer a connect is given up on after this long (instead of up to half
// a minute), so the player soon hears that the host does not answer.
constexpr enet_uint32 kConnectTimeoutMs = 5000;

int64_t PeerNumber(ENetPeer* p) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(p->data)); }
}  // namespace

bool EnetTransport::EnsureLibrary(std::string& error) {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    ok = enet_initialize() == 0;
    if (ok) std::atexit(enet_deinitialize);
  });
  if (!ok) error = "ENet could not be initialised";
  return ok;
}

EnetTransport::~EnetTransport() { Stop(); }

std::unique_ptr<EnetTransport> EnetTransport::Listen(const std::string& bindAddress, uint16_t port,
                                                     int32_t maxConnections, size_t maxMessageSize,
                                                     std::string& error) {
  if (!EnsureLibrary(error)) return nullptr;
  if (maxConnections < 1) {
    error = "the connection limit must be at least 1";
    return nullptr;
  }
  ENetAddress address{};
  if (bindAddress.empty() || bindAddress == "0.0.0.0") {
    address.host = ENET_HOST_ANY;
  } else if (enet_address_set_host_ip(&address, bindAddress.c_str()) != 0) {
    error = "not an IPv4 address: " + bindAddress;
    return nullptr;
  }
  address.port = port;
  // One spare peer slot, so a peer over the limit can be told it was refused.
  ENetHost* host = enet_host_create(&address, static_cast<size_t>(maxConnections) + 1, kChannelCount, 0, 0);
  if (!host) {
    error = "cannot listen on " + bindAddress + ":" + std::to_string(port);
    return nullptr;
  }
  host->maximumPacketSize = ReceiveLimit(maxMessageSize);
  std::unique_ptr<EnetTransport> t(new EnetTransport());
  t->host_ = host;
  t->serverSide_ = true;
  t->maxConnections_ = maxConnections;
  return t;
}

std::unique_ptr<EnetTransport> EnetTransport::Connect(const std::string& address, uint16_t port, size_t maxMessageSize,
                                                      std::string& error) {
  if (!EnsureLibrary(error)) return nullptr;
  ENetAddress to{};
  if (enet_address_set_host(&to, address.c_str()) != 0) {
    error = "cannot resolve " + address;
    return nullptr;
  }
  to.port = port;
  ENetHost* host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  if (!host) {
    error = "cannot open a client socket";
    return nullptr;
  }
  host->maximumPacketSize = ReceiveLimit(maxMessageSize);
  ENetPeer* peer = enet_host_connect(host, &to, kChannelCount, 0);
  if (!peer) {
    enet_host_destroy(host);
    error = "cannot start connecting to " + address;
    return nullptr;
  }
  peer->data = nullptr;
  enet_peer_timeout(peer, 0, kConnectTimeoutMs, kConnectTimeoutMs);
  std::unique_ptr<EnetTransport> t(new EnetTransport());
  t->host_ = host;
  t->serverSide_ = false;
  t->serverPeer_ = peer;
  return t;
}

uint16_t EnetTransport::BoundPort() const {
  if (!host_) return 0;
  ENetAddress bound{};
  if (enet_socket_get_address(host_->socket, &bound) != 0) return 0;
  return bound.port;
}

bool EnetTransport::Send(int64_t peer, Delivery delivery, std::span<const uint8_t> bytes) {
  if (!host_) return false;
  ENetPeer* p = nullptr;
  if (serverSide_) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return false;
    p = it->second;
  } else {
    if (!clientConnected_) return false;
    p = serverPeer_;
  }
  const bool reliable = delivery != Delivery::Sequenced;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (!packet) return false;
  if (enet_peer_send(p, reliable ? kReliableChannel : kSequencedChannel, packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

void EnetTransport::Disconnect(int64_t peer, DisconnectReason reason) {
  if (!host_) return;
  if (serverSide_) {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    // Queued messages still go out first; the peer slot is freed when the far side answers.
    enet_peer_timeout(it->second, 0, kDroppedPeerTimeoutMs, kDroppedPeerTimeoutMs);
    enet_peer_disconnect_later(it->second, EncodeReason(reason));
    it->second->data = nullptr;
    peers_.erase(it);
  } else if (serverPeer_) {
    enet_peer_disconnect_later(serverPeer_, EncodeReason(reason));
    clientConnected_ = false;
  }
}

void EnetTransport::Poll(std::vector<TransportEvent>& events, std::vector<uint8_t>& payload) {
  if (!host_) return;
  ENetEvent ev;
  while (host_ && enet_host_service(host_, &ev, 0) > 0) {
    switch (ev.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        if (serverSide_) {
          if (static_cast<int32_t>(peers_.size()) >= maxConnections_) {
            ev.peer->data = nullptr;
            enet_peer_timeout(ev.peer, 0, kDroppedPeerTimeoutMs, kDroppedPeerTimeoutMs);
            enet_peer_disconnect_later(ev.peer, EncodeReason(DisconnectReason::ConnectionRejected));
            break;
          }
          const int64_t n = nextPeer_++;
          ev.peer->data = reinterpret_cast<void*>(static_cast<intptr_t>(n));
          peers_[n] = ev.peer;
          events.push_back(
              {TransportEvent::Type::Connected, n, Delivery::ReliableOrdered, DisconnectReason::None, 0, 0});
        } else {
          enet_peer_timeout(ev.peer, 0, 0, 0);  // connected: the usual patience for a slow link again
          clientConnected_ = true;
          events.push_back(
              {TransportEvent::Type::Connected, 0, Delivery::ReliableOrdered, DisconnectReason::None, 0, 0});
        }
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        if (serverSide_) {
          const int64_t n = PeerNumber(ev.peer);
          ev.peer->data = nullptr;
          if (n != 0 && peers_.erase(n) > 0)
            events.push_back(
                {TransportEvent::Type::Disconnected, n, Delivery::ReliableOrdered, DecodeReason(ev.data, true), 0, 0});
        } else {
          const bool was = clientConnected_;
          clientConnected_ = false;
          serverPeer_ = nullptr;
          events.push_back(
              {TransportEvent::Type::Disconnected, 0, Delivery::ReliableOrdered, DecodeReason(ev.data, was), 0, 0});
        }
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        const int64_t n = serverSide_ ? PeerNumber(ev.peer) : 0;
        const bool known = serverSide_ ? (n != 0 && peers_.count(n) > 0) : clientConnected_;
        if (known) {
          TransportEvent out;
          out.type = TransportEvent::Type::Data;
          out.peer = n;
          out.delivery = ev.channelID == kSequencedChannel ? Delivery::Sequenced : Delivery::ReliableOrdered;
          out.offset = static_cast<uint32_t>(payload.size());
          out.size = static_cast<uint32_t>(ev.packet->dataLength);
          payload.insert(payload.end(), ev.packet->data, ev.packet->data + ev.packet->dataLength);
          events.push_back(out);
        }
        enet_packet_destroy(ev.packet);
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
}

std::string EnetTransport::PeerAddress(int64_t peer) const {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return {};
  char text[64] = {};
  if (enet_address_get_host_ip(&it->second->address, text, sizeof text) != 0) return {};
  return text;
}

void EnetTransport::Flush() {
  if (host_) enet_host_flush(host_);
}

void EnetTransport::Stop() {
  if (!host_) return;
  const enet_uint32 code =
      EncodeReason(serverSide_ ? DisconnectReason::ServerStopped : DisconnectReason::DisconnectPeerCalled);
  if (serverSide_) {
    for (auto& [n, p] : peers_) enet_peer_disconnect_now(p, code);
  } else if (serverPeer_) {
    enet_peer_disconnect_now(serverPeer_, code);
  }
  peers_.clear();
  serverPeer_ = nullptr;
  clientConnected_ = false;
  enet_host_destroy(host_);
  host_ = nullptr;
}

}  // namespace Engine
