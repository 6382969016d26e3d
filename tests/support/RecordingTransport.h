#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/NetGameManager.h"
#include "engine/net/NetMessageIds.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/Transport.h"

namespace TestSupport {

// A transport end that passes everything through and keeps a note of each message it sends: its
// delivery, size and id, and for a remote call the object, behaviour and call number. The
// messages of a pack are noted one by one, with the packet they went in.
class RecordingTransport : public Engine::Transport {
 public:
  struct Sent {
    Engine::Delivery delivery = Engine::Delivery::ReliableOrdered;
    size_t bytes = 0;
    uint16_t messageId = 0;
    uint32_t objectId = 0;
    uint32_t behaviourIndex = 0;
    uint32_t callIndex = 0;
    size_t packet = 0;  // which transport packet carried it (counted from 0)
    size_t packetBytes = 0;
  };

  explicit RecordingTransport(std::unique_ptr<Engine::Transport> inner) : inner_(std::move(inner)) {}

  std::vector<Sent> sent;
  size_t packets = 0;

  bool IsServerSide() const override { return inner_->IsServerSide(); }
  bool IsRunning() const override { return inner_->IsRunning(); }
  bool Send(int64_t peer, Engine::Delivery delivery, std::span<const uint8_t> bytes) override {
    Engine::NetReader r(bytes);
    if (r.ReadPackedUInt() == Engine::NetMessageIds::kPack) {
      while (!r.AtEnd()) Note(delivery, r.ReadBytes(r.ReadPackedUInt()), bytes.size());
    } else {
      Note(delivery, bytes, bytes.size());
    }
    ++packets;
    return inner_->Send(peer, delivery, bytes);
  }
  void Disconnect(int64_t peer, Engine::DisconnectReason reason) override { inner_->Disconnect(peer, reason); }
  void Poll(std::vector<Engine::TransportEvent>& events, std::vector<uint8_t>& payload) override {
    inner_->Poll(events, payload);
  }
  void Flush() override { inner_->Flush(); }
  bool DeliversAtOnce() const override { return inner_->DeliversAtOnce(); }
  void Stop() override { inner_->Stop(); }

  void Note(Engine::Delivery delivery, std::span<const uint8_t> frame, size_t packetBytes) {
    Sent note;
    note.delivery = delivery;
    note.bytes = frame.size();
    note.packet = packets;
    note.packetBytes = packetBytes;
    Engine::NetReader r(frame);
    note.messageId = static_cast<uint16_t>(r.ReadPackedUInt());
    if (note.messageId == Engine::NetMessageIds::kRemoteCall) {
      note.objectId = r.ReadPackedUInt();
      note.behaviourIndex = r.ReadPackedUInt();
      note.callIndex = r.ReadPackedUInt();
    }
    sent.push_back(note);
  }

  // The name of a sent remote call, looked up on the object as `manager` has it ("" if unknown).
  static std::string CallName(const Engine::NetGameManager& manager, const Sent& note) {
    Engine::NetworkIdentity* identity = manager.FindSpawned(note.objectId);
    if (!identity || note.behaviourIndex >= identity->Behaviours().size()) return "";
    const Engine::NetworkBehaviour* b = identity->Behaviours()[note.behaviourIndex].Get();
    const Engine::RemoteCalls::Entry* entry = b ? b->Calls().At(note.callIndex) : nullptr;
    return entry ? entry->name : "";
  }

  using CallSet = std::set<std::pair<std::string, Engine::Delivery>>;
  // The remote calls this end sent, by name and delivery (names as `manager` knows the objects).
  CallSet CallsSent(const Engine::NetGameManager& manager) const {
    CallSet calls;
    for (const Sent& note : sent)
      if (note.messageId == Engine::NetMessageIds::kRemoteCall) calls.emplace(CallName(manager, note), note.delivery);
    return calls;
  }

 private:
  std::unique_ptr<Engine::Transport> inner_;
};

}  // namespace TestSupport
