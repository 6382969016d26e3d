#pragma once

// The real central server for tests of what talks to it: on a free 127.0.0.1 port over TLS with
// the test authority, a temporary SQLite store and cheap password hashing, in a world of its
// own. Its registration secret is kSecret; app servers and clients trust `certificates`.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/TlsSettings.h"
#include "engine/storage/TempFolder.h"
#include "mmo/central/CentralServer.h"
#include "mmo/store/SqliteAccountStore.h"
#include "support/TestCertificates.h"

namespace TestSupport {

class RealCentralWorld {
 public:
  static constexpr const char* kSecret = "test-deployment-secret";

  TestCertificates certificates;
  TempFolder folder;
  std::unique_ptr<Varkendel::MMO::SqliteAccountStore> store;
  Engine::World world;
  Varkendel::MMO::CentralServer* server = nullptr;
  double accountsNow = 1000;

  // Settings a test may change before Start.
  Varkendel::MMO::CentralServerSettings settings;
  bool useWebSocket = false;  // listen with WebSockets over the TLS

  RealCentralWorld() {
    settings.accounts.hashing = {1, 1024, 1};
    settings.registerSecret = kSecret;
    settings.startMapName = "Meadow";
  }

  // Listens on `port` (0: a free one); false when the store or the listener could not start.
  bool Start(uint16_t port = 0) {
    std::string error;
    if (!store) store = Varkendel::MMO::SqliteAccountStore::Open((folder.Path() / "central.sqlite").string(), error);
    if (!store) return false;
    Engine::World::Scope scope(world);
    if (!server) server = Engine::GameObject::Create(world, "Central")->AddComponent<Varkendel::MMO::CentralServer>();
    server->networkPort = port;
    server->serverBindAddress = "127.0.0.1";
    server->maxConnections = 300;
    server->tls.enabled = true;
    server->tls.certificateFile = certificates.server.certificateFile;
    server->tls.privateKeyFile = certificates.server.keyFile;
    server->useWebSocket = useWebSocket;
    server->Configure(*store, settings, [this] { return accountsNow; });
    return server->Listen();
  }
  void Stop() {
    Engine::World::Scope scope(world);
    if (server) server->StopServer();
  }
  uint16_t Port() const { return server ? server->ServerPort() : 0; }

  // Points an app-server role's settings at this server: the test certificate it serves with, the
  // authority it checks the central server by, the port and the deployment's secret.
  template <class RoleSettings>
  void PointRoleHere(RoleSettings& settings) const {
    settings.certificateFile = certificates.server.certificateFile;
    settings.privateKeyFile = certificates.server.keyFile;
    settings.centralAuthorityFile = certificates.authorityFile;
    settings.centralPort = Port();
    settings.registerSecret = kSecret;
  }

  // The TLS settings a client of this server uses.
  Engine::TlsSettings ClientTls() const {
    Engine::TlsSettings tls;
    tls.enabled = true;
    tls.authorityFile = certificates.authorityFile;
    return tls;
  }
};

}  // namespace TestSupport
