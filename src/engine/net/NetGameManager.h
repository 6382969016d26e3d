#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/AckRequests.h"
#include "engine/net/ConnectAdmission.h"
#include "engine/net/FieldSendSchedule.h"
#include "engine/net/NetMessageIds.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetTypes.h"
#include "engine/net/NetWriter.h"
#include "engine/net/RemoteCalls.h"
#include "engine/net/TlsSettings.h"
#include "engine/net/Transport.h"

namespace Engine {

class GameObject;
class NetworkBehaviour;
class NetworkIdentity;
class SyncElement;
class World;

// One received message, positioned at the first payload byte.
struct NetMessage {
  ConnectionId connection;  // the sender on the server; the server (kNoConnection) on a client
  uint16_t id;
  Delivery delivery;
  NetReader& reader;
  // The whole message as it came (its id, then the body `reader` reads): what a relay sends on.
  std::span<const uint8_t> frame;
};

// The game manager of the networking layer: a component on a persistent object that the game's
// manager derives from. Roles: server, client (address, port), host (a server and its own client
// in this world, sharing one object per entity) and offline host (the same over the in-process
// transport, nobody else can join). Its message pump runs after every frame (OnAfterFrame); the
// game's manager overrides the On... hooks and calls the base version where the layer's handling
// belongs.
class NetGameManager : public Behaviour {
 public:
  using MessageHandler = std::function<void(NetMessage&)>;
  using TemplateFactory = std::function<GameObject*(World&)>;
  using WriteFn = std::function<void(NetWriter&)>;

  // Settings.
  std::string networkAddress = "127.0.0.1";  // the server a client joins
  uint16_t networkPort = 7770;               // 0 on a server: pick a free port (ServerPort)
  std::string serverBindAddress = "0.0.0.0";
  int32_t maxConnections = 4;  // remote connections a server accepts
  std::string onlineScene;
  // The layer's informational logging (progress texts); dropped messages are logged either way.
  bool logInfo = false;
  std::string offlineScene;
  bool clientReadyOnConnect = true;  // send the ready message as soon as the server accepted us
  size_t maxMessageSize = 4u << 20;
  // The messages due to one peer on one delivery travel together, in packs of up to this many
  // bytes (about what one datagram carries); a message that does not fit goes alone. Over an
  // in-process pair (the offline host, a host's own client) every message goes at once, unpacked.
  size_t packBytes = 1200;
  int32_t maxMalformedMessages = 5;  // within malformedWindowSeconds; more disconnects the peer
  float malformedWindowSeconds = 10.0f;
  // Server: a remote client that has not sent its ready message this many seconds of unscaled
  // time after connecting is dropped and its slot freed (0 or less: no deadline). The deadline
  // belongs to the address: one that reconnects at once keeps the deadline it had (see
  // ConnectAdmission).
  float readyTimeoutSeconds = 5.0f;
  // Server admission. Beyond maxConnections, waitingRoomSlots more connections may wait for their
  // ready message; a ready client always gets a slot before one that is not ready, and a new
  // connection with every place taken drops the longest-waiting one that is not ready (with no
  // such one it is refused: the server is full). Per address (0 or less: no limit): connections
  // not yet ready, and connects within a minute.
  int32_t waitingRoomSlots = 4;
  int32_t maxWaitingPerAddress = 2;
  int32_t maxConnectsPerMinute = 20;
  // TLS over TCP instead of ENet for the server's sockets and the client's connection.
  TlsSettings tls;
  // WebSockets over that TLS (WebSocketTransport) instead of TLS's own framing; without `tls` it
  // keeps ENet, with a warning. Every delivery then travels reliably and in order.
  bool useWebSocket = false;
  // Loads a scene by name; when empty, the world's scene of that name is made active (made first
  // when missing).
  std::function<void(const std::string&)> loadScene;

  NetGameManager();
  ~NetGameManager() override;

  // Roles. False (with a log line and LastError) when the start failed.
  bool StartServer();
  bool StartClient();
  bool StartClient(const std::string& address, uint16_t port);
  // Joins over a transport made elsewhere (an in-process pair's client end).
  bool StartClient(std::unique_ptr<Transport> transport);
  // Server: serves peers over one more transport besides its sockets (an in-process pair's
  // server end). Its peers are remote clients like any other.
  bool AddServerTransport(std::unique_ptr<Transport> transport);
  bool StartHost();
  bool StartOfflineHost();
  void StopServer();
  void StopClient();
  void StopHost();
  // Server: moves the game to another online scene. Every networked object of the old scene goes
  // (on every peer), the server loads the new scene and runs its online-scene handling, and each
  // client (the host's own included) loads it too and sends its ready message again; until then
  // its connection counts as not ready. False (logged) when no server runs or the name is empty.
  bool ServerChangeScene(const std::string& sceneName);

  bool IsServer() const { return serverRunning_; }
  bool IsClient() const { return clientRunning_; }
  bool IsClientConnected() const { return clientConnectionId_ != kNoConnection; }
  bool IsHost() const { return serverRunning_ && clientRunning_; }
  bool IsOfflineHost() const { return IsHost() && offline_; }
  // Client: whether its connection to the server is secure (Transport::IsSecure).
  bool IsClientConnectionSecure() const { return clientTransport_ && clientTransport_->IsSecure(); }
  // This client's connection id as the server numbered it (kNoConnection until accepted).
  ConnectionId ClientConnectionId() const { return clientConnectionId_; }
  std::vector<ConnectionId> ConnectionIds() const;
  bool IsConnected(ConnectionId connection) const { return connections_.count(connection) > 0; }
  bool IsReady(ConnectionId connection) const;
  // The address a server's connection comes from, as its transport reports it; empty if unknown.
  std::string ConnectionAddress(ConnectionId connection) const;
  // The port the server listens on (the chosen one when networkPort was 0).
  uint16_t ServerPort() const;
  const std::string& LastError() const { return lastError_; }
  // Client: why the server turned this client away (code None while it was not), kept after the
  // client stopped until it starts again.
  const Refusal& ClientRefusal() const { return clientRefusal_; }
  // Server: the malformed or refused messages of a connection within malformedWindowSeconds.
  int32_t MalformedCount(ConnectionId connection) const;
  // Server: closes one connection.
  void Disconnect(ConnectionId connection, DisconnectReason reason = DisconnectReason::DisconnectPeerCalled);

  // Message handlers, per side, by 16-bit id (the id travels as a packed unsigned integer). A
  // message arriving before the session reached `needs` is malformed: by default a server takes
  // game messages from ready clients only, a client takes them once welcomed. A handler that
  // throws is logged and the message counts as malformed for its sender.
  void RegisterServerMessage(uint16_t id, MessageHandler handler,
                             NetMessageIds::SessionState needs = NetMessageIds::SessionState::Ready);
  void RegisterClientMessage(uint16_t id, MessageHandler handler,
                             NetMessageIds::SessionState needs = NetMessageIds::SessionState::Welcomed);
  void UnregisterServerMessage(uint16_t id);
  void UnregisterClientMessage(uint16_t id);

  bool ServerSendMessage(ConnectionId to, uint16_t id, Delivery delivery, const WriteFn& write);
  void ServerSendMessageToAll(uint16_t id, Delivery delivery, const WriteFn& write);
  // One message to each of `to`, written once (a relay's copies).
  void ServerSendMessageTo(std::span<const ConnectionId> to, uint16_t id, Delivery delivery, const WriteFn& write);
  // A received message to each of `to` as it came, its id and body, with no copy made first.
  void ServerRelayTo(std::span<const ConnectionId> to, Delivery delivery, const NetMessage& message);
  bool ClientSendMessage(uint16_t id, Delivery delivery, const WriteFn& write);

  // Acknowledged requests: the payload starts with the ack id and a response code; the answer's
  // handler passes it on with ResolveRequest (or RegisterClientResponse/RegisterServerResponse
  // does that). Unanswered after requestTimeoutSeconds of real time, the callback hears Timeout.
  uint32_t ClientSendRequest(uint16_t id, const WriteFn& write, AckRequests::Callback callback,
                             Delivery delivery = Delivery::ReliableOrdered);
  uint32_t ServerSendRequest(ConnectionId to, uint16_t id, const WriteFn& write, AckRequests::Callback callback,
                             Delivery delivery = Delivery::ReliableOrdered);
  bool ServerSendResponse(ConnectionId to, uint16_t id, uint32_t ackId, AckResponseCode code, const WriteFn& write);
  bool ClientSendResponse(uint16_t id, uint32_t ackId, AckResponseCode code, const WriteFn& write);
  // Reads the header and hands the rest of the message to the waiting request; false (logged)
  // when no request of that id waits for an answer from that sender.
  bool ResolveRequest(NetMessage& message);
  void RegisterClientResponse(uint16_t id);
  void RegisterServerResponse(uint16_t id);
  size_t PendingRequestCount() const { return requests_.PendingCount(); }
  double requestTimeoutSeconds = AckRequests::kDefaultTimeoutSeconds;

  // Templates: how a peer builds a spawned object, by asset id. Register before starting.
  void RegisterTemplate(int32_t assetId, TemplateFactory factory);
  void RegisterTemplate(std::string_view assetIdText, TemplateFactory factory);
  bool HasTemplate(int32_t assetId) const { return templates_.count(assetId) > 0; }
  void ClearTemplates() { templates_.clear(); }

  // Server: networks an object (it must carry a NetworkIdentity whose asset id has a template, or
  // be a scene object), owned by `owner`.
  bool Spawn(GameObject& object, ConnectionId owner = kNoConnection);
  // Server: spawns a scene object again under the object id it had (after a network destroy).
  bool SpawnSceneObject(NetworkIdentity& identity);
  // Server: destroys the object on every peer, now or after `delay` seconds of game time.
  void NetworkDestroy(NetworkIdentity& identity, float delay = 0);
  // Server: hands the object to `owner` (kNoConnection: back to the server).
  bool SetOwner(NetworkIdentity& identity, ConnectionId owner);
  NetworkIdentity* FindSpawned(uint32_t objectId) const;
  template <class T>
  T* FindSpawned(uint32_t objectId) const;
  const std::unordered_map<uint32_t, Ref<NetworkIdentity>>& Spawned() const { return spawned_; }
  std::vector<NetworkIdentity*> OwnedObjects(ConnectionId owner) const;
  // Server: asks the object's interest hooks who receives it, and spawns or removes it there.
  void RebuildSubscribers(NetworkIdentity& identity, bool initialize = false);

  // Lifecycle events (raised by the base versions of the hooks below).
  Event<> onServerStarted, onServerStopped, onClientStarted, onClientStopped, onHostStopped, onClientConnected;
  Event<ConnectionId> onPeerConnected, onClientReady;
  Event<ConnectionId, DisconnectInfo> onPeerDisconnected;
  Event<DisconnectInfo> onClientDisconnected;
  Event<const Refusal&> onClientRefused;  // raised before the disconnect that follows
  Event<const std::string&> onServerOnlineSceneLoaded, onClientOnlineSceneLoaded;
  Event<NetworkIdentity&> onObjectSetUp;  // an object was set up on this peer

  // A synced field of the object changed: the after-frame send looks at it (for SyncElement).
  void MarkForSend(uint32_t objectId) { sendSchedule_.Mark(objectId); }

  // Sends one operation of a synced list to its receivers (for SyncList).
  void SendListOperation(SyncElement& list, const WriteFn& write);

  // Client: sends the ready message (done on connect when clientReadyOnConnect).
  void SendClientReady();

  // Pumps the network; runs after every frame. Overrides call the base version first.
  virtual void OnAfterFrame();

  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void RegisterServerMessages() {}
  virtual void RegisterClientMessages() {}
  virtual void OnStartServer() { onServerStarted.Invoke(); }
  virtual void OnStopServer() { onServerStopped.Invoke(); }
  virtual void OnStartClient() { onClientStarted.Invoke(); }
  virtual void OnStopClient() { onClientStopped.Invoke(); }
  virtual void OnStopHost() { onHostStopped.Invoke(); }
  virtual void OnPeerConnected(ConnectionId connection) { onPeerConnected.Invoke(connection); }
  // The layer removes the connection's objects after this returns.
  virtual void OnPeerDisconnected(ConnectionId connection, const DisconnectInfo& info) {
    onPeerDisconnected.Invoke(connection, info);
  }
  virtual void OnClientConnected() { onClientConnected.Invoke(); }
  virtual void OnClientDisconnected(const DisconnectInfo& info) { onClientDisconnected.Invoke(info); }
  virtual void OnServerOnlineSceneLoaded() { onServerOnlineSceneLoaded.Invoke(onlineScene); }
  virtual void OnClientOnlineSceneLoaded() { onClientOnlineSceneLoaded.Invoke(clientOnlineScene_); }
  virtual void SerializeClientReadyExtra(NetWriter& /*writer*/) {}
  virtual void DeserializeClientReadyExtra(ConnectionId /*connection*/, NetReader& /*reader*/) {}

  Logger log{"Net"};
  // Progress texts are written only while logInfo is on.
  void LogInfo(std::string_view text) const {
    if (logInfo) log.Info(text);
  }

 private:
  friend class NetworkBehaviour;
  friend class NetworkIdentity;

  // The messages queued for one peer this frame, all of one delivery: a pack being written.
  struct Outbox {
    Delivery delivery = Delivery::ReliableOrdered;
    NetWriter pack;
    uint32_t frames = 0;
    size_t firstAt = 0;  // where the first message's bytes start, and how many
    size_t firstSize = 0;
  };

  struct Connection {
    ConnectionId id = kNoConnection;
    Transport* transport = nullptr;
    int64_t peer = 0;
    bool local = false;  // a host's own client
    bool ready = false;
    double connectedAt = 0;
    double readyBy = 0;   // the deadline for its ready message
    std::string address;  // as its transport reports it
    // Between a scene change and its next ready message: what it sent for the old scene is
    // dropped quietly rather than counted as malformed.
    bool changingScene = false;
    std::vector<double> malformedAt;
    Outbox outbox;
  };
  struct Handler {
    MessageHandler fn;
    NetMessageIds::SessionState needs = NetMessageIds::SessionState::Ready;
  };
  struct PendingDestroy {
    Ref<NetworkIdentity> identity;
    double at;
  };

  // Lifecycle (NetGameManager.cpp)
  bool StartServerCore(bool withSockets);
  bool StartClientCore(std::unique_ptr<Transport> transport);
  void LoadScene(const std::string& name);
  void RegisterEngineHandlers();
  double Now() const;
  void ShutdownQuietly();

  // Pump and messages (NetGameManagerPump.cpp)
  void PollServer();
  void PollClient();
  void HandleServerEvent(Transport& transport, const TransportEvent& ev, std::span<const uint8_t> bytes);
  void HandleClientEvent(const TransportEvent& ev, std::span<const uint8_t> bytes);
  void Dispatch(bool serverSide, ConnectionId from, Delivery delivery, std::span<const uint8_t> bytes);
  void NoteMalformed(bool serverSide, ConnectionId from);
  void PeerGone(ConnectionId connection, DisconnectReason reason);
  void ClientGone(DisconnectReason reason);
  NetWriter& Begin(uint16_t id);
  bool SendFrame(ConnectionId to, Delivery delivery, const NetWriter& frame);
  bool SendFrameToServer(Delivery delivery, const NetWriter& frame);
  void FlushTransports();
  void HandleWelcome(NetMessage& m);
  void HandleClientReady(NetMessage& m);
  void HandleRefused(NetMessage& m);
  void HandleSceneChange(NetMessage& m);
  void ClientEnterScene(std::string scene);
  void Refuse(ConnectionId connection, RefusalCode code, const std::string& text, DisconnectReason reason);
  void ClientRefused(RefusalCode code, std::string text, DisconnectReason reason);
  void DropLateConnections();
  // Packs (NetGameManagerPack.cpp)
  void Enqueue(Outbox& box, Transport& transport, int64_t peer, Delivery delivery, std::span<const uint8_t> frame);
  void FlushOutbox(Outbox& box, Transport& transport, int64_t peer);
  void FlushConnection(ConnectionId connection);
  void FlushOutboxes();
  // Sends a frame to a connection now, after what is queued for it (the welcome, the ready).
  bool SendFrameNow(ConnectionId to, const NetWriter& frame);
  void DispatchPack(bool serverSide, ConnectionId from, Delivery delivery, NetReader& reader);
  // Admission (NetGameManagerAdmission.cpp)
  ConnectAdmission::Limits AdmissionLimits() const;
  // False when the new connection was turned away (it then never becomes a connection).
  bool AdmitConnection(Transport& transport, int64_t peer, Connection& c);
  void RefuseAtConnect(Transport& transport, int64_t peer, RefusalCode code, const std::string& text);
  // True when the connection that just said ready may keep its slot.
  bool KeepReadySlot(ConnectionId connection);
  int32_t RemoteCount(bool readyOnly) const;
  ConnectionId LongestWaiting(ConnectionId except) const;
  NetMessageIds::SessionState StateOf(bool serverSide, ConnectionId from) const;
  bool Admits(bool serverSide, ConnectionId from, uint16_t id, NetMessageIds::SessionState needsForGame);
  bool FitsMessageSize(const NetWriter& frame);

  // Objects (NetGameManagerObjects.cpp)
  bool SpawnCore(NetworkIdentity& identity, ConnectionId owner, uint32_t objectId);
  void SetUp(NetworkIdentity& identity, uint32_t objectId, ConnectionId owner, bool byServer);
  void Unspawn(NetworkIdentity& identity);
  void DestroyNow(NetworkIdentity& identity, DestroyReason reason);
  void RaiseOwnerState(NetworkIdentity& identity);
  void SetOwnerIndexed(NetworkIdentity& identity, ConnectionId owner);
  void UnindexOwner(NetworkIdentity& identity);
  void AddSubscriber(NetworkIdentity& identity, ConnectionId connection);
  void RemoveSubscriber(NetworkIdentity& identity, ConnectionId connection);
  bool Votes(NetworkIdentity& identity, ConnectionId connection);
  void WriteState(NetWriter& w, NetworkIdentity& identity, ConnectionId to, bool spawn);
  void ReadState(NetReader& r, NetworkIdentity& identity, bool initial);
  void SpawnSceneObjects();
  void CollectSceneObjects();
  void ReleaseClientObjects();
  void ReleaseServerObjects();
  void IdentityDestroyed(NetworkIdentity& identity);
  void HandleSpawn(NetMessage& m);
  void HandleDestroy(NetMessage& m);
  void HandleOwnerChange(NetMessage& m);
  void HandleObjectState(NetMessage& m);
  NetworkIdentity& ReadIdentity(NetReader& r);
  // Null for a behaviour destroyed on this peer (the message is then dropped, logged by
  // `what`); an index past the list is a decode error.
  NetworkBehaviour* ReadBehaviour(NetReader& r, NetworkIdentity& identity, std::string_view what);
  void BehaviourRemoved(NetworkIdentity& identity, NetworkBehaviour& behaviour, bool elementsAlive);
  SyncElement& ReadElement(NetReader& r, NetworkBehaviour& behaviour);
  void ProcessPendingDestroys();

  // Synced elements and remote calls (NetGameManagerSync.cpp)
  void SendDirtyFields();
  // Sends the object's fields that are due; the time its next one is due (infinity: none).
  double SendDueFields(NetworkIdentity& identity, double now);
  void SendField(NetworkIdentity& identity, SyncElement& element, bool toServer);
  bool RouteCall(NetworkBehaviour& behaviour, const RemoteCalls::Entry& entry, uint32_t index,
                 std::span<const uint8_t> args);
  void WriteCallHeader(NetWriter& w, NetworkBehaviour& behaviour, uint32_t index);
  void HandleSyncFieldAtServer(NetMessage& m);
  void HandleSyncFieldAtClient(NetMessage& m);
  void HandleSyncListAtClient(NetMessage& m);
  void HandleRemoteCallAtServer(NetMessage& m);
  void HandleRemoteCallAtClient(NetMessage& m);

  bool serverRunning_ = false;
  bool clientRunning_ = false;
  bool offline_ = false;
  bool registeredWithPump_ = false;
  std::string lastError_;

  std::vector<std::unique_ptr<Transport>> serverTransports_;
  Transport* enetServer_ = nullptr;
  std::unordered_map<ConnectionId, Connection> connections_;
  std::map<std::pair<const Transport*, int64_t>, ConnectionId> peerIndex_;
  ConnectionId nextConnectionId_ = 1;
  ConnectionId localConnectionId_ = kNoConnection;  // a host's own client, as the server knows it

  Transport* hostLoopback_ = nullptr;  // the server end of a host's own client

  std::unique_ptr<Transport> clientTransport_;
  Outbox clientOutbox_;
  bool inPack_ = false;  // dispatching the messages of a pack
  std::vector<std::span<const uint8_t>> packFrames_;
  ConnectionId clientConnectionId_ = kNoConnection;
  std::string clientOnlineScene_;
  bool readySent_ = false;
  std::vector<double> serverMalformedAt_;
  ConnectAdmission admission_;
  Refusal clientRefusal_;

  std::unordered_map<uint16_t, Handler> serverHandlers_;
  std::unordered_map<uint16_t, Handler> clientHandlers_;
  AckRequests requests_;

  std::unordered_map<int32_t, TemplateFactory> templates_;
  std::unordered_map<uint32_t, Ref<NetworkIdentity>> spawned_;
  // The spawned objects of each owner by object id, kept with every owner change, so that an
  // interest vote (one per object and connection) does not scan every spawned object.
  std::unordered_map<ConnectionId, std::map<uint32_t, Ref<NetworkIdentity>>> owned_;
  std::unordered_map<uint32_t, Ref<NetworkIdentity>> sceneObjects_;  // client: scene objects by scene id
  std::vector<PendingDestroy> pendingDestroys_;
  FieldSendSchedule sendSchedule_;    // the objects the after-frame send looks at
  std::vector<uint32_t> dueObjects_;  // this frame's, kept for its room
  uint32_t nextObjectId_ = 1;

  NetWriter writer_;
  std::vector<TransportEvent> events_;
  std::vector<uint8_t> payload_;
};

}  // namespace Engine

#include "engine/core/GameObject.h"
#include "engine/net/NetworkIdentity.h"

namespace Engine {
template <class T>
T* NetGameManager::FindSpawned(uint32_t objectId) const {
  NetworkIdentity* id = FindSpawned(objectId);
  return id ? id->GetGameObject().GetComponent<T>() : nullptr;
}
}  // namespace Engine
