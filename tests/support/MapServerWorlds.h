#pragma once

// A map server and its players' clients, each in its own world of the session kit
// (SessionWorlds.h), on one clock: the server is a MapNetworkManager serving the map Meadow as a
// dedicated host, the clients are MapNetworkManagers joining over in-process pairs with the
// login identity in their ready message. The server hands each identity to `admit` (by default:
// every identity is confirmed and its character spawned under the name Join gave); the central
// server is not reached (its port is 0, so its register only counts down).

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "engine/net/LoopbackTransport.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/servers/MapNetworkManager.h"
#include "support/SessionWorlds.h"

namespace TestSupport {

using MapSessionManager = RecordingSessionManager<Varkendel::MMO::MapNetworkManager>;
using MapSessionPeer = BasicSessionPeer<MapSessionManager>;

class MapServerWorlds {
 public:
  MapSessionPeer server{"MapServer"};
  std::vector<std::unique_ptr<MapSessionPeer>> clients;
  TestClock clock;
  // The identities the server's seam heard, in order.
  std::vector<std::pair<Engine::ConnectionId, Varkendel::MMO::MapLoginIdentity>> identities;
  // Character names by character id, for the default admission.
  std::map<std::string, std::string> names;
  // What the server does with an identity; by default it spawns the character.
  std::function<void(Engine::ConnectionId, const Varkendel::MMO::MapLoginIdentity&)> admit;

  MapServerWorlds() {
    // The recording manager has the map manager's extension hooks (declared before any is fired).
    Varkendel::DevExtUtils::DeclareBase<MapSessionManager, Varkendel::MMO::MapNetworkManager>();
    clock.Add(server.world);
    Varkendel::MMO::MMOClientInstance::ClearClientData();
    server.manager->centralNetworkPort = 0;
    admit = [this](Engine::ConnectionId connection, const Varkendel::MMO::MapLoginIdentity& identity) {
      server.manager->SpawnPlayerCharacter(connection,
                                           server.Record(identity.characterId, names[identity.characterId]));
    };
    server.manager->onLoginIdentity = [this](Engine::ConnectionId connection,
                                             const Varkendel::MMO::MapLoginIdentity& identity) {
      identities.emplace_back(connection, identity);
      if (admit) admit(connection, identity);
    };
  }
  ~MapServerWorlds() { Varkendel::MMO::MMOClientInstance::ClearClientData(); }

  // Serves Meadow; true once players may be spawned.
  bool Start() {
    {
      Engine::World::Scope scope(server.world);
      server.manager->selectedCharacter = server.Record("map-Meadow", "map-Meadow");
      server.manager->startType = GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType::Host;
      server.manager->StartGame();
    }
    return clock.StepUntil([&] { return server.manager->State().isReadyToInstantiatePlayers; });
  }

  // A client world that joins with this identity (the client instance's statics, which its ready
  // message reads); stepped until the server heard its ready message.
  MapSessionPeer& Join(const std::string& userId, const std::string& token, const std::string& characterId,
                       const std::string& name) {
    names[characterId] = name;
    SetIdentity(userId, token, characterId);
    clients.push_back(std::make_unique<MapSessionPeer>("MapClient" + std::to_string(clients.size() + 1)));
    MapSessionPeer& peer = *clients.back();
    const size_t heard = identities.size();
    Connect(peer);
    clock.StepUntil([&] { return identities.size() > heard; });
    return peer;
  }

  static void SetIdentity(const std::string& userId, const std::string& token, const std::string& characterId) {
    Varkendel::MMO::MMOClientInstance::UserId = userId;
    Varkendel::MMO::MMOClientInstance::AccessToken = token;
    Varkendel::MMO::MMOClientInstance::SelectCharacterId = characterId;
  }

  // Puts a client world on the clock and starts its client towards the server over an
  // in-process pair; it is not stepped yet.
  template <class Peer>
  void Connect(Peer& peer) {
    clock.Add(peer.world);
    peer.manager->centralNetworkPort = 0;
    auto [serverEnd, clientEnd] = Engine::LoopbackTransport::CreatePair();
    server.manager->AddServerTransport(std::move(serverEnd));
    Engine::World::Scope scope(peer.world);
    peer.manager->StartClient(std::move(clientEnd));
  }

  size_t ServerConnections() const { return server.manager->ConnectionIds().size(); }

  // The live character of a character id on the server (none when it plays elsewhere).
  TestSessionCharacter* OnServer(const std::string& characterId) const {
    Varkendel::INetPlayerCharacter* character = nullptr;
    if (!server.manager->TryGetPlayerCharacterById(characterId, character)) return nullptr;
    return dynamic_cast<TestSessionCharacter*>(character);
  }

  void Settle() { clock.StepFrames(4); }
};

}  // namespace TestSupport
