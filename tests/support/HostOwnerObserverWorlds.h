#pragma once

// A host and two client worlds joined to it over in-process pairs: the owner of the objects a
// test spawns for it, and an observer that only watches. Every end's sends are recorded, and one
// hand-driven clock steps all three.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "support/HostClientWorlds.h"
#include "support/RecordingTransport.h"
#include "support/TestClock.h"

namespace TestSupport {

class HostOwnerObserverWorlds {
 public:
  GamePeer host{"HostManager"};
  GamePeer owner{"OwnerManager"};
  GamePeer observer{"ObserverManager"};
  TestClock clock;
  // What each client sends to the host, and what the host sends to each.
  RecordingTransport* ownerSends = nullptr;
  RecordingTransport* observerSends = nullptr;
  RecordingTransport* hostToOwner = nullptr;
  RecordingTransport* hostToObserver = nullptr;
  Engine::ConnectionId ownerConnection = Engine::kNoConnection;
  Engine::ConnectionId observerConnection = Engine::kNoConnection;

  HostOwnerObserverWorlds() {
    clock.Add(host.world);
    clock.Add(owner.world);
    clock.Add(observer.world);
  }

  void Register(const EntityTemplate& t) {
    for (GamePeer* p : {&host, &owner, &observer}) t.RegisterWith(*p->manager);
  }

  // Starts the host and joins the owner, then the observer.
  bool Start() {
    {
      Engine::World::Scope scope(host.world);
      if (!host.manager->StartOfflineHost()) return false;
    }
    return Join(owner, ownerSends, hostToOwner, ownerConnection) &&
           Join(observer, observerSends, hostToObserver, observerConnection);
  }

  // Spawns the template on the host owned by `connection` and steps until both clients have it.
  template <class T>
  T* Spawn(const EntityTemplate& t, Engine::ConnectionId connection, uint32_t& objectId,
           const Engine::Vector3& position = {}) {
    Engine::GameObject* go = t.Build(host.world);
    go->GetTransform().SetPosition(position);
    {
      Engine::World::Scope scope(host.world);
      if (!host.manager->Spawn(*go, connection)) return nullptr;
    }
    objectId = go->GetComponent<Engine::NetworkIdentity>()->ObjectId();
    const uint32_t id = objectId;
    if (!clock.StepUntil([&] { return owner.Find<T>(id) && observer.Find<T>(id); })) return nullptr;
    return go->GetComponent<T>();
  }

  void ClearRecords() {
    for (RecordingTransport* r : {ownerSends, observerSends, hostToOwner, hostToObserver})
      if (r) r->sent.clear();
  }

 private:
  bool Join(GamePeer& client, RecordingTransport*& clientSends, RecordingTransport*& hostSends,
            Engine::ConnectionId& connection) {
    auto [serverEnd, clientEnd] = Engine::LoopbackTransport::CreatePair();
    auto serverSide = std::make_unique<RecordingTransport>(std::move(serverEnd));
    auto clientSide = std::make_unique<RecordingTransport>(std::move(clientEnd));
    hostSends = serverSide.get();
    clientSends = clientSide.get();
    std::vector<Engine::ConnectionId> before = ReadyConnections();
    if (!host.manager->AddServerTransport(std::move(serverSide))) return false;
    {
      Engine::World::Scope scope(client.world);
      if (!client.manager->StartClient(std::move(clientSide))) return false;
    }
    return clock.StepUntil([&] {
      for (Engine::ConnectionId c : ReadyConnections())
        if (std::find(before.begin(), before.end(), c) == before.end()) {
          connection = c;
          return true;
        }
      return false;
    });
  }

  std::vector<Engine::ConnectionId> ReadyConnections() const {
    std::vector<Engine::ConnectionId> ready;
    for (Engine::ConnectionId c : host.manager->ConnectionIds())
      if (c != host.manager->ClientConnectionId() && host.manager->IsReady(c)) ready.push_back(c);
    return ready;
  }
};

}  // namespace TestSupport
