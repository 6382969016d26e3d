/*
 * Keeps an app server connected and registered at the central server. The owner's start leads to
 * ConnectToCentralServer, a connection leads to the registration request, and its answer sets
 * registered_. A drop, or a start that fails at once, goes to OnClientDisconnected, which clears
 * registered_ and starts ReconnectCountdown, and that connects again.
 */
#include "mmo/servers/CentralAppServerRegister.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "mmo/servers/IAppServer.h"

namespace Varkendel::MMO {

namespace {

const Engine::Logger& RegisterLog() {
  // Built at the first call, so it does not depend on the order in which static objects are set
  // up.
  static const Engine::Logger log{"CentralAppServerRegister"};
  return log;
}

constexpr int kCountdownSeconds = 5;

}  // namespace

// The component is added without its owner, so appServer_ is null until it is set here; Tag and
// the connect path use it unchecked.
CentralAppServerRegister& CentralAppServerRegister::Create(Engine::GameObject& object, IAppServer& appServer) {
  auto* reg = object.AddComponent<CentralAppServerRegister>();
  reg->appServer_ = &appServer;
  return *reg;
}

std::string CentralAppServerRegister::Tag() const { return "[" + PeerTypeName(appServer_->PeerType()) + "]"; }

void CentralAppServerRegister::OnStartServer() {
  RegisterLog().Info(Tag() + " Starting server");
  ConnectToCentralServer();
}

void CentralAppServerRegister::OnStopServer() {
  RegisterLog().Info(Tag() + " Stopping server");
  DisconnectFromCentralServer();
}

void CentralAppServerRegister::ConnectToCentralServer() {
  // Asked of the owner at each attempt, so a changed address or port counts from the next
  // reconnect on.
  const std::string address = appServer_->CentralNetworkAddress();
  const int32_t port = appServer_->CentralNetworkPort();
  RegisterLog().Info(Tag() + " Connecting to Central Server: " + address + ":" + std::to_string(port));
  if (IsClient()) StopClient();
  networkAddress = address;
  // The cast wraps a port out of range (70000 becomes 4464), so the check below tests the int32
  // value instead.
  networkPort = static_cast<uint16_t>(port);
  // The central connection speaks what its owner's manager was set to: WebSockets or not.
  if (const auto* owner = dynamic_cast<const Engine::NetGameManager*>(appServer_)) useWebSocket = owner->useWebSocket;
  // A port that cannot be one, or a start that fails at once (no route, no TLS files), is a
  // connection that dropped: the countdown tries again.
  if (port < 1 || port > 65535 || !StartCentralClient()) {
    RegisterLog().Error("OnNetworkError endPoint: " + address + ":" + std::to_string(port) + " socketErrorCode " +
                        (port < 1 || port > 65535 ? std::string("InvalidPort") : LastError()));
    OnClientDisconnected(Engine::DisconnectInfo{Engine::DisconnectReason::ConnectionFailed});
  }
}

void CentralAppServerRegister::DisconnectFromCentralServer() {
  RegisterLog().Info(Tag() + " Disconnecting from Central Server");
  if (IsClient()) StopClient();
}

// Names the base method because this class overrides OnAfterFrame to do nothing; a plain call
// would never poll the connection.
void CentralAppServerRegister::Pump() { CentralNetworkManager::OnAfterFrame(); }

void CentralAppServerRegister::OnClientConnected() {
  CentralNetworkManager::OnClientConnected();
  RegisterLog().Info("OnPeerConnected.");
  // The central server reads requests from ready connections only: say so before registering.
  SendClientReady();
  OnCentralServerConnected();
}

void CentralAppServerRegister::OnClientDisconnected(const Engine::DisconnectInfo& info) {
  CentralNetworkManager::OnClientDisconnected(info);
  RegisterLog().Info(std::string("OnPeerDisconnected. disconnectInfo.Reason: ") +
                     Engine::DisconnectReasonName(info.reason));
  RegisterLog().Info(Tag() + " Disconnected from Central Server");
  // Cleared before the countdown, so an owner that asks in the meantime does not count on the
  // central server.
  registered_ = false;
  // One countdown at a time: a drop seen while one runs changes nothing.
  if (!countdown_ || !IsRoutineRunning(*countdown_)) countdown_ = StartCoroutine(ReconnectCountdown());
}

void CentralAppServerRegister::OnCentralServerConnected() {
  RegisterLog().Info(Tag() + " Connected to Central Server");
  // Runs at each connection, so the central server gets the owner's present description every
  // time.
  CentralServerPeerInfo info;
  info.peerType = appServer_->PeerType();
  info.networkAddress = appServer_->AppAddress();
  info.networkPort = appServer_->AppPort();
  info.extra = appServer_->AppExtra();
  RequestAppServerRegister(info, [this](Engine::AckResponseCode code, const ResponseAppServerRegisterMessage& answer) {
    OnAppServerRegistered(code, answer);
  });
}

void CentralAppServerRegister::OnAppServerRegistered(Engine::AckResponseCode code,
                                                     const ResponseAppServerRegisterMessage& answer) {
  // With another code the flag stays as it was, and the callback is what tells the owner.
  if (code == Engine::AckResponseCode::Success) registered_ = true;
  if (onAppServerRegistered) onAppServerRegistered(code, answer);
}

Engine::Routine CentralAppServerRegister::ReconnectCountdown() {
  // Logs 5, 4, 3, 2, 1 and waits a second after each, so the next attempt comes about five seconds
  // after the drop.
  for (int left = kCountdownSeconds; left >= 1; --left) {
    RegisterLog().Info(Tag() + " Reconnect to central in " + std::to_string(left) + " seconds...");
    co_await Engine::WaitForSecondsRealtime(1.0f);
  }
  // Must come before the connect: an attempt that fails at once calls OnClientDisconnected while
  // this routine still runs, and with the handle still set no new countdown would start.
  countdown_.reset();
  ConnectToCentralServer();
}

}  // namespace Varkendel::MMO
