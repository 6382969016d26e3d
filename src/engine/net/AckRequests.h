#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/net/NetReader.h"
#include "engine/net/NetTypes.h"
#include "engine/net/NetWriter.h"

namespace Engine {

// The head of every acknowledged message: the request's id and, in answers, the response code.
struct AckHeader {
  uint32_t ackId = 0;
  AckResponseCode responseCode = AckResponseCode::Default;

  void Serialize(NetWriter& w) const {
    w.WriteUInt32(ackId);
    w.WriteByte(static_cast<uint8_t>(responseCode));
  }
  void Deserialize(NetReader& r) {
    ackId = r.ReadUInt32();
    responseCode = static_cast<AckResponseCode>(r.ReadByte());
  }
};

// Requests waiting for an answer: ids from a counter, the callback kept under its id, and a
// time-out in real time. The answer's reader is positioned after the header; a time-out calls
// the callback with Timeout and no reader.
class AckRequests {
 public:
  using Callback = std::function<void(AckResponseCode code, NetReader* message)>;
  static constexpr double kDefaultTimeoutSeconds = 30.0;

  // Remembers `callback` for an answer from `peer` (kNoConnection: the server) and returns the id.
  uint32_t Add(Callback callback, ConnectionId peer, double now);
  // Hands an answer to its callback once. False (nothing called) for an id that is not waiting,
  // or when the answer came from another peer than the request went to.
  bool Resolve(uint32_t ackId, AckResponseCode code, NetReader* message, ConnectionId from);
  // Calls Timeout on every request older than the time-out.
  void Update(double now);
  // Ends every waiting request with Timeout (the connection is gone).
  void FailAll();
  // Forgets the requests made to one peer, answering each with Timeout.
  void FailPeer(ConnectionId peer);

  size_t PendingCount() const { return pending_.size(); }
  double timeoutSeconds = kDefaultTimeoutSeconds;

 private:
  static void TimedOut(const Callback& cb);
  struct Pending {
    Callback callback;
    ConnectionId peer;
    double sentAt;
  };
  std::unordered_map<uint32_t, Pending> pending_;
  uint32_t nextId_ = 1;
};

}  // namespace Engine
