#pragma once

// The multi-server client against the stand-in central server: a client world holding the client
// instance with its central and map managers, and a server world holding the stand-in central
// server (over TLS with a test authority, and over ENet on 127.0.0.1, which is not secure) and a
// map server on a free ENet port. One clock steps both.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "mmo/client/CentralNetworkManager.h"
#include "mmo/client/MMOClientInstance.h"
#include "support/StandInCentralWorld.h"
#include "support/TestClock.h"

namespace TestSupport {

class MmoClientWorlds {
 public:
  TestClock clock;
  StandInCentralWorld servers;
  Engine::World& serverWorld = servers.serverWorld;
  Engine::World clientWorld;
  StandInCentralServer* central = servers.central;
  Engine::NetGameManager* mapServer = servers.mapServer;
  Varkendel::MMO::CentralNetworkManager* centralClient = nullptr;
  Engine::NetGameManager* mapClient = nullptr;
  Varkendel::MMO::MMOClientInstance* instance = nullptr;

  explicit MmoClientWorlds(float requestTimeoutSeconds = 5.0f) {
    Varkendel::MMO::MMOClientInstance::ClearClientData();
    clock.Add(serverWorld);
    clock.Add(clientWorld);
    Engine::World::Scope scope(clientWorld);
    Engine::GameObject* root = Engine::GameObject::Create(clientWorld, "MmoClient");
    root->SetActive(false);
    centralClient = root->AddComponent<Varkendel::MMO::CentralNetworkManager>();
    centralClient->requestTimeoutSeconds = requestTimeoutSeconds;
    centralClient->tls = servers.ClientTls();
    mapClient = Engine::GameObject::Create(clientWorld, "MapClient")->AddComponent<Engine::NetGameManager>();
    instance = root->AddComponent<Varkendel::MMO::MMOClientInstance>();
    instance->centralNetworkManager = centralClient;
    instance->mapNetworkManager = mapClient;
    root->SetActive(true);
  }

  // The port the plain connection takes (the stand-in's ENet port), and the TLS one.
  uint16_t CentralPort() const { return servers.CentralPort(); }
  uint16_t SecurePort() const { return servers.SecurePort(); }

  // Starts the central client through the instance and steps until it is connected: over the
  // secure in-process pair, or (`secure` false) over plain ENet as the network layer connects.
  bool ConnectCentral(bool secure = true) {
    centralClient->tls.enabled = secure;
    {
      Engine::World::Scope scope(clientWorld);
      instance->StartCentralClient("127.0.0.1", secure ? SecurePort() : CentralPort());
    }
    return clock.StepUntil([&] { return centralClient->IsClientConnected(); });
  }

  // Steps until the client has no request waiting (bounded).
  bool Settle() {
    return clock.StepUntil([&] { return centralClient->PendingRequestCount() == 0; });
  }
};

}  // namespace TestSupport
