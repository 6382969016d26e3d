// Admission: which connections a server takes, and which keep their slots.
#include <algorithm>

#include "engine/net/NetGameManager.h"
#include "engine/net/NetMessageIds.h"

namespace Engine {

// Decides whether a new connection is taken and whether one that says ready keeps its slot. A
// newcomer passes the per-address checks of admission_, gets its ready deadline, and then needs
// one of the maxConnections and waiting-room places, if need be that of the longest-waiting
// client. KeepReadySlot counts the ready clients again when a ready message comes. A host's own
// client takes no place in these counts.
ConnectAdmission::Limits NetGameManager::AdmissionLimits() const {
  return {maxWaitingPerAddress, maxConnectsPerMinute, static_cast<double>(readyTimeoutSeconds)};
}

int32_t NetGameManager::RemoteCount(bool readyOnly) const {
  int32_t n = 0;
  for (const auto& [id, c] : connections_)
    if (!c.local && (!readyOnly || c.ready)) ++n;
  return n;
}

// The remote connection not ready for the longest, by its deadline (ties: the older id).
ConnectionId NetGameManager::LongestWaiting(ConnectionId except) const {
  ConnectionId found = kNoConnection;
  double by = 0;
  for (const auto& [id, c] : connections_) {
    // A ready client between scenes is no idle one.
    if (c.local || c.ready || c.changingScene || id == except) continue;
    // connections_ has no fixed order, so the tie on the id makes the answer repeatable: with
    // deadline 12.0 for ids 7 and 4 and 15.0 for id 2, id 4 is found.
    if (found == kNoConnection || c.readyBy < by || (c.readyBy == by && id < found)) {
      found = id;
      by = c.readyBy;
    }
  }
  return found;
}

// `text` goes to the log, while the peer gets a fixed sentence chosen by `code`. The frame goes
// straight to the transport, ahead of the disconnect, because the peer has no entry in
// connections_ to send through.
void NetGameManager::RefuseAtConnect(Transport& transport, int64_t peer, RefusalCode code, const std::string& text) {
  log.Warning("turned away a connection from " + text);
  NetWriter& w = Begin(NetMessageIds::kRefused);
  w.WriteByte(static_cast<uint8_t>(code));
  w.WriteString(code == RefusalCode::ServerFull ? "the server is full"
                                                : "too many connections from this address; try again in a minute");
  if (FitsMessageSize(w)) transport.Send(peer, Delivery::ReliableOrdered, w.Bytes());
  transport.Disconnect(peer, DisconnectReason::ConnectionRejected);
}

bool NetGameManager::AdmitConnection(Transport& transport, int64_t peer, Connection& c) {
  const ConnectAdmission::Limits limits = AdmissionLimits();
  const double now = Now();
  c.address = transport.PeerAddress(peer);
  int32_t waiting = 0;
  for (const auto& [id, other] : connections_)
    if (!other.local && !other.ready && other.address == c.address) ++waiting;
  const ConnectAdmission::Verdict verdict = admission_.OnConnect(c.address, waiting, now, limits);
  const std::string who = c.address.empty() ? "a peer" : c.address;
  if (verdict == ConnectAdmission::Verdict::TooManyConnects) {
    RefuseAtConnect(transport, peer, RefusalCode::AddressLimit, who + ": too many connects within a minute");
    return false;
  }
  if (verdict == ConnectAdmission::Verdict::TooManyWaiting) {
    RefuseAtConnect(transport, peer, RefusalCode::AddressLimit, who + ": too many connections not yet ready");
    return false;
  }
  c.readyBy = admission_.DeadlineOf(c.address, now, limits);
  // Every place taken: the longest-waiting connection that is not ready makes room.
  if (RemoteCount(false) + 1 > std::max(1, maxConnections) + std::max(0, waitingRoomSlots)) {
    // With the defaults this is reached at 8 remote connections, as 8 + 1 exceeds 4 + 4. The
    // newcomer is not in connections_ yet, so it cannot be picked itself.
    const ConnectionId idle = LongestWaiting(kNoConnection);
    if (idle == kNoConnection) {
      admission_.OnGone(c.address, now);
      RefuseAtConnect(transport, peer, RefusalCode::ServerFull, who + ": the server is full");
      return false;
    }
    Refuse(idle, RefusalCode::ServerFull, "the server is full: no ready message came before another client's",
           DisconnectReason::ConnectionRejected);
  }
  return true;
}

bool NetGameManager::KeepReadySlot(ConnectionId connection) {
  auto it = connections_.find(connection);
  if (it == connections_.end()) return false;
  if (it->second.local) return true;
  admission_.OnReady(it->second.address);
  // Relies on this connection's own ready flag being still off: at a limit of 4, three ready
  // clients leave it a slot and four do not.
  if (RemoteCount(true) < std::max(1, maxConnections)) return true;
  Refuse(connection, RefusalCode::ServerFull, "the server is full", DisconnectReason::ConnectionRejected);
  return false;
}

int32_t NetGameManager::MalformedCount(ConnectionId connection) const {
  auto it = connections_.find(connection);
  if (it == connections_.end()) return 0;
  const double now = Now();
  // Times outside the window are skipped, not erased: at 100 s with a window of 10 s, one at 90
  // counts and one at 89.9 does not.
  return static_cast<int32_t>(std::count_if(it->second.malformedAt.begin(), it->second.malformedAt.end(),
                                            [&](double t) { return now - t <= malformedWindowSeconds; }));
}

}  // namespace Engine
