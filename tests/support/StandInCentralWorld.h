#pragma once

// A server world for the multi-server client's tests: the stand-in central server (over an
// in-process pair marked secure, and over ENet on a free 127.0.0.1 port, which is not secure) and
// a map server on a free ENet port that the stand-in's select answers name.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetGameManager.h"
#include "support/SecureMarkedTransport.h"
#include "support/StandInCentralServer.h"

namespace TestSupport {

class StandInCentralWorld {
 public:
  Engine::World serverWorld;
  StandInCentralServer* central = nullptr;
  Engine::NetGameManager* mapServer = nullptr;

  StandInCentralWorld() {
    Engine::World::Scope scope(serverWorld);
    central = Engine::GameObject::Create(serverWorld, "Central")->AddComponent<StandInCentralServer>();
    central->serverBindAddress = "127.0.0.1";
    central->networkPort = 0;
    central->StartServer();
    mapServer = Engine::GameObject::Create(serverWorld, "MapServer")->AddComponent<Engine::NetGameManager>();
    mapServer->serverBindAddress = "127.0.0.1";
    mapServer->networkPort = 0;
    mapServer->StartServer();
    central->mapPort = mapServer->ServerPort();
  }

  // The stand-in's ENet port (a plain connection).
  uint16_t CentralPort() const { return central->ServerPort(); }

  // A new secure-marked connection to the stand-in: the client end (the server end is served).
  std::unique_ptr<Engine::Transport> SecureConnection() {
    auto [serverEnd, clientEnd] = Engine::LoopbackTransport::CreatePair("127.0.0.1");
    central->AddServerTransport(std::move(serverEnd));
    return std::make_unique<SecureMarkedTransport>(std::move(clientEnd));
  }
};

}  // namespace TestSupport
