#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "support/EntityTemplates.h"
#include "support/FakeGameNetworkManager.h"
#include "support/GameInstanceBuilder.h"
#include "support/LoopbackJoin.h"
#include "support/TestClock.h"

namespace TestSupport {

// One peer of a game: its own world with a game instance, a network manager on a persistent
// object and the game network manager's stand-in.
struct GamePeer {
  // Makes the peer's manager in its world instead of a bare NetGameManager: a game network
  // manager made so answers for the game itself, and the stand-in is then not registered.
  using ManagerFactory = std::function<Engine::NetGameManager*(Engine::World&)>;

  Engine::World world;
  Engine::NetGameManager* manager = nullptr;
  Varkendel::GameInstance* gameInstance = nullptr;
  std::unique_ptr<FakeGameNetworkManager> gameManager;

  explicit GamePeer(const std::string& name, const GameInstanceBuilder& instance = {},
                    const ManagerFactory& makeManager = {}) {
    Engine::World::Scope scope(world);
    gameInstance = instance.Build(world);
    manager = makeManager ? makeManager(world)
                          : Engine::GameObject::Create(world, name)->AddComponent<Engine::NetGameManager>();
    gameManager = std::make_unique<FakeGameNetworkManager>(world);
  }

  // The object of that id on this peer, as a T (none when missing or of another kind).
  template <class T>
  T* Find(uint32_t objectId) const {
    return manager->FindSpawned<T>(objectId);
  }
};

// A host (a server with its own client, in one world) and a separate client world joined to it
// over an in-process pair, stepped by one hand-driven clock.
class HostClientWorlds {
 public:
  GamePeer host{"HostManager"};
  GamePeer client{"ClientManager"};
  TestClock clock;

  // `makeHost` (when set) makes the host's manager (GamePeer).
  explicit HostClientWorlds(const std::vector<EntityTemplate>& templates = {},
                            const GamePeer::ManagerFactory& makeHost = {})
      : host{"HostManager", {}, makeHost} {
    clock.Add(host.world);
    clock.Add(client.world);
    for (const EntityTemplate& t : templates) Register(t);
  }

  // Templates are registered on both peers before they start.
  void Register(const EntityTemplate& t) {
    t.RegisterWith(*host.manager);
    t.RegisterWith(*client.manager);
  }

  // Starts the host, joins the client and steps until the host counts it ready.
  bool Start() { return JoinOverLoopback(host.world, *host.manager, client.world, *client.manager, clock); }

  // The remote client's connection as the host numbers it (kNoConnection before it is ready).
  Engine::ConnectionId ClientConnection() const { return ReadyRemoteClient(*host.manager); }
  // The host's own client's connection.
  Engine::ConnectionId HostOwnConnection() const { return host.manager->ClientConnectionId(); }

  // Spawns the template on the host, owned by `owner`, and steps until the client has it too.
  template <class T>
  T* Spawn(const EntityTemplate& t, Engine::ConnectionId owner, uint32_t* objectId = nullptr) {
    Engine::GameObject* go = t.Build(host.world);
    {
      Engine::World::Scope scope(host.world);
      if (!host.manager->Spawn(*go, owner)) return nullptr;
    }
    const uint32_t id = go->GetComponent<Engine::NetworkIdentity>()->ObjectId();
    if (objectId) *objectId = id;
    if (!clock.StepUntil([&] { return client.Find<T>(id) != nullptr; })) return nullptr;
    return go->GetComponent<T>();
  }
};

}  // namespace TestSupport
