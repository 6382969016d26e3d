#pragma once

// The chat relay as a deployment runs it, for tests: the real central server (RealCentralWorld),
// a chat server in a world of its own registered there, and map servers, each in its own world
// with its registration at the central server (the ticket issuer) and its chat client handing
// what arrives to a recording receiver. One clock steps them all; each map server's registration
// is pumped after its frame, as its owner does.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ChatRole.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/ChatNetworkManager.h"
#include "mmo/servers/IAppServer.h"
#include "support/FakeAppServer.h"
#include "support/RealCentralWorld.h"
#include "support/RecordingChatRelayReceiver.h"
#include "support/TestClock.h"

namespace TestSupport {

class ChatRelayWorlds {
 public:
  using MapApp = FakeAppServer;

  struct MapServer {
    Engine::World world;
    MapApp app;
    Varkendel::MMO::CentralAppServerRegister* reg = nullptr;
    Varkendel::MMO::ChatNetworkManager* chat = nullptr;
    RecordingChatRelayReceiver receiver;
  };

  RealCentralWorld central;
  TestClock clock;
  Engine::World chatWorld;
  Varkendel::MMO::ChatNetworkManager* chat = nullptr;
  std::vector<std::unique_ptr<MapServer>> maps;

  // Starts the central and chat servers and waits for the chat server's registration.
  bool Start() { return StartCentral() && StartChat(); }
  bool StartCentral() {
    if (!central.Start()) return false;
    clock.Add(central.world);
    clock.Add(chatWorld);
    return true;
  }
  bool StartChat() {
    chat = Roadhaven::StartChatRole(chatWorld, RoleSettings(central));
    return chat != nullptr && ChatRegistered();
  }
  // The chat role's settings against `central`: a free 127.0.0.1 port, the test certificates and
  // the deployment's secret.
  static Roadhaven::ChatRoleSettings RoleSettings(const RealCentralWorld& central) {
    Roadhaven::ChatRoleSettings settings;
    settings.port = 0;
    settings.bindAddress = "127.0.0.1";
    settings.maxConnections = 16;
    central.PointRoleHere(settings);
    return settings;
  }
  // Waits for the chat server (`chat`, however it was started) to be registered.
  bool ChatRegistered() {
    return StepUntil([&] { return chat->CentralRegister().IsRegisteredToCentralServer(); });
  }

  // A map server of `mapId`, registered at the central server (not yet linked to the chat server
  // unless `link`).
  MapServer& AddMapServer(
      const std::string& mapId, bool link = true,
      Varkendel::MMO::CentralServerPeerType type = Varkendel::MMO::CentralServerPeerType::MapServer) {
    auto map = std::make_unique<MapServer>();
    MapServer& m = *map;
    maps.push_back(std::move(map));
    clock.Add(m.world);
    m.app.centralPort = central.Port();
    m.app.appPort = 8000 + static_cast<int32_t>(maps.size());
    m.app.mapId = mapId;
    m.app.type = type;
    {
      Engine::World::Scope scope(m.world);
      m.reg = &Varkendel::MMO::CentralAppServerRegister::Create(*Engine::GameObject::Create(m.world, mapId), m.app);
      m.reg->tls = central.ClientTls();
      m.reg->registerSecret = RealCentralWorld::kSecret;
      m.reg->OnStartServer();
      m.chat = Engine::GameObject::Create(m.world, mapId + "Chat")->AddComponent<Varkendel::MMO::ChatNetworkManager>();
      m.chat->tls = central.ClientTls();
      m.chat->ticketIssuer = m.reg;
    }
    StepUntil([&] { return m.reg->IsRegisteredToCentralServer(); });
    if (link) Link(m);
    return m;
  }
  bool Link(MapServer& m) {
    {
      Engine::World::Scope scope(m.world);
      if (!m.chat->StartClient(m.receiver, "127.0.0.1", chat->ServerPort())) return false;
    }
    return StepUntil([&] { return m.chat->IsLinked() && chat->Tables().IsMapServer(ChatConnectionOf(m)); });
  }
  // The chat server's connection id of map server `m`'s link.
  Engine::ConnectionId ChatConnectionOf(const MapServer& m) const { return m.chat->ClientConnectionId(); }

  void Step() {
    clock.Step();
    for (auto& m : maps) {
      Engine::World::Scope scope(m->world);
      if (m->reg->IsClient()) m->reg->Pump();
    }
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
};

}  // namespace TestSupport
