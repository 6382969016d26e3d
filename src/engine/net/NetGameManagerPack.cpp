// Packs: the messages due to one peer in one frame, on one delivery, written into one transport
// packet up to `packBytes`, and read back one by one in the order they were sent. A transport
// that delivers in memory at once gets every message as it comes.
#include <string>

#include "engine/net/DecodeError.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetMessageIds.h"

namespace Engine {

namespace {
// A pack's messages are at least one byte each; this many is far past any real frame's.
constexpr size_t kMaxPackFrames = 16384;
constexpr size_t kLengthBytes = 5;  // the most a packed length of a message takes
}  // namespace

void NetGameManager::Enqueue(Outbox& box, Transport& transport, int64_t peer, Delivery delivery,
                             std::span<const uint8_t> frame) {
  if (transport.DeliversAtOnce()) {
    transport.Send(peer, delivery, frame);
    return;
  }
  // Another delivery, or no room left: what is queued goes first, so every message keeps its place.
  if (box.frames > 0 && (box.delivery != delivery || box.pack.Length() + kLengthBytes + frame.size() > packBytes))
    FlushOutbox(box, transport, peer);
  if (box.frames == 0) {
    if (1 + kLengthBytes + frame.size() > packBytes) {
      transport.Send(peer, delivery, frame);
      return;
    }
    box.pack.Reset();
    box.pack.WritePackedUInt(NetMessageIds::kPack);
    box.delivery = delivery;
  }
  box.pack.WritePackedUInt(frame.size());
  if (box.frames == 0) {
    box.firstAt = box.pack.Length();
    box.firstSize = frame.size();
  }
  box.pack.WriteBytes(frame);
  ++box.frames;
}

void NetGameManager::FlushOutbox(Outbox& box, Transport& transport, int64_t peer) {
  if (box.frames == 0) return;
  const std::span<const uint8_t> all = box.pack.Bytes();
  // One message goes as it is: a pack of one would only cost its header.
  transport.Send(peer, box.delivery, box.frames == 1 ? all.subspan(box.firstAt, box.firstSize) : all);
  box.frames = 0;
  box.pack.Reset();
}

void NetGameManager::FlushConnection(ConnectionId connection) {
  auto it = connections_.find(connection);
  if (it != connections_.end()) FlushOutbox(it->second.outbox, *it->second.transport, it->second.peer);
}

void NetGameManager::FlushOutboxes() {
  for (auto& [id, c] : connections_) FlushOutbox(c.outbox, *c.transport, c.peer);
  if (clientTransport_) FlushOutbox(clientOutbox_, *clientTransport_, 0);
}

bool NetGameManager::SendFrameNow(ConnectionId to, const NetWriter& frame) {
  auto it = connections_.find(to);
  if (it == connections_.end() || !FitsMessageSize(frame)) return false;
  FlushOutbox(it->second.outbox, *it->second.transport, it->second.peer);
  return it->second.transport->Send(it->second.peer, Delivery::ReliableOrdered, frame.Bytes());
}

void NetGameManager::DispatchPack(bool serverSide, ConnectionId from, Delivery delivery, NetReader& reader) {
  if (inPack_) throw DecodeError("a pack inside a pack");
  // The whole pack is read first: a cut or padded one is dropped whole, none of it taken.
  std::vector<std::span<const uint8_t>> frames;
  frames.swap(packFrames_);
  frames.clear();
  while (!reader.AtEnd()) {
    const uint64_t size = reader.ReadPackedULong();
    if (size == 0) throw DecodeError("an empty message in a pack");
    if (size > reader.Remaining()) throw DecodeError("a pack's message runs past its end");
    if (frames.size() >= kMaxPackFrames) throw DecodeError("a pack of too many messages");
    frames.push_back(reader.ReadBytes(static_cast<size_t>(size)));
  }
  if (frames.size() < 2) throw DecodeError("a pack of fewer than two messages");
  inPack_ = true;
  for (std::span<const uint8_t> frame : frames) {
    Dispatch(serverSide, from, delivery, frame);
    // A message may have ended the session: the rest of the pack is not for anyone any more.
    if (serverSide ? connections_.count(from) == 0 : !clientRunning_) break;
  }
  inPack_ = false;
  packFrames_.swap(frames);
}

}  // namespace Engine
