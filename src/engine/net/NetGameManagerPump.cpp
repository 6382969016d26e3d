// The message pump: polling the transports, dispatching by message id, sending, requests.
#include <algorithm>

#include "engine/core/World.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetMessageIds.h"
#include "engine/net/NetworkIdentity.h"

namespace Engine {

namespace {
std::string Who(bool serverSide, ConnectionId from) {
  return serverSide ? "connection " + std::to_string(from) : std::string("the server");
}
}  // namespace

void NetGameManager::OnAfterFrame() {
  if (serverRunning_) PollServer();
  if (clientRunning_) PollClient();
  if (serverRunning_) ProcessPendingDestroys();
  if (serverRunning_ || clientRunning_) SendDirtyFields();
  requests_.Update(Now());
  FlushTransports();
}

void NetGameManager::RegisterEngineHandlers() {
  using namespace NetMessageIds;
  if (serverRunning_) {
    serverHandlers_[kClientReady] = [this](NetMessage& m) { HandleClientReady(m); };
    serverHandlers_[kSyncField] = [this](NetMessage& m) { HandleSyncFieldAtServer(m); };
    serverHandlers_[kRemoteCall] = [this](NetMessage& m) { HandleRemoteCallAtServer(m); };
  }
  if (clientRunning_) {
    clientHandlers_[kWelcome] = [this](NetMessage& m) { HandleWelcome(m); };
    clientHandlers_[kSpawn] = [this](NetMessage& m) { HandleSpawn(m); };
    clientHandlers_[kDestroy] = [this](NetMessage& m) { HandleDestroy(m); };
    clientHandlers_[kOwnerChange] = [this](NetMessage& m) { HandleOwnerChange(m); };
    clientHandlers_[kSyncField] = [this](NetMessage& m) { HandleSyncFieldAtClient(m); };
    clientHandlers_[kSyncList] = [this](NetMessage& m) { HandleSyncListAtClient(m); };
    clientHandlers_[kRemoteCall] = [this](NetMessage& m) { HandleRemoteCallAtClient(m); };
    clientHandlers_[kObjectState] = [this](NetMessage& m) { HandleObjectState(m); };
  }
}

void NetGameManager::PollServer() {
  // Index loop: a handler may add the host's loopback end or stop the server.
  for (size_t t = 0; t < serverTransports_.size() && serverRunning_; ++t) {
    Transport* transport = serverTransports_[t].get();
    events_.clear();
    payload_.clear();
    transport->Poll(events_, payload_);
    std::vector<TransportEvent> events = std::move(events_);
    std::vector<uint8_t> payload = std::move(payload_);
    for (const TransportEvent& ev : events) {
      if (!serverRunning_) break;
      HandleServerEvent(*transport, ev, std::span<const uint8_t>(payload).subspan(ev.offset, ev.size));
    }
    events_ = std::move(events);
    payload_ = std::move(payload);
  }
}

void NetGameManager::PollClient() {
  if (!clientTransport_) return;
  events_.clear();
  payload_.clear();
  clientTransport_->Poll(events_, payload_);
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
  const auto key = std::make_pair(static_cast<const Transport*>(&transport), ev.peer);
  switch (ev.type) {
    case TransportEvent::Type::Connected: {
      Connection c;
      c.id = nextConnectionId_++;
      c.transport = &transport;
      c.peer = ev.peer;
      c.local = dynamic_cast<LoopbackTransport*>(&transport) != nullptr;
      if (c.local) localConnectionId_ = c.id;
      connections_[c.id] = c;
      peerIndex_[key] = c.id;
      NetWriter& w = Begin(NetMessageIds::kWelcome);
      w.WriteInt64(c.id);
      w.WriteString(onlineScene);
      SendFrame(c.id, Delivery::ReliableOrdered, w);
      OnPeerConnected(c.id);
      break;
    }
    case TransportEvent::Type::Disconnected: {
      auto it = peerIndex_.find(key);
      if (it != peerIndex_.end()) PeerGone(it->second, ev.reason);
      break;
    }
    case TransportEvent::Type::Data: {
      auto it = peerIndex_.find(key);
      if (it == peerIndex_.end()) return;  // already dropped
      if (bytes.size() > maxMessageSize) {
        log.Warning("dropped a message of " + std::to_string(bytes.size()) + " bytes from connection " +
                    std::to_string(it->second));
        NoteMalformed(true, it->second);
        return;
      }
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
        NoteMalformed(false, kNoConnection);
        return;
      }
      Dispatch(false, kNoConnection, ev.delivery, bytes);
      break;
  }
}

void NetGameManager::Dispatch(bool serverSide, ConnectionId from, Delivery delivery, std::span<const uint8_t> bytes) {
  NetReader reader(bytes);
  reader.SetSender(from);
  uint64_t id = 0;
  try {
    id = reader.ReadPackedULong();
    if (id > 0xFFFF) throw DecodeError("message id " + std::to_string(id) + " is not 16-bit");
    auto& handlers = serverSide ? serverHandlers_ : clientHandlers_;
    auto it = handlers.find(static_cast<uint16_t>(id));
    if (it == handlers.end()) {
      log.Warning("dropped a message with unknown id " + std::to_string(id) + " from " + Who(serverSide, from));
      NoteMalformed(serverSide, from);
      return;
    }
    NetMessage message{from, static_cast<uint16_t>(id), delivery, reader};
    MessageHandler handler = it->second;  // a copy: the handler may change the table
    handler(message);
  } catch (const DecodeError& e) {
    log.Warning("dropped a malformed message " + std::to_string(id) + " from " + Who(serverSide, from) + ": " +
                e.what());
    NoteMalformed(serverSide, from);
  } catch (const std::exception& e) {
    log.Error("the handler of message " + std::to_string(id) + " from " + Who(serverSide, from) +
              " failed: " + e.what());
  }
}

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
  std::erase_if(*times, [&](double t) { return now - t > malformedWindowSeconds; });
  if (static_cast<int32_t>(times->size()) < maxMalformedMessages) return;
  if (serverSide) {
    log.Warning("disconnecting connection " + std::to_string(from) + ": it keeps sending malformed messages");
    Disconnect(from, DisconnectReason::MalformedData);
  } else {
    log.Warning("leaving the server: it keeps sending malformed messages");
    if (clientTransport_) clientTransport_->Disconnect(0, DisconnectReason::MalformedData);
    ClientGone(DisconnectReason::MalformedData);
  }
}

void NetGameManager::Disconnect(ConnectionId connection, DisconnectReason reason) {
  auto it = connections_.find(connection);
  if (it == connections_.end()) return;
  it->second.transport->Disconnect(it->second.peer, reason);
  PeerGone(connection, reason);
}

void NetGameManager::PeerGone(ConnectionId connection, DisconnectReason reason) {
  auto it = connections_.find(connection);
  if (it == connections_.end()) return;
  OnPeerDisconnected(connection, DisconnectInfo{reason});
  // The connection's objects go after the game's handling (it may still read them there).
  std::vector<NetworkIdentity*> spawned;
  for (auto& [oid, identity] : spawned_) spawned.push_back(identity);
  for (NetworkIdentity* identity : spawned) {
    if (!identity->IsSpawned()) continue;
    identity->subscribers_.erase(connection);
    if (identity->owner_ == connection) DestroyNow(*identity, DestroyReason::RequestedToDestroy);
  }
  requests_.FailPeer(connection);
  it = connections_.find(connection);
  if (it != connections_.end()) {
    peerIndex_.erase({it->second.transport, it->second.peer});
    if (it->second.local) localConnectionId_ = kNoConnection;
    connections_.erase(it);
  }
}

void NetGameManager::ClientGone(DisconnectReason reason) {
  if (!clientRunning_) return;
  OnClientDisconnected(DisconnectInfo{reason});
  StopClient();
}

NetWriter& NetGameManager::Begin(uint16_t id) {
  writer_.Reset();
  writer_.SetTarget(kNoConnection, kNoConnection);
  writer_.WritePackedUInt(id);
  return writer_;
}

bool NetGameManager::SendFrame(ConnectionId to, Delivery delivery, const NetWriter& frame) {
  auto it = connections_.find(to);
  if (it == connections_.end()) return false;
  return it->second.transport->Send(it->second.peer, delivery, frame.Bytes());
}

bool NetGameManager::SendFrameToServer(Delivery delivery, const NetWriter& frame) {
  if (!clientTransport_ || clientConnectionId_ == kNoConnection) return false;
  return clientTransport_->Send(0, delivery, frame.Bytes());
}

void NetGameManager::FlushTransports() {
  for (auto& t : serverTransports_) t->Flush();
  if (clientTransport_) clientTransport_->Flush();
}

bool NetGameManager::ServerSendMessage(ConnectionId to, uint16_t id, Delivery delivery, const WriteFn& write) {
  if (!serverRunning_) return false;
  NetWriter& w = Begin(id);
  if (write) write(w);
  return SendFrame(to, delivery, w);
}

void NetGameManager::ServerSendMessageToAll(uint16_t id, Delivery delivery, const WriteFn& write) {
  if (!serverRunning_) return;
  NetWriter& w = Begin(id);
  if (write) write(w);
  for (auto& [cid, c] : connections_) c.transport->Send(c.peer, delivery, w.Bytes());
}

bool NetGameManager::ClientSendMessage(uint16_t id, Delivery delivery, const WriteFn& write) {
  if (!clientRunning_) return false;
  NetWriter& w = Begin(id);
  if (write) write(w);
  return SendFrameToServer(delivery, w);
}

uint32_t NetGameManager::ClientSendRequest(uint16_t id, const WriteFn& write, AckRequests::Callback callback,
                                           Delivery delivery) {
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
  const uint32_t ackId = requests_.Add(std::move(callback), to, Now());
  ServerSendMessage(to, id, delivery, [&](NetWriter& w) {
    AckHeader{ackId, AckResponseCode::Default}.Serialize(w);
    if (write) write(w);
  });
  return ackId;
}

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

bool NetGameManager::ResolveRequest(NetMessage& message) {
  AckHeader header;
  header.Deserialize(message.reader);
  if (header.responseCode == AckResponseCode::Timeout || header.responseCode == AckResponseCode::Default) {
    // Time-outs are decided here, never taken from the wire; a request code is no answer.
    throw DecodeError("answer with response code " + std::to_string(static_cast<int>(header.responseCode)));
  }
  if (!requests_.Resolve(header.ackId, header.responseCode, &message.reader, message.connection)) {
    log.Warning("dropped an answer to request " + std::to_string(header.ackId) + " that nobody waits for");
    return false;
  }
  return true;
}

void NetGameManager::RegisterClientResponse(uint16_t id) {
  RegisterClientMessage(id, [this](NetMessage& m) { ResolveRequest(m); });
}
void NetGameManager::RegisterServerResponse(uint16_t id) {
  RegisterServerMessage(id, [this](NetMessage& m) { ResolveRequest(m); });
}

void NetGameManager::HandleWelcome(NetMessage& m) {
  const ConnectionId id = m.reader.ReadInt64();
  std::string scene = m.reader.ReadString();
  if (clientConnectionId_ != kNoConnection) throw DecodeError("a second welcome");
  if (id < 0) throw DecodeError("negative connection id");
  clientConnectionId_ = id;
  clientOnlineScene_ = std::move(scene);
  if (!serverRunning_) {
    LoadScene(clientOnlineScene_);
    CollectSceneObjects();
  }
  OnClientConnected();
  if (!clientRunning_) return;
  OnClientOnlineSceneLoaded();
  if (clientRunning_ && clientReadyOnConnect) SendClientReady();
}

void NetGameManager::SendClientReady() {
  if (!clientRunning_ || clientConnectionId_ == kNoConnection || readySent_) return;
  readySent_ = true;
  ClientSendMessage(NetMessageIds::kClientReady, Delivery::ReliableOrdered,
                    [this](NetWriter& w) { SerializeClientReadyExtra(w); });
}

void NetGameManager::HandleClientReady(NetMessage& m) {
  auto it = connections_.find(m.connection);
  if (it == connections_.end()) return;
  if (it->second.ready) {
    log.Warning("ignored a second ready message from connection " + std::to_string(m.connection));
    return;
  }
  // A ready record that cannot be read leaves the connection waiting (the decode error is logged).
  DeserializeClientReadyExtra(m.connection, m.reader);
  it = connections_.find(m.connection);
  if (it == connections_.end()) return;
  it->second.ready = true;
  onClientReady.Invoke(m.connection);
  std::vector<NetworkIdentity*> spawned;
  for (auto& [oid, identity] : spawned_) spawned.push_back(identity);
  std::sort(spawned.begin(), spawned.end(),
            [](const NetworkIdentity* a, const NetworkIdentity* b) { return a->objectId_ < b->objectId_; });
  for (NetworkIdentity* identity : spawned) {
    if (!identity->IsSpawned() || !IsReady(m.connection)) continue;
    if (identity->owner_ == m.connection || Votes(*identity, m.connection)) AddSubscriber(*identity, m.connection);
  }
}

}  // namespace Engine
