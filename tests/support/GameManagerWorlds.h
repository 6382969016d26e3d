#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetworkIdentity.h"
#include "support/GameInstanceBuilder.h"
#include "support/LoopbackJoin.h"
#include "support/TestClock.h"
#include "support/TestGameNetworkManager.h"
#include "support/TestPlayerCharacter.h"

namespace TestSupport {

// One peer running the network game manager: its own world with a game instance, the manager on
// a persistent object and the client services it calls.
struct GameManagerPeer {
  Engine::World world;
  Varkendel::GameInstance* gameInstance = nullptr;
  TestGameNetworkManager* manager = nullptr;
  std::unique_ptr<FakeClientServices> services;

  explicit GameManagerPeer(const std::string& name, const GameInstanceBuilder& instance = {}) {
    Engine::World::Scope scope(world);
    gameInstance = instance.Build(world);
    manager = Engine::GameObject::Create(world, name)->AddComponent<TestGameNetworkManager>();
    services = std::make_unique<FakeClientServices>(world);
    manager->RegisterTemplate(kCharacterAsset, [](Engine::World& w) { return MakeCharacterObject(w, "Character"); });
  }

  static constexpr const char* kCharacterAsset = "TestPlayerCharacter";
  static Engine::GameObject* MakeCharacterObject(Engine::World& w, const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(w, name);
    go->AddComponent<Engine::NetworkIdentity>()->SetAssetId(kCharacterAsset);
    go->AddComponent<TestPlayerCharacter>();
    return go;
  }

  // A player character object owned by `owner`, spawned on this peer's server.
  TestPlayerCharacter* SpawnCharacter(const std::string& id, const std::string& name, Engine::ConnectionId owner) {
    Engine::World::Scope scope(world);
    Engine::GameObject* go = MakeCharacterObject(world, "Character " + id);
    auto* character = go->GetComponent<TestPlayerCharacter>();
    character->id = id;
    character->characterName = name;
    if (!manager->Spawn(*go, owner)) return nullptr;
    return character;
  }
};

// A host running the network game manager and a separate client world running one too, joined
// over an in-process pair and stepped by one hand-driven clock.
class GameManagerWorlds {
 public:
  GameManagerPeer host{"HostManager"};
  GameManagerPeer client{"ClientManager"};
  TestClock clock;

  GameManagerWorlds() {
    clock.Add(host.world);
    clock.Add(client.world);
  }

  // Starts the host, joins the client and steps until the host counts it ready.
  bool Start() { return JoinOverLoopback(host.world, *host.manager, client.world, *client.manager, clock); }

  // The remote client's connection as the host numbers it (kNoConnection before it is ready).
  Engine::ConnectionId ClientConnection() const { return ReadyRemoteClient(*host.manager); }
};

}  // namespace TestSupport
