// The message pump: polling the transports, dispatching by message id, sending, requests.
#include <algorithm>
#include <cstdio>

#include "engine/core/Guarded.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetMessageIds.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/ReplacedScenes.h"

namespace Engine {

namespace {
// %g drops trailing zeros, so 10.0f reads "10" and 2.5f reads "2.5" in the refusal text, where
// std::to_string would give "10.000000".
std::string Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(s));
  return text;
}

// Names the sender in log lines. The id counts only on the server side; a client has one peer, and
// its callers pass kNoConnection.
std::string Who(bool serverSide, ConnectionId from) {
  return serverSide ? "connection " + std::to_string(from) : std::string("the server");
}
}  // namespace

void NetGameManager::OnAfterFrame() {
  // Each step tests the running flags again, because a handler run by an earlier step may have
  // stopped the server or the client.
  if (serverRunning_) PollServer();
  if (serverRunning_) DropLateConnections();
  if (clientRunning_) PollClient();
  if (serverRunning_) ProcessPendingDestroys();
  // After both polls, so fields changed by this frame's handlers go out in this frame.
  if (serverRunning_ || clientRunning_) SendDirtyFields();
  requests_.Update(Now());
  // FlushOutboxes hands the queued packs to the transports, so it comes before FlushTransports;
  // the other way round, this frame's packs would miss the flush. Both come last, to take in
  // whatever the steps above queued.
  FlushOutboxes();
  FlushTransports();
}

// Fills the handler tables for the roles that are running; a host fills both. Only fn is set: for
// reserved ids Admits takes the allowed states from the engine's rule and ignores the entry's own
// needs. An id such as kSyncField sits in both tables with a different handler for each direction.
void NetGameManager::RegisterEngineHandlers() {
  using namespace NetMessageIds;
  if (serverRunning_) {
    // The session states engine messages need are in NetMessageIds::kRules.
    serverHandlers_[kClientReady].fn = [this](NetMessage& m) { HandleClientReady(m); };
    serverHandlers_[kSyncField].fn = [this](NetMessage& m) { HandleSyncFieldAtServer(m); };
    serverHandlers_[kRemoteCall].fn = [this](NetMessage& m) { HandleRemoteCallAtServer(m); };
  }
  if (clientRunning_) {
    clientHandlers_[kWelcome].fn = [this](NetMessage& m) { HandleWelcome(m); };
    clientHandlers_[kSpawn].fn = [this](NetMessage& m) { HandleSpawn(m); };
    clientHandlers_[kDestroy].fn = [this](NetMessage& m) { HandleDestroy(m); };
    clientHandlers_[kOwnerChange].fn = [this](NetMessage& m) { HandleOwnerChange(m); };
    clientHandlers_[kSyncField].fn = [this](NetMessage& m) { HandleSyncFieldAtClient(m); };
    clientHandlers_[kSyncList].fn = [this](NetMessage& m) { HandleSyncListAtClient(m); };
    clientHandlers_[kRemoteCall].fn = [this](NetMessage& m) { HandleRemoteCallAtClient(m); };
    clientHandlers_[kObjectState].fn = [this](NetMessage& m) { HandleObjectState(m); };
    clientHandlers_[kRefused].fn = [this](NetMessage& m) { HandleRefused(m); };
    clientHandlers_[kSceneChange].fn = [this](NetMessage& m) { HandleSceneChange(m); };
  }
}

void NetGameManager::PollServer() {
  // Index loop: a handler may add the host's loopback end or stop the server.
  for (size_t t = 0; t < serverTransports_.size() && serverRunning_; ++t) {
    // A plain pointer rather than a reference to the vector's element: if a handler adds a
    // transport, the vector may move its elements, but not the transport they own.
    Transport* transport = serverTransports_[t].get();
    events_.clear();
    payload_.clear();
    transport->Poll(events_, payload_);
    // The buffers move into locals, so code reached from a handler can touch events_ and payload_
    // without disturbing this loop. The spans passed on point into the local payload, so a
    // message's bytes are valid only until this pass over the transport ends.
    std::vector<TransportEvent> events = std::move(events_);
    std::vector<uint8_t> payload = std::move(payload_);
    for (const TransportEvent& ev : events) {
      // Events left over once a handler has stopped the server are dropped.
      if (!serverRunning_) break;
      HandleServerEvent(*transport, ev, std::span<const uint8_t>(payload).subspan(ev.offset, ev.size));
    }
    // Handing the buffers back keeps their capacity for the next poll.
    events_ = std::move(events);
    payload_ = std::move(payload);
  }
}

void NetGameManager::PollClient() {
  if (!clientTransport_) return;
  events_.clear();
  payload_.clear();
  clientTransport_->Poll(events_, payload_);
  // Taken out of the members for the same reason as in PollServer.
  std::vector<TransportEvent> events = std::move(events_);
  std::vector<uint8_t> payload = std::move(payload_);
  for (const TransportEvent& ev : events) {
    if (!clientRunning_) break;
    HandleClientEvent(ev, std::span<const uint8_t>(payload).subspan(ev.offset, ev.size));
  }
  events_ = std::move(events);
  payload_ = std::move(payload);
}

void NetGameManager::HandleServerEvent(Transport& transport, const TransportEvent& ev, std::span<const uint8_t> bytes) {
  // The transport is part of the key, so the same peer number on two transports gives two separate
  // connections.
  const auto key = std::make_pair(static_cast<const Transport*>(&transport), ev.peer);
  switch (ev.type) {
    case TransportEvent::Type::Connected: {
      Connection c;
      // The id is used up even if admission then fails: with 7 refused here, the next peer gets 8.
      // No id is handed out twice, so an old id held by the game can't come to mean a newer peer.
      c.id = nextConnectionId_++;
      c.transport = &transport;
      c.peer = ev.peer;
      c.local = &transport == hostLoopback_;
      c.connectedAt = Now();
      // The host's own loopback end skips admission. A peer that fails it never enters
      // connections_ or peerIndex_, so later events from it find no entry and are ignored.
      if (!c.local && !AdmitConnection(transport, ev.peer, c)) break;
      if (c.local) localConnectionId_ = c.id;
      // Both maps are filled before the welcome goes out, because SendFrameNow looks the id up in
      // connections_, and before the hook, so the game can already send to the new connection.
      connections_[c.id] = c;
      peerIndex_[key] = c.id;
      NetWriter& w = Begin(NetMessageIds::kWelcome);
      w.WriteInt64(c.id);
      w.WriteString(onlineScene);
      w.WritePackedUInt(NetMessageIds::kProtocolVersion);
      // Alone and first: a peer of another protocol still reads it, and refuses with the reason.
      SendFrameNow(c.id, w);
      Guarded(this, "OnPeerConnected", [&] { OnPeerConnected(c.id); });
      break;
    }
    case TransportEvent::Type::Disconnected: {
      auto it = peerIndex_.find(key);
      // The peer has already left, so this goes straight to PeerGone; Disconnect would first flush
      // to it.
      if (it != peerIndex_.end()) PeerGone(it->second, ev.reason);
      break;
    }
    case TransportEvent::Type::Data: {
      auto it = peerIndex_.find(key);
      if (it == peerIndex_.end()) return;  // already dropped
      if (bytes.size() > maxMessageSize) {
        // Nobody sends one by mistake: the sender's own layer refuses to.
        log.Warning("dropped a message of " + std::to_string(bytes.size()) + " bytes from connection " +
                    std::to_string(it->second) + " and disconnected it: the limit is " +
                    std::to_string(maxMessageSize));
        Disconnect(it->second, DisconnectReason::MalformedData);
        return;
      }
      // The id goes by value. The handler may disconnect the sender, which erases the entry behind
      // the iterator, so the iterator must not be used after this call.
      Dispatch(true, it->second, ev.delivery, bytes);
      break;
    }
  }
}

void NetGameManager::HandleClientEvent(const TransportEvent& ev, std::span<const uint8_t> bytes) {
  switch (ev.type) {
    case TransportEvent::Type::Connected: break;  // accepted at the transport level; the server's welcome follows
    case TransportEvent::Type::Disconnected: ClientGone(ev.reason); break;
    case TransportEvent::Type::Data:
      if (bytes.size() > maxMessageSize) {
        log.Warning("dropped a message of " + std::to_string(bytes.size()) + " bytes from the server");
        // Unlike the server, which disconnects an oversized sender at once, the client counts it
        // as one malformed message and leaves only when NoteMalformed reaches its limit.
        NoteMalformed(false, kNoConnection);
        return;
      }
      Dispatch(false, kNoConnection, ev.delivery, bytes);
      break;
  }
}

// Takes one message from its bytes to its handler: reads the id, unfolds a pack, finds the
// handler, checks the session state, then calls. Exceptions from those steps end here and count
// against the sender. DispatchPack calls back into this method for each message, so a bad message
// inside a pack is caught and counted alone, and the next one still runs unless the session has
// ended.
void NetGameManager::Dispatch(bool serverSide, ConnectionId from, Delivery delivery, std::span<const uint8_t> bytes) {
  NetReader reader(bytes);
  reader.SetSender(from);
  // Declared outside the try so the catch blocks can name it; it stays 0 when the id itself could
  // not be read.
  uint64_t id = 0;
  try {
    id = reader.ReadPackedULong();
    // Checked before the cast to 16 bits, which would otherwise turn id 70000 into 4464 and run
    // another message's handler.
    if (id > 0xFFFF) throw DecodeError("message id " + std::to_string(id) + " is not 16-bit");
    if (id == NetMessageIds::kPack) {
      // Handled before the table lookup, so a pack needs no handler entry and no state check of
      // its own; its messages each get theirs.
      DispatchPack(serverSide, from, delivery, reader);
      return;
    }
    auto& handlers = serverSide ? serverHandlers_ : clientHandlers_;
    auto it = handlers.find(static_cast<uint16_t>(id));
    // An entry without a function is treated like no entry, since calling an empty std::function
    // would throw.
    if (it == handlers.end() || !it->second.fn) {
      log.Warning("dropped a message with unknown id " + std::to_string(id) + " from " + Who(serverSide, from));
      NoteMalformed(serverSide, from);
      return;
    }
    // Admits has already logged and, where due, counted the message when it returns false.
    if (!Admits(serverSide, from, static_cast<uint16_t>(id), it->second.needs)) return;
    NetMessage message{from, static_cast<uint16_t>(id), delivery, reader, bytes};
    MessageHandler handler = it->second.fn;  // a copy: the handler may change the table
    handler(message);
  } catch (const DecodeError& e) {
    log.Warning("dropped a malformed message " + std::to_string(id) + " from " + Who(serverSide, from) + ": " +
                e.what());
    NoteMalformed(serverSide, from);
  } catch (const std::exception& e) {
    // Whatever the handler met, the message it was given is what the sender answers for.
    log.Error("the handler of message " + std::to_string(id) + " from " + Who(serverSide, from) +
              " failed: " + e.what());
    NoteMalformed(serverSide, from);
  } catch (...) {
    log.Error("the handler of message " + std::to_string(id) + " from " + Who(serverSide, from) +
              " failed with an exception of unknown type");
    NoteMalformed(serverSide, from);
  }
}

// Works out the session state from what is stored, so there is no separate state to keep in step.
// The server calls a peer Welcomed as soon as it has an entry, as the welcome goes out in the same
// step. The client is Welcomed once it has its id, and Ready once it has sent its ready message;
// ClientEnterScene takes it back to Welcomed.
NetMessageIds::SessionState NetGameManager::StateOf(bool serverSide, ConnectionId from) const {
  using NetMessageIds::SessionState;
  if (serverSide) {
    auto it = connections_.find(from);
    if (it == connections_.end()) return SessionState::Connected;
    return it->second.ready ? SessionState::Ready : SessionState::Welcomed;
  }
  if (clientConnectionId_ == kNoConnection) return SessionState::Connected;
  return readySent_ ? SessionState::Ready : SessionState::Welcomed;
}

// Checks a message against the session it arrives in: engine messages by their rule, the game's
// by the state their handler was registered with. One out of place counts as malformed.
bool NetGameManager::Admits(bool serverSide, ConnectionId from, uint16_t id, NetMessageIds::SessionState gameNeeds) {
  using namespace NetMessageIds;
  // A message is allowed from lowest to highest, both included. Game messages have no upper end
  // short of Ready; an engine rule may set one, which is how a second ready message from a
  // connection already Ready is turned away.
  SessionState lowest = gameNeeds;
  SessionState highest = SessionState::Ready;
  const Rule* rule = nullptr;
  if (IsReserved(id)) {
    // The rule is looked up by who sent the message: what arrives at the server came from a
    // client, and the reverse.
    rule = FindRule(id, serverSide ? Sender::Client : Sender::Server);
    if (!rule) {
      log.Warning("dropped message " + std::to_string(id) + " from " + Who(serverSide, from) +
                  ": that side never sends it");
      NoteMalformed(serverSide, from);
      return false;
    }
    lowest = rule->from;
    highest = rule->until;
  }
  const SessionState state = StateOf(serverSide, from);
  if (state >= lowest && state <= highest) return true;
  if (serverSide && state < lowest) {
    // A client between scenes still had messages of the old scene under way: no fault of its own.
    auto it = connections_.find(from);
    // Dropped without a log line or a count. This covers only messages that come too early; one
    // that comes too late for its rule still counts as malformed.
    if (it != connections_.end() && it->second.changingScene) return false;
  }
  const std::string name =
      rule ? std::string(rule->name) + " (" + std::to_string(id) + ")" : "game message " + std::to_string(id);
  log.Warning("dropped " + name + " from " + Who(serverSide, from) + ": out of place while the session is " +
              SessionStateName(state));
  NoteMalformed(serverSide, from);
  return false;
}

// Counts malformed messages in a sliding window and ends the session at the limit. With a limit of
// 3 and a window of 10 seconds, messages at 0, 4 and 12 leave two in the window at 12, as the
// first is too old; one more at 13 makes three (4, 12, 13) and disconnects.
void NetGameManager::NoteMalformed(bool serverSide, ConnectionId from) {
  const double now = Now();
  std::vector<double>* times = nullptr;
  if (serverSide) {
    auto it = connections_.find(from);
    if (it == connections_.end()) return;
    times = &it->second.malformedAt;
  } else {
    times = &serverMalformedAt_;
  }
  times->push_back(now);
  // Strictly greater, so a message exactly as old as the window still counts.
  std::erase_if(*times, [&](double t) { return now - t > malformedWindowSeconds; });
  if (static_cast<int32_t>(times->size()) < maxMalformedMessages) return;
  if (serverSide) {
    log.Warning("disconnecting connection " + std::to_string(from) + ": it keeps sending malformed messages");
    // Erases the connection, and with it the list that times points to. Callers must look the
    // connection up again after NoteMalformed.
    Disconnect(from, DisconnectReason::MalformedData);
  } else {
    log.Warning("leaving the server: it keeps sending malformed messages");
    // The transport is told first, while it is sure to be there: ClientGone goes on to stop the
    // client.
    if (clientTransport_) clientTransport_->Disconnect(0, DisconnectReason::MalformedData);
    ClientGone(DisconnectReason::MalformedData);
  }
}

void NetGameManager::Disconnect(ConnectionId connection, DisconnectReason reason) {
  auto it = connections_.find(connection);
  if (it == connections_.end()) return;
  // What was queued for it goes first (a refusal's reason among it).
  FlushOutbox(it->second.outbox, *it->second.transport, it->second.peer);
  // PeerGone runs here without waiting for the transport to report the loss. If a Disconnected
  // event still comes, peerIndex_ no longer holds the peer and the event does nothing.
  it->second.transport->Disconnect(it->second.peer, reason);
  PeerGone(connection, reason);
}

// Cleans up after a connection, whichever side ended it. The entry stays in connections_ through
// the game's hook, the removal of objects and the failing of requests, and is erased last. An
// unknown id returns at once, so a call after the cleanup is harmless.
void NetGameManager::PeerGone(ConnectionId connection, DisconnectReason reason) {
  auto it = connections_.find(connection);
  if (it == connections_.end()) return;
  // Only for connections that went through admission; the local one never did.
  if (!it->second.local) admission_.OnGone(it->second.address, Now());
  Guarded(this, "OnPeerDisconnected", [&] { OnPeerDisconnected(connection, DisconnectInfo{reason}); });
  // The connection's objects go after the game's handling (it may still read them there).
  // Handles: a destroy hook may take other objects with it.
  std::vector<Ref<NetworkIdentity>> spawned;
  for (auto& [oid, ref] : spawned_) spawned.push_back(ref);
  for (const Ref<NetworkIdentity>& ref : spawned) {
    NetworkIdentity* identity = ref.Get();
    // An object may have gone since the list was made, destroyed along with an earlier one.
    if (!identity || !identity->IsSpawned()) continue;
    // Done for every spawned object, owned or not, and before the destroy, so the departed
    // connection is no longer among the subscribers when its own objects go.
    identity->EraseSubscriber(connection);
    if (identity->owner_ == connection) DestroyNow(*identity, DestroyReason::RequestedToDestroy);
  }
  requests_.FailPeer(connection);
  // Looked up again: the hooks above can change connections_, which may leave the first iterator
  // invalid.
  it = connections_.find(connection);
  if (it != connections_.end()) {
    // Erased before the connection, whose transport and peer make up the key.
    peerIndex_.erase({it->second.transport, it->second.peer});
    if (it->second.local) localConnectionId_ = kNoConnection;
    connections_.erase(it);
  }
}

void NetGameManager::ClientGone(DisconnectReason reason) {
  // Makes a second call harmless, for instance when the game has already stopped the client.
  if (!clientRunning_) return;
  Guarded(this, "OnClientDisconnected", [&] { OnClientDisconnected(DisconnectInfo{reason}); });
  StopClient();
}

// Starts a message in the one writer shared by all sends. The next Begin wipes it, so a message
// must be finished and passed on before another starts, and a write callback must not send through
// this manager while it is filling the writer.
NetWriter& NetGameManager::Begin(uint16_t id) {
  writer_.Reset();
  // Clears any target left by the previous use of the writer.
  writer_.SetTarget(kNoConnection, kNoConnection);
  writer_.WritePackedUInt(id);
  return writer_;
}

// A frame over the limit would only be counted against us as malformed by the peer.
bool NetGameManager::FitsMessageSize(const NetWriter& frame) {
  // A message of exactly the limit passes, matching the receiving side, which drops only what is
  // larger.
  if (frame.Length() <= maxMessageSize) return true;
  log.Error("not sending a message of " + std::to_string(frame.Length()) + " bytes: the limit is " +
            std::to_string(maxMessageSize));
  return false;
}

// True means the message was accepted for sending, not that it arrived: it usually waits in the
// connection's outbox until the frame's flush. SendFrameNow is the way to send at once.
bool NetGameManager::SendFrame(ConnectionId to, Delivery delivery, const NetWriter& frame) {
  auto it = connections_.find(to);
  if (it == connections_.end() || !FitsMessageSize(frame)) return false;
  Connection& c = it->second;
  Enqueue(c.outbox, *c.transport, c.peer, delivery, frame.Bytes());
  return true;
}

bool NetGameManager::SendFrameToServer(Delivery delivery, const NetWriter& frame) {
  // Nothing goes to the server before its welcome has been accepted, since clientConnectionId_ is
  // set only there.
  if (!clientTransport_ || clientConnectionId_ == kNoConnection || !FitsMessageSize(frame)) return false;
  Enqueue(clientOutbox_, *clientTransport_, 0, delivery, frame.Bytes());
  return true;
}

void NetGameManager::FlushTransports() {
  for (auto& t : serverTransports_) t->Flush();
  if (clientTransport_) clientTransport_->Flush();
}

bool NetGameManager::ServerSendMessage(ConnectionId to, uint16_t id, Delivery delivery, const WriteFn& write) {
  if (!serverRunning_) return false;
  NetWriter& w = Begin(id);
  // Without a callback the message is its id alone.
  if (write) write(w);
  return SendFrame(to, delivery, w);
}

void NetGameManager::ServerSendMessageToAll(uint16_t id, Delivery delivery, const WriteFn& write) {
  if (!serverRunning_) return;
  NetWriter& w = Begin(id);
  if (write) write(w);
  // Written and checked once, then the same bytes are queued for each connection, ready or not.
  if (!FitsMessageSize(w)) return;
  for (auto& [cid, c] : connections_) Enqueue(c.outbox, *c.transport, c.peer, delivery, w.Bytes());
}

void NetGameManager::ServerSendMessageTo(std::span<const ConnectionId> to, uint16_t id, Delivery delivery,
                                         const WriteFn& write) {
  if (!serverRunning_ || to.empty()) return;
  NetWriter& w = Begin(id);
  if (write) write(w);
  if (!FitsMessageSize(w)) return;
  // Ids with no connection are skipped silently, and an id listed twice gets the message twice.
  for (ConnectionId target : to) {
    auto it = connections_.find(target);
    if (it != connections_.end())
      Enqueue(it->second.outbox, *it->second.transport, it->second.peer, delivery, w.Bytes());
  }
}

// Passes a received message on without decoding its body, so the server need not know its layout.
void NetGameManager::ServerRelayTo(std::span<const ConnectionId> to, Delivery delivery, const NetMessage& message) {
  if (!serverRunning_ || to.empty() || message.frame.empty()) return;
  std::span<const uint8_t> frame = message.frame;
  // An id in its short form goes on as it came; any other is written again in the form the
  // writer gives it, so peers get the bytes this side would have written.
  if (message.id > 240 || frame[0] != message.id) {
    // Skips the id as it was sent and copies the rest behind a newly written one. An id of 5 sent
    // in its single byte never gets here; the same id in a longer form does, as its first byte is
    // not 5, and so does any id above 240.
    NetReader body(frame);
    body.ReadPackedULong();
    NetWriter& w = Begin(message.id);
    w.WriteBytes(body.RemainingBytes());
    frame = w.Bytes();
  }
  // Tested on the bytes that will really go out, which may be the rewritten ones.
  if (frame.size() > maxMessageSize) {
    log.Error("not relaying a message of " + std::to_string(frame.size()) + " bytes: the limit is " +
              std::to_string(maxMessageSize));
    return;
  }
  for (ConnectionId target : to) {
    auto it = connections_.find(target);
    if (it != connections_.end()) Enqueue(it->second.outbox, *it->second.transport, it->second.peer, delivery, frame);
  }
}

bool NetGameManager::ClientSendMessage(uint16_t id, Delivery delivery, const WriteFn& write) {
  if (!clientRunning_) return false;
  NetWriter& w = Begin(id);
  if (write) write(w);
  return SendFrameToServer(delivery, w);
}

uint32_t NetGameManager::ClientSendRequest(uint16_t id, const WriteFn& write, AckRequests::Callback callback,
                                           Delivery delivery) {
  // Added before sending, because the header carries the id that Add returns. The peer is
  // kNoConnection, which is also what Dispatch puts in messages from the server, so the answer
  // matches in ResolveRequest.
  const uint32_t ackId = requests_.Add(std::move(callback), kNoConnection, Now());
  ClientSendMessage(id, delivery, [&](NetWriter& w) {
    AckHeader{ackId, AckResponseCode::Default}.Serialize(w);
    if (write) write(w);
  });
  // Not sent (no connection): it still ends in Timeout, as a lost request would.
  return ackId;
}

uint32_t NetGameManager::ServerSendRequest(ConnectionId to, uint16_t id, const WriteFn& write,
                                           AckRequests::Callback callback, Delivery delivery) {
  // Tied to the connection asked, so PeerGone can fail the request when that connection ends.
  const uint32_t ackId = requests_.Add(std::move(callback), to, Now());
  ServerSendMessage(to, id, delivery, [&](NetWriter& w) {
    AckHeader{ackId, AckResponseCode::Default}.Serialize(w);
    if (write) write(w);
  });
  return ackId;
}

// The ack id must be the one from the request's header; it is how the asking side finds its
// callback.
bool NetGameManager::ServerSendResponse(ConnectionId to, uint16_t id, uint32_t ackId, AckResponseCode code,
                                        const WriteFn& write) {
  return ServerSendMessage(to, id, Delivery::ReliableOrdered, [&](NetWriter& w) {
    AckHeader{ackId, code}.Serialize(w);
    if (write) write(w);
  });
}

bool NetGameManager::ClientSendResponse(uint16_t id, uint32_t ackId, AckResponseCode code, const WriteFn& write) {
  return ClientSendMessage(id, Delivery::ReliableOrdered, [&](NetWriter& w) {
    AckHeader{ackId, code}.Serialize(w);
    if (write) write(w);
  });
}

// Reads the header and hands the answer to the waiting request. The reader is then just past the
// header, so the callback reads only the answer's own data. A forbidden code throws and Dispatch
// counts it as malformed; an answer nobody waits for, such as one after a time-out, is only
// logged.
bool NetGameManager::ResolveRequest(NetMessage& message) {
  AckHeader header;
  header.Deserialize(message.reader);
  if (header.responseCode == AckResponseCode::Timeout || header.responseCode == AckResponseCode::Default) {
    // Time-outs are decided here, never taken from the wire; a request code is no answer.
    throw DecodeError("answer with response code " + std::to_string(static_cast<int>(header.responseCode)));
  }
  // The sender is passed along so that an answer is matched by who sent it as well as by its id.
  if (!requests_.Resolve(header.ackId, header.responseCode, &message.reader, message.connection)) {
    log.Warning("dropped an answer to request " + std::to_string(header.ackId) + " that nobody waits for");
    return false;
  }
  return true;
}

void NetGameManager::RegisterClientResponse(uint16_t id) {
  // The result is ignored: ResolveRequest has logged the failure itself.
  RegisterClientMessage(id, [this](NetMessage& m) { ResolveRequest(m); });
}
void NetGameManager::RegisterServerResponse(uint16_t id) {
  RegisterServerMessage(id, [this](NetMessage& m) { ResolveRequest(m); });
}

void NetGameManager::HandleWelcome(NetMessage& m) {
  const ConnectionId id = m.reader.ReadInt64();
  std::string scene = m.reader.ReadString();
  // A server from before the version was sent ends its welcome here.
  const uint32_t version = m.reader.AtEnd() ? 0 : m.reader.ReadPackedUInt();
  if (clientConnectionId_ != kNoConnection) throw DecodeError("a second welcome");
  if (id < 0) throw DecodeError("negative connection id");
  // A missing version was read as 0 above and is refused here like any other mismatch. The client
  // turns itself away, before it has taken an id or loaded a scene.
  if (version != NetMessageIds::kProtocolVersion) {
    ClientRefused(RefusalCode::VersionMismatch,
                  "the server speaks network protocol " + std::to_string(version) + ", this game speaks " +
                      std::to_string(NetMessageIds::kProtocolVersion),
                  DisconnectReason::VersionMismatch);
    return;
  }
  // This moves the client to Welcomed. It comes before the hooks and the ready message, since
  // SendFrameToServer refuses to send without an id.
  clientConnectionId_ = id;
  clientOnlineScene_ = std::move(scene);
  // A host shares the world with its server, so the scene is not loaded a second time.
  if (!serverRunning_) {
    LoadScene(clientOnlineScene_);
    CollectSceneObjects();
  }
  Guarded(this, "OnClientConnected", [&] { OnClientConnected(); });
  // The hook may have stopped the client.
  if (!clientRunning_) return;
  Guarded(this, "OnClientOnlineSceneLoaded", [&] { OnClientOnlineSceneLoaded(); });
  if (clientRunning_ && clientReadyOnConnect) SendClientReady();
}

void NetGameManager::HandleSceneChange(NetMessage& m) {
  std::string scene = m.reader.ReadString();
  if (scene.empty()) throw DecodeError("a scene change without a scene");
  // Checked before anything changes, so a malformed message leaves the current scene alone.
  if (!m.reader.AtEnd()) throw DecodeError("bytes after the scene change");
  if (serverRunning_) return;  // a host's own client follows its server directly
  ClientEnterScene(std::move(scene));
}

// The client's side of a scene change: the old scene's objects go, the new scene loads, and the
// ready message goes out again.
void NetGameManager::ClientEnterScene(std::string scene) {
  clientOnlineScene_ = std::move(scene);
  // Without this, SendClientReady would take the ready message as already sent and do nothing, and
  // the server would never make the connection ready in the new scene.
  readySent_ = false;
  if (!serverRunning_) {
    // The old scene's objects are released before the new scene loads, so CollectSceneObjects
    // starts without them.
    ReleaseClientObjects();
    const Scene& previous = GetWorld().ActiveScene();
    LoadScene(clientOnlineScene_);
    if (!loadScene) CloseReplacedScenes(GetWorld(), previous, GetGameObject());
    CollectSceneObjects();
  }
  Guarded(this, "OnClientOnlineSceneLoaded", [&] { OnClientOnlineSceneLoaded(); });
  if (clientRunning_ && clientReadyOnConnect) SendClientReady();
}

void NetGameManager::SendClientReady() {
  if (!clientRunning_ || clientConnectionId_ == kNoConnection || readySent_) return;
  // Set before writing, so a call to SendClientReady from the game's extra hook returns at once
  // and can't start a second message in the shared writer.
  readySent_ = true;
  ClientSendMessage(NetMessageIds::kClientReady, Delivery::ReliableOrdered, [this](NetWriter& w) {
    w.WritePackedUInt(NetMessageIds::kProtocolVersion);
    // Marks the end of the version. If the game's part throws halfway, the writer is cut back to
    // here and no half-written data goes out.
    const size_t before = w.Length();
    // The game's extra data is its own; a throw there sends the ready without it.
    if (!Guarded(this, "SerializeClientReadyExtra", [&] { SerializeClientReadyExtra(w); })) w.Truncate(before);
  });
  // Out at once, alone unless something came first: a server of another protocol still reads it.
  if (clientTransport_) FlushOutbox(clientOutbox_, *clientTransport_, 0);
}

// Brings a connection to Ready and shows it the world: version, the game's extra data, the slot,
// the flag, then the objects. Game code runs between these steps and may drop the connection, so
// the entry is looked up again after each one that could.
void NetGameManager::HandleClientReady(NetMessage& m) {
  auto it = connections_.find(m.connection);
  if (it == connections_.end()) return;
  if (it->second.ready) throw DecodeError("a second ready message");  // the rules turn it away first
  // Read first, so that a client of another protocol is refused before its extra data, whose
  // layout may differ, is touched.
  const uint32_t version = m.reader.ReadPackedUInt();
  if (version != NetMessageIds::kProtocolVersion) {
    Refuse(m.connection, RefusalCode::VersionMismatch,
           // Worded for the client, which shows it.
           "the server speaks network protocol " + std::to_string(NetMessageIds::kProtocolVersion) +
               ", this game speaks " + std::to_string(version),
           DisconnectReason::VersionMismatch);
    return;
  }
  // A ready record that cannot be read leaves the connection waiting (the decode error is logged).
  DeserializeClientReadyExtra(m.connection, m.reader);
  it = connections_.find(m.connection);
  if (it == connections_.end()) return;
  // A connection coming back from a scene change was ready before, so it skips the slot check.
  if (!it->second.changingScene && !KeepReadySlot(m.connection)) return;
  it = connections_.find(m.connection);
  if (it == connections_.end()) return;
  // Set before the listeners and the loop below: the loop skips every object while IsReady is
  // false.
  it->second.ready = true;
  it->second.changingScene = false;
  onClientReady.Invoke(m.connection);
  // A copy, because the loop runs hooks that may change spawned_. Sorting by object id gives the
  // same order every time, lowest first.
  std::vector<std::pair<uint32_t, Ref<NetworkIdentity>>> spawned(spawned_.begin(), spawned_.end());
  std::sort(spawned.begin(), spawned.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [oid, ref] : spawned) {
    NetworkIdentity* identity = ref.Get();  // the interest hooks may destroy objects
    // Readiness is tested for each object, as a hook may drop the connection partway through.
    if (!identity || !identity->IsSpawned() || !IsReady(m.connection)) continue;
    // An owner gets its object without a vote; the others only if the vote lets them.
    if (identity->owner_ == m.connection || Votes(*identity, m.connection)) AddSubscriber(*identity, m.connection);
  }
}

void NetGameManager::Refuse(ConnectionId connection, RefusalCode code, const std::string& text,
                            DisconnectReason reason) {
  // The connection may have gone already, for example through a hook run for another one in
  // DropLateConnections.
  if (!connections_.count(connection)) return;
  log.Warning("refused connection " + std::to_string(connection) + ": " + text);
  NetWriter& w = Begin(NetMessageIds::kRefused);
  w.WriteByte(static_cast<uint8_t>(code));
  w.WriteString(text);
  SendFrame(connection, Delivery::ReliableOrdered, w);
  Disconnect(connection, reason);  // queued messages, the refusal among them, still go out first
}

void NetGameManager::HandleRefused(NetMessage& m) {
  const uint8_t code = m.reader.ReadByte();
  std::string text = m.reader.ReadString();
  // Valid codes run from 1 to kLastRefusalCode. The check comes before the cast, so no unknown
  // value becomes a RefusalCode.
  if (code == 0 || code > static_cast<uint8_t>(kLastRefusalCode))
    throw DecodeError("refusal code " + std::to_string(code));
  const auto refusal = static_cast<RefusalCode>(code);
  // Codes without a reason of their own end as ConnectionRejected; the exact code still reaches
  // the game through clientRefusal_.
  DisconnectReason reason = DisconnectReason::ConnectionRejected;
  if (refusal == RefusalCode::VersionMismatch) reason = DisconnectReason::VersionMismatch;
  if (refusal == RefusalCode::ReadyTimeout) reason = DisconnectReason::ReadyTimeout;
  ClientRefused(refusal, std::move(text), reason);
}

void NetGameManager::ClientRefused(RefusalCode code, std::string text, DisconnectReason reason) {
  if (!clientRunning_) return;
  log.Warning("the server turned this client away: " + text);
  // Stored before the listeners run, so they can read it from the manager too.
  clientRefusal_ = Refusal{code, std::move(text)};
  onClientRefused.Invoke(clientRefusal_);
  // A listener may have stopped the client, and then nothing is left to disconnect.
  if (!clientRunning_) return;
  if (clientTransport_) clientTransport_->Disconnect(0, reason);
  ClientGone(reason);
}

// Connections that never say they are ready would hold their slots for good.
void NetGameManager::DropLateConnections() {
  // Zero or less turns the time limit off.
  if (readyTimeoutSeconds <= 0) return;
  const double now = Now();
  // Collected first: Refuse erases from connections_, which would invalidate the iterator of a
  // loop over it.
  std::vector<ConnectionId> late;
  for (const auto& [id, c] : connections_)
    if (!c.ready && !c.local && now >= c.readyBy) late.push_back(id);
  std::sort(late.begin(), late.end());
  for (ConnectionId id : late) {
    // Refusing one connection runs the game's hook, which may stop the server.
    if (!serverRunning_) return;
    Refuse(id, RefusalCode::ReadyTimeout,
           "no ready message within " + Seconds(readyTimeoutSeconds) + " seconds of connecting",
           DisconnectReason::ReadyTimeout);
  }
}

}  // namespace Engine
