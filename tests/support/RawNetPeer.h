#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/EnetTransport.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetMessageIds.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Engine::TestSupport {

// One end of a connection that a test drives message by message: it sends exactly what it is
// told and keeps what arrives, so it can play a peer no real manager would be (another protocol,
// one that never says it is ready, one that sends out of turn).
class RawNetPeer {
 public:
  struct Message {
    uint16_t id = 0;
    std::vector<uint8_t> payload;
    Delivery delivery = Delivery::ReliableOrdered;  // of the packet it came in
  };

  explicit RawNetPeer(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}

  void Poll() {
    std::vector<TransportEvent> events;
    std::vector<uint8_t> bytes;
    transport_->Poll(events, bytes);
    for (const TransportEvent& ev : events) {
      switch (ev.type) {
        case TransportEvent::Type::Connected:
          connected = true;
          peer = ev.peer;
          break;
        case TransportEvent::Type::Disconnected:
          connected = false;
          disconnected = true;
          reason = ev.reason;
          break;
        case TransportEvent::Type::Data: {
          const auto packet = std::span<const uint8_t>(bytes).subspan(ev.offset, ev.size);
          NetReader r(packet);
          packetSizes.push_back(packet.size());
          if (r.ReadPackedUInt() == NetMessageIds::kPack) {
            ++packs;
            while (!r.AtEnd()) Keep(r.ReadBytes(r.ReadPackedUInt()), ev.delivery);
          } else {
            Keep(packet, ev.delivery);
          }
          break;
        }
      }
    }
  }

  // One message as it arrived, alone or in a pack.
  void Keep(std::span<const uint8_t> frame, Delivery delivery) {
    NetReader r(frame);
    Message m;
    m.delivery = delivery;
    m.id = static_cast<uint16_t>(r.ReadPackedUInt());
    const auto rest = r.RemainingBytes();
    m.payload.assign(rest.begin(), rest.end());
    messages.push_back(std::move(m));
  }

  // Sends one message: the packed id, then what `write` writes.
  bool Send(uint16_t id, const std::function<void(NetWriter&)>& write = {}) {
    NetWriter w;
    w.WritePackedUInt(id);
    if (write) write(w);
    return transport_->Send(peer, Delivery::ReliableOrdered, w.Bytes());
  }

  const Message* Find(uint16_t id) const {
    for (const Message& m : messages)
      if (m.id == id) return &m;
    return nullptr;
  }

  Transport& GetTransport() { return *transport_; }

  bool connected = false;
  bool disconnected = false;
  DisconnectReason reason = DisconnectReason::None;
  int64_t peer = 0;  // the far end as this transport numbers it
  std::vector<Message> messages;
  size_t packs = 0;  // packets that held several messages
  std::vector<size_t> packetSizes;

 private:
  std::unique_ptr<Transport> transport_;
};

// A raw client served by `server` over an in-process pair (the server must be running); the
// server sees it come from `address`.
inline std::unique_ptr<RawNetPeer> RawClientOverLoopback(NetGameManager& server, std::string address = {}) {
  auto [serverEnd, clientEnd] = LoopbackTransport::CreatePair(std::move(address));
  if (!server.AddServerTransport(std::move(serverEnd))) return nullptr;
  return std::make_unique<RawNetPeer>(std::move(clientEnd));
}

// A raw client of a server listening on 127.0.0.1:`port`.
inline std::unique_ptr<RawNetPeer> RawClientOverEnet(uint16_t port, size_t maxMessageSize = 4u << 20) {
  std::string error;
  auto transport = EnetTransport::Connect("127.0.0.1", port, maxMessageSize, error);
  if (!transport) return nullptr;
  return std::make_unique<RawNetPeer>(std::move(transport));
}

// A real client joined to a real server over an in-process pair.
inline bool JoinOverLoopback(NetGameManager& server, NetGameManager& client) {
  auto [serverEnd, clientEnd] = LoopbackTransport::CreatePair();
  return server.AddServerTransport(std::move(serverEnd)) && client.StartClient(std::move(clientEnd));
}

}  // namespace Engine::TestSupport
