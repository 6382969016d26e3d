#pragma once

#include <cstdint>

#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetTypes.h"
#include "engine/net/NetWriter.h"

namespace Engine {

class NetworkBehaviour;

// Who receives a synced value and who may write it.
enum class SyncMode : uint8_t {
  ServerToClients = 0,     // written by the server, sent to every client that observes the object
  ServerToOwner = 1,       // written by the server, sent only to the owning client
  OwnerToServerRelay = 2,  // written by the owning client, relayed by the server to the others
};

// A synced field or list of a networked behaviour. Elements register with their behaviour when
// constructed, so their order (their index on the wire) is the declaration order on every peer.
class SyncElement {
 public:
  explicit SyncElement(NetworkBehaviour* owner);
  virtual ~SyncElement() = default;
  SyncElement(const SyncElement&) = delete;
  SyncElement& operator=(const SyncElement&) = delete;

  // Settings, applied at network set-up (the same on every peer).
  Delivery delivery = Delivery::ReliableUnordered;
  SyncMode mode = SyncMode::ServerToClients;
  float sendInterval = 0.1f;      // seconds of real time between sends of a field
  bool alwaysSync = false;        // send at every interval even when unchanged
  bool holdInitial = false;       // leave the value out of the spawn; it follows at the first send
  bool perReceiverWrite = false;  // write the value separately for each receiver (NetWriter::TargetConnection)

  NetworkBehaviour& Owner() const { return *owner_; }
  uint32_t Index() const { return index_; }
  virtual bool IsList() const { return false; }

  // Whether the value goes to `to` at all, the object being owned by `owner`.
  bool Reaches(ConnectionId to, ConnectionId owner) const {
    return mode != SyncMode::ServerToOwner || (to == owner && owner != kNoConnection);
  }
  // Whether this peer may change the value now (anybody before the object is set up).
  bool CanWrite() const;

  // The whole value, for spawns and refreshes.
  virtual void WriteState(NetWriter& w) const = 0;
  virtual void ReadState(NetReader& r, bool initial) = 0;
  // The server reads a value sent by the owning client (relay mode only).
  // Server, relay mode: a value from the owning client; false when the element refused it.
  virtual bool ReadFromOwner(NetReader& /*r*/) { throw DecodeError("this element is not written by clients"); }
  // A client reads one list operation from the server (lists only).
  virtual void ReadOperation(NetReader& /*r*/) { throw DecodeError("this element is not a list"); }

 protected:
  // Flags the value for the next send and tells the manager that its object has something to send.
  void MarkDirty();
  bool IsNetworked() const;

 private:
  friend class NetGameManager;
  NetworkBehaviour* owner_;
  uint32_t index_ = 0;
  bool dirty_ = false;
  bool sendNow_ = false;
  bool lastFromOwner_ = false;  // the server's value came from the owner: do not echo it back
  double lastSent_ = -1e9;

 protected:
  void RequestSendNow() { sendNow_ = true; }
  void SetLastFromOwner(bool v) { lastFromOwner_ = v; }
};

}  // namespace Engine
