#pragma once

// A map server for tests of the central server's road to it: a plain network manager listening on
// a free 127.0.0.1 port that registers at a central server as the map server of one map through
// the app servers' real register, pumped in its after-frame step while it serves. It plays no
// game: a client the central server sends here only connects.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/TlsSettings.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/IAppServer.h"

namespace TestSupport {

class RegisteredMapServer : public Engine::NetGameManager, public Varkendel::MMO::IAppServer {
 public:
  std::string mapId = "Meadow";
  uint16_t centralPort = 0;
  Varkendel::MMO::CentralAppServerRegister* centralRegister = nullptr;

  // Listens, then registers at the central server on `port` trusting `tls`, signed with `secret`.
  bool Serve(uint16_t port, const Engine::TlsSettings& tls, const std::string& secret) {
    centralPort = port;
    serverBindAddress = "127.0.0.1";
    networkPort = 0;
    if (!centralRegister) centralRegister = &Varkendel::MMO::CentralAppServerRegister::Create(GetGameObject(), *this);
    centralRegister->tls = tls;
    centralRegister->registerSecret = secret;
    if (!StartServer()) return false;
    centralRegister->OnStartServer();
    return true;
  }
  bool Registered() const { return centralRegister && centralRegister->IsRegisteredToCentralServer(); }

  void OnAfterFrame() override {
    NetGameManager::OnAfterFrame();
    if (IsServer() && centralRegister) centralRegister->Pump();
  }

  std::string CentralNetworkAddress() const override { return "127.0.0.1"; }
  int32_t CentralNetworkPort() const override { return centralPort; }
  std::string AppAddress() const override { return "127.0.0.1"; }
  int32_t AppPort() const override { return ServerPort(); }
  std::string AppExtra() const override { return mapId; }
  Varkendel::MMO::CentralServerPeerType PeerType() const override {
    return Varkendel::MMO::CentralServerPeerType::MapServer;
  }
};

}  // namespace TestSupport
