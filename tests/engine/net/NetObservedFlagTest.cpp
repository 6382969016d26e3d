#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NetTestPeers.h"

namespace Engine {
namespace {

using NetTest::Actor;
using NetTest::Peer;
using NetTest::StepUntil;

// A networked behaviour with nothing of its own, on a child of the object.
class Watcher : public NetworkBehaviour {};

GameObject* MakeWatched(World& world) {
  GameObject* root = NetTest::MakeActor(world);
  root->GetComponent<NetworkIdentity>()->SetAssetId("Watched");
  GameObject* child = GameObject::Create(world, "Watcher");
  child->GetTransform().SetParent(&root->GetTransform());
  child->AddComponent<Watcher>();
  return root;
}

// A server and one client over ENet on loopback; the server spawns a Watched object nobody owns,
// so the client's interest alone decides whether it is observed.
struct ObservedWorld {
  Peer server{"Server"};
  Peer client{"Client"};
  NetworkIdentity* identity = nullptr;
  Actor* actor = nullptr;
  Watcher* watcher = nullptr;

  bool Start() {
    for (Peer* p : {&server, &client}) p->manager->RegisterTemplate("Watched", MakeWatched);
    if (!server.manager->StartServer()) return false;
    if (!client.manager->StartClient("127.0.0.1", server.manager->ServerPort())) return false;
    if (!StepUntil(Both(), [&] { return server.manager->IsReady(client.manager->ClientConnectionId()); })) return false;
    World::Scope scope(server.world);
    GameObject* go = MakeWatched(server.world);
    actor = go->GetComponent<Actor>();
    watcher = go->GetComponentInChildren<Watcher>(true);
    if (actor->IsObserved() || watcher->IsObserved()) return false;  // not before it is spawned
    if (!server.manager->Spawn(*go)) return false;
    identity = go->GetComponent<NetworkIdentity>();
    return true;
  }
  std::vector<Peer*> Both() { return {&server, &client}; }
  void SetInterest(bool open) {
    actor->limitInterest = !open;
    identity->RebuildSubscribers();
  }
};

struct Case {
  std::string name;
  std::function<void(ObservedWorld&)> act;
  bool observed;         // what the behaviours still on the object say afterwards
  bool watcherRemains;   // the Watcher is still there to ask
  bool identityRemains;  // the identity is still there, and its subscribers must agree
};

// Every way the object's subscribers change reaches the flag of each behaviour still on it; a
// behaviour or identity removed on the way is never written to again (the address sanitizer
// catches a write to a freed one).
TEST(NetObservedFlag, FollowsTheSubscribersOfTheObject) {
  const std::vector<Case> cases{
      {"spawned to a ready client", [](ObservedWorld&) {}, true, true, true},
      {"interest closed", [](ObservedWorld& w) { w.SetInterest(false); }, false, true, true},
      {"interest closed and opened again",
       [](ObservedWorld& w) {
         w.SetInterest(false);
         w.SetInterest(true);
       },
       true, true, true},
      {"the client leaves",
       [](ObservedWorld& w) {
         w.client.manager->StopClient();
         StepUntil(w.Both(), [&] { return w.identity->ObserverCount() == 0; });
       },
       false, true, true},
      {"the server stops", [](ObservedWorld& w) { w.server.manager->StopServer(); }, false, true, true},
      {"the network manager is destroyed",
       [](ObservedWorld& w) {
         World::Scope scope(w.server.world);
         w.server.world.DestroyImmediate(&w.server.manager->GetGameObject());
       },
       false, true, true},
      {"the identity is removed",
       [](ObservedWorld& w) {
         World::Scope scope(w.server.world);
         w.server.world.DestroyImmediate(w.identity);
       },
       false, true, false},
      {"the watcher is removed, then the interest closes",
       [](ObservedWorld& w) {
         World::Scope scope(w.server.world);
         w.server.world.DestroyImmediate(&w.watcher->GetGameObject());
         w.SetInterest(false);
       },
       false, false, true},
      {"the watcher is removed, then the interest closes and opens",
       [](ObservedWorld& w) {
         World::Scope scope(w.server.world);
         w.server.world.DestroyImmediate(&w.watcher->GetGameObject());
         w.SetInterest(false);
         w.SetInterest(true);
       },
       true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObservedWorld w;
    ASSERT_TRUE(w.Start());
    c.act(w);
    EXPECT_EQ(w.actor->IsObserved(), c.observed);
    if (c.watcherRemains) {
      EXPECT_EQ(w.watcher->IsObserved(), c.observed);
    }
    if (c.identityRemains) {
      EXPECT_EQ(w.identity->ObserverCount() > 0, c.observed);
    }
  }
}

}  // namespace
}  // namespace Engine
