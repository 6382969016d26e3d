#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "mmo/client/CentralNetworkManager.h"
#include "mmo/messages/MmoAppServerMessages.h"

namespace Varkendel::MMO {

class IAppServer;

// An app server's connection to the central server: when its owner starts serving it connects,
// sends one signed registration describing the app server (IAppServer) and records whether the
// central server took it; when the connection drops (or never comes up) it counts down five
// seconds of real time, one log line a second, and connects again, for as long as it lives.
//
// It is a component beside its owner (Create). It runs over TLS to the central server with the
// owner's `tls` authorities and the deployment's `registerSecret`, both set on it before the
// owner serves. Its network is pumped by the owner only (Pump, in the owner's after-frame step
// while serving), so events and answers are handled after the owner's own messages of that frame;
// the countdown runs on its own. The owner may register further handlers and send further
// requests on this connection (the map spawner's spawn requests, a map server's checks).
class CentralAppServerRegister : public CentralNetworkManager {
 public:
  using RegisteredCallback =
      std::function<void(Engine::AckResponseCode code, const ResponseAppServerRegisterMessage& answer)>;

  // Adds the register to `object` for `appServer` (which must outlive it). The owner runs its
  // own "OnInitCentralAppServerRegister" hooks right after.
  static CentralAppServerRegister& Create(Engine::GameObject& object, IAppServer& appServer);

  // Called on every answer to the registration request, whatever its code.
  RegisteredCallback onAppServerRegistered;

  bool IsRegisteredToCentralServer() const { return registered_; }
  IAppServer& AppServer() const { return *appServer_; }
  // Whether the five-second countdown is running.
  bool IsWaitingToReconnect() const { return countdown_.has_value(); }

  // The owner started or stopped serving (the register itself never serves: these take the
  // network layer's own server hooks).
  void OnStartServer() override;
  void OnStopServer() override;
  void ConnectToCentralServer();
  void DisconnectFromCentralServer();
  // Polls the connection and dispatches its events and messages.
  void Pump();

  // The network runs only when the owner pumps it.
  void OnAfterFrame() override {}

 protected:
  void OnClientConnected() override;
  void OnClientDisconnected(const Engine::DisconnectInfo& info) override;

 private:
  void OnCentralServerConnected();
  void OnAppServerRegistered(Engine::AckResponseCode code, const ResponseAppServerRegisterMessage& answer);
  Engine::Routine ReconnectCountdown();
  std::string Tag() const;

  IAppServer* appServer_ = nullptr;
  bool registered_ = false;
  std::optional<Engine::RoutineHandle> countdown_;
};

}  // namespace Varkendel::MMO
