/*
 * Runs the server side of a session, the client side, or both at once as a host. The server starts
 * all go through StartServerCore and the client starts through StartClientCore; a host joins the
 * two with a loopback pair, so its own client talks to the server through a transport like a
 * remote one. serverRunning_ and clientRunning_ refuse a second start and tell each stop whether
 * the other side still needs the spawned objects and the scene.
 */
#include "engine/net/NetGameManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Scene.h"
#include "engine/core/TextHash.h"
#include "engine/core/World.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetMessageIds.h"
#include "engine/net/NetPumpService.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/ReplacedScenes.h"
#include "engine/net/TransportFactory.h"

namespace Engine {

// A value that matches no case, such as one cast from a number, leaves the switch and yields
// "Unknown".
const char* DisconnectReasonName(DisconnectReason reason) {
  switch (reason) {
    case DisconnectReason::None: return "None";
    case DisconnectReason::DisconnectPeerCalled: return "DisconnectPeerCalled";
    case DisconnectReason::RemoteConnectionClose: return "RemoteConnectionClose";
    case DisconnectReason::Timeout: return "Timeout";
    case DisconnectReason::ConnectionFailed: return "ConnectionFailed";
    case DisconnectReason::ConnectionRejected: return "ConnectionRejected";
    case DisconnectReason::MalformedData: return "MalformedData";
    case DisconnectReason::ServerStopped: return "ServerStopped";
    case DisconnectReason::VersionMismatch: return "VersionMismatch";
    case DisconnectReason::ReadyTimeout: return "ReadyTimeout";
  }
  return "Unknown";
}

namespace NetMessageIds {
const char* SessionStateName(SessionState state) {
  switch (state) {
    case SessionState::Connected: return "connected";
    case SessionState::Welcomed: return "welcomed";
    case SessionState::Ready: return "ready";
  }
  return "unknown";
}
}  // namespace NetMessageIds

NetGameManager::NetGameManager() = default;
NetGameManager::~NetGameManager() = default;

void NetGameManager::Awake() {
  GetWorld().Service<NetPumpService>().Add(this);
  registeredWithPump_ = true;
}

void NetGameManager::OnDestroy() {
  ShutdownQuietly();
  if (registeredWithPump_) {
    // The pump is looked up here, not requested as in Awake, and a null result is skipped: the
    // service may already be gone when the world is torn down.
    if (auto* pump = GetWorld().FindService<NetPumpService>()) pump->Remove(this);
    registeredWithPump_ = false;
  }
}

// The world is going away or the manager is: close everything without raising events.
void NetGameManager::ShutdownQuietly() {
  // References whose object no longer exists give null and are skipped. The link to the manager is
  // cut before the watches are told, so a watch that looks at the identity finds it already
  // detached.
  for (auto& [id, ref] : spawned_) {
    if (NetworkIdentity* identity = ref.Get()) {
      identity->manager_.Reset();
      identity->ClearSubscribers();
      identity->TellWatches();  // no longer served
    }
  }
  spawned_.clear();
  owned_.clear();
  sendSchedule_.Clear();
  // hostLoopback_ and enetServer_ only point into serverTransports_, which owns the transports, so
  // they must be nulled whenever that list is emptied.
  hostLoopback_ = nullptr;
  if (clientTransport_) clientTransport_->Stop();
  clientTransport_.reset();
  for (auto& t : serverTransports_) t->Stop();
  serverTransports_.clear();
  enetServer_ = nullptr;
  connections_.clear();
  peerIndex_.clear();
  serverRunning_ = clientRunning_ = false;
  clientConnectionId_ = kNoConnection;
}

double NetGameManager::Now() const { return GetWorld().GetTime().realtimeSinceStartup; }

// An empty name keeps the current scene, which is how a manager without an online or offline scene
// works. A loadScene hook replaces the default path entirely. The default path finds or creates
// the scene and makes it active, but does not close the one before it; ServerChangeScene does that
// itself.
void NetGameManager::LoadScene(const std::string& name) {
  if (name.empty()) return;
  if (loadScene) {
    loadScene(name);
    return;
  }
  World& world = GetWorld();
  if (world.ActiveScene().Name() == name) return;
  Scene* scene = world.FindScene(name);
  if (!scene) scene = &world.CreateScene(name);
  world.SetActiveScene(*scene);
}

// A second registration of the same id replaces the first. Reserved ids throw, so game code cannot
// displace a handler of the engine.
void NetGameManager::RegisterServerMessage(uint16_t id, MessageHandler handler, NetMessageIds::SessionState needs) {
  if (NetMessageIds::IsReserved(id)) throw std::logic_error("message id " + std::to_string(id) + " is the engine's");
  serverHandlers_[id] = Handler{std::move(handler), needs};
}
void NetGameManager::RegisterClientMessage(uint16_t id, MessageHandler handler, NetMessageIds::SessionState needs) {
  if (NetMessageIds::IsReserved(id)) throw std::logic_error("message id " + std::to_string(id) + " is the engine's");
  clientHandlers_[id] = Handler{std::move(handler), needs};
}
// Unlike registration, a reserved id is ignored silently here and the engine's handler stays.
void NetGameManager::UnregisterServerMessage(uint16_t id) {
  if (!NetMessageIds::IsReserved(id)) serverHandlers_.erase(id);
}
void NetGameManager::UnregisterClientMessage(uint16_t id) {
  if (!NetMessageIds::IsReserved(id)) clientHandlers_.erase(id);
}

void NetGameManager::RegisterTemplate(int32_t assetId, TemplateFactory factory) {
  templates_[assetId] = std::move(factory);
}
// The text is reduced to its 32-bit hash, so a template registered under that same number shares
// the slot and the later registration wins.
void NetGameManager::RegisterTemplate(std::string_view assetIdText, TemplateFactory factory) {
  RegisterTemplate(TextHash32(assetIdText), std::move(factory));
}

std::vector<ConnectionId> NetGameManager::ConnectionIds() const {
  std::vector<ConnectionId> out;
  out.reserve(connections_.size());
  for (const auto& [id, c] : connections_) out.push_back(id);
  // Callers get ascending ids whatever order the map is walked in.
  std::sort(out.begin(), out.end());
  return out;
}

bool NetGameManager::IsReady(ConnectionId connection) const {
  auto it = connections_.find(connection);
  return it != connections_.end() && it->second.ready;
}

std::string NetGameManager::ConnectionAddress(ConnectionId connection) const {
  auto it = connections_.find(connection);
  return it != connections_.end() ? it->second.address : std::string();
}

uint16_t NetGameManager::ServerPort() const { return ListeningPort(enetServer_); }

// The listening transport is opened first because it is the step that can fail: on failure no
// handler is registered, no scene loaded and serverRunning_ stays false. After that the order
// matters: the scene is loaded before its objects are spawned, and OnServerOnlineSceneLoaded runs
// once they exist.
bool NetGameManager::StartServerCore(bool withSockets) {
  if (serverRunning_) {
    lastError_ = "the server is already running";
    log.Warning(lastError_);
    return false;
  }
  if (withSockets) {
    std::string error;
    // The transport holds the waiting room too; which connections keep a place is decided here.
    const int32_t places = std::max(1, maxConnections) + std::max(0, waitingRoomSlots);
    // Both settings are clamped: 8 connections and 4 waiting slots ask for 12 places, while 0 and
    // -3 still ask for 1 + 0 = 1.
    auto enet = ListenTransport(tls, useWebSocket, serverBindAddress, networkPort, places, maxMessageSize, error);
    if (!enet) {
      lastError_ = error;
      log.Error("cannot start the server: " + error);
      return false;
    }
    // The plain pointer is taken before the move, which leaves enet empty.
    enetServer_ = enet.get();
    serverTransports_.push_back(std::move(enet));
  }
  serverRunning_ = true;
  requests_.timeoutSeconds = requestTimeoutSeconds;
  RegisterEngineHandlers();
  Guarded(this, "RegisterServerMessages", [&] { RegisterServerMessages(); });
  LoadScene(onlineScene);
  Guarded(this, "OnStartServer", [&] { OnStartServer(); });
  SpawnSceneObjects();
  Guarded(this, "OnServerOnlineSceneLoaded", [&] { OnServerOnlineSceneLoaded(); });
  return true;
}

bool NetGameManager::StartServer() {
  offline_ = false;
  return StartServerCore(true);
}

bool NetGameManager::StartClient() { return StartClient(networkAddress, networkPort); }

// The address and port are stored only once a transport exists, so a failed attempt keeps the
// previous settings. True means the attempt has started; the client has no connection id yet.
bool NetGameManager::StartClient(const std::string& address, uint16_t port) {
  if (clientRunning_) {
    lastError_ = "the client is already running";
    log.Warning(lastError_);
    return false;
  }
  std::string error;
  auto enet = ConnectTransport(tls, useWebSocket, address, port, maxMessageSize, error);
  if (!enet) {
    lastError_ = error;
    log.Error("cannot start the client: " + error);
    return false;
  }
  networkAddress = address;
  networkPort = port;
  return StartClientCore(std::move(enet));
}

bool NetGameManager::StartClient(std::unique_ptr<Transport> transport) {
  if (clientRunning_) {
    lastError_ = "the client is already running";
    log.Warning(lastError_);
    return false;
  }
  if (!transport || transport->IsServerSide()) {
    lastError_ = "a client needs the client end of a transport";
    log.Error(lastError_);
    return false;
  }
  return StartClientCore(std::move(transport));
}

// Takes ownership either way: a refused transport is destroyed on return, an accepted one lives
// until the server stops.
bool NetGameManager::AddServerTransport(std::unique_ptr<Transport> transport) {
  if (!serverRunning_ || !transport || !transport->IsServerSide()) {
    log.Error("a server transport is added to a running server only, and must be a server end");
    return false;
  }
  serverTransports_.push_back(std::move(transport));
  return true;
}

bool NetGameManager::StartClientCore(std::unique_ptr<Transport> transport) {
  clientTransport_ = std::move(transport);
  clientRunning_ = true;
  // What the last session left behind is reset before any hook runs, so OnStartClient sees a fresh
  // client.
  clientConnectionId_ = kNoConnection;
  readySent_ = false;
  serverMalformedAt_.clear();
  clientRefusal_ = {};
  requests_.timeoutSeconds = requestTimeoutSeconds;
  RegisterEngineHandlers();
  Guarded(this, "RegisterClientMessages", [&] { RegisterClientMessages(); });
  Guarded(this, "OnStartClient", [&] { OnStartClient(); });
  return true;
}

// The server must be up first, since the server end of the pair joins its transport list. That
// list owns the server end, the client side owns the other, and hostLoopback_ only remembers which
// transport is the host's own.
bool NetGameManager::StartHost() {
  offline_ = false;
  if (!StartServerCore(true)) return false;
  auto [serverEnd, clientEnd] = LoopbackTransport::CreatePair();
  hostLoopback_ = serverEnd.get();
  serverTransports_.push_back(std::move(serverEnd));
  return StartClientCore(std::move(clientEnd));
}

bool NetGameManager::StartOfflineHost() {
  offline_ = true;
  // Without sockets the loopback is the only transport at this point, and enetServer_ is left
  // unset.
  if (!StartServerCore(false)) return false;
  auto [serverEnd, clientEnd] = LoopbackTransport::CreatePair();
  hostLoopback_ = serverEnd.get();
  serverTransports_.push_back(std::move(serverEnd));
  return StartClientCore(std::move(clientEnd));
}

void NetGameManager::StopClient() {
  if (!clientRunning_) return;
  if (clientTransport_) {
    // Messages still in the outbox are handed over and flushed before Stop, after which nothing
    // more can be sent.
    FlushOutbox(clientOutbox_, *clientTransport_, 0);
    clientTransport_->Flush();
    clientTransport_->Stop();
  }
  clientOutbox_ = Outbox{};
  clientTransport_.reset();
  clientRunning_ = false;
  clientConnectionId_ = kNoConnection;
  readySent_ = false;
  requests_.FailPeer(kNoConnection);
  // On a host the server still runs and uses the same objects and scene, so both are left alone.
  if (!serverRunning_) ReleaseClientObjects();
  Guarded(this, "OnStopClient", [&] { OnStopClient(); });
  if (!serverRunning_) LoadScene(offlineScene);
}

void NetGameManager::StopServer() {
  if (!serverRunning_) return;
  FlushOutboxes();
  for (auto& t : serverTransports_) {
    t->Flush();
    t->Stop();
  }
  // Requests are failed by connection id, so this has to come before connections_ is cleared.
  for (auto& [id, c] : connections_) requests_.FailPeer(id);
  connections_.clear();
  peerIndex_.clear();
  localConnectionId_ = kNoConnection;
  ReleaseServerObjects();
  serverTransports_.clear();
  enetServer_ = nullptr;
  hostLoopback_ = nullptr;
  // The flag drops before the hook, so OnStopServer may not count on a running server.
  serverRunning_ = false;
  Guarded(this, "OnStopServer", [&] { OnStopServer(); });
  if (!clientRunning_) LoadScene(offlineScene);
}

// Moves the server and its clients to another scene while the connections stay open. Old objects
// are released before the new scene loads, and each connection must say ready again.
bool NetGameManager::ServerChangeScene(const std::string& sceneName) {
  if (!serverRunning_ || sceneName.empty()) {
    lastError_ = serverRunning_ ? "a scene change needs a scene name" : "no server runs to change its scene";
    log.Warning(lastError_);
    return false;
  }
  // The remote clients hear of it first, so they drop their copies of the old scene's objects.
  NetWriter& w = Begin(NetMessageIds::kSceneChange);
  w.WriteString(sceneName);
  // The host's own client is left out; it enters the scene directly at the end, once the server
  // has loaded it and spawned its objects.
  for (auto& [cid, c] : connections_)
    if (!c.local) Enqueue(c.outbox, *c.transport, c.peer, Delivery::ReliableOrdered, w.Bytes());
  ReleaseServerObjects();
  const double now = Now();
  for (auto& [cid, c] : connections_) {
    c.ready = false;
    c.changingScene = true;
    c.connectedAt = now;  // the ready deadline runs from the change
    // With a timeout of 5, a change at 100 s sets the deadline to 105 s; a timeout of 0 or less
    // sets infinity, which never passes.
    c.readyBy = readyTimeoutSeconds > 0 ? now + readyTimeoutSeconds : std::numeric_limits<double>::infinity();
  }
  onlineScene = sceneName;
  // Must be taken before LoadScene, which changes the active scene.
  const Scene& previous = GetWorld().ActiveScene();
  LoadScene(onlineScene);
  // With a loadScene hook, closing the old scenes is left to the hook.
  if (!loadScene) CloseReplacedScenes(GetWorld(), previous, GetGameObject());
  SpawnSceneObjects();
  Guarded(this, "OnServerOnlineSceneLoaded", [&] { OnServerOnlineSceneLoaded(); });
  if (clientRunning_) ClientEnterScene(onlineScene);
  return true;
}

// The client stops first, while serverRunning_ is still true, so it neither releases objects nor
// loads the offline scene. StopServer then finds no client running and does both, so the offline
// scene is loaded once.
void NetGameManager::StopHost() {
  StopClient();
  StopServer();
  offline_ = false;
  Guarded(this, "OnStopHost", [&] { OnStopHost(); });
}

}  // namespace Engine
