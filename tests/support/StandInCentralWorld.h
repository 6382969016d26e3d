#pragma once

// A server world for the multi-server client's tests: the stand-in central server (over TLS on a
// free 127.0.0.1 port with a test authority, and over ENet on another, which is not secure) and
// a map server on a free ENet port that the stand-in's select answers name.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include "engine/net/NetGameManager.h"
#include "engine/net/TlsSettings.h"
#include "engine/net/Transport.h"
#include "engine/net/TransportFactory.h"
#include "support/StandInCentralServer.h"
#include "support/TestCertificates.h"

namespace TestSupport {

class StandInCentralWorld {
 public:
  TestCertificates certificates;
  Engine::World serverWorld;
  StandInCentralServer* central = nullptr;
  Engine::NetGameManager* mapServer = nullptr;

  StandInCentralWorld() {
    Engine::World::Scope scope(serverWorld);
    central = Engine::GameObject::Create(serverWorld, "Central")->AddComponent<StandInCentralServer>();
    central->serverBindAddress = "127.0.0.1";
    central->networkPort = 0;
    central->StartServer();
    Engine::TlsSettings tls;
    tls.enabled = true;
    tls.certificateFile = certificates.server.certificateFile;
    tls.privateKeyFile = certificates.server.keyFile;
    std::string error;
    auto secure = Engine::ListenTransport(tls, false, "127.0.0.1", 0, 16, central->maxMessageSize, error);
    secureListener_ = secure.get();
    central->AddServerTransport(std::move(secure));
    mapServer = Engine::GameObject::Create(serverWorld, "MapServer")->AddComponent<Engine::NetGameManager>();
    mapServer->serverBindAddress = "127.0.0.1";
    mapServer->networkPort = 0;
    mapServer->StartServer();
    central->mapPort = mapServer->ServerPort();
  }

  // The stand-in's ENet port (a plain connection).
  uint16_t CentralPort() const { return central->ServerPort(); }

  // The stand-in's TLS port, and the client settings that trust its certificate.
  uint16_t SecurePort() const { return Engine::ListeningPort(secureListener_); }
  Engine::TlsSettings ClientTls() const {
    Engine::TlsSettings tls;
    tls.enabled = true;
    tls.authorityFile = certificates.authorityFile;
    return tls;
  }

 private:
  Engine::Transport* secureListener_ = nullptr;
};

}  // namespace TestSupport
