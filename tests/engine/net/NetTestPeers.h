/*
 * Supplies the shared fixtures of the network tests: a behaviour that records what happens to it,
 * factories for two kinds of object, and a peer with its own world and manager. A test builds one
 * or more Peers, starts their managers, spawns through Peer::Spawn and advances time with
 * StepUntil or StepFrames. Nothing moves between the peers' worlds on its own; the test's thread
 * drives them frame by frame. The free functions are inline because several test sources include
 * this header.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkTransform.h"
#include "engine/net/SyncField.h"
#include "engine/net/SyncList.h"

namespace Engine::NetTest {

// A networked object with one of everything the tests look at.
class Actor : public NetworkBehaviour {
 public:
  SyncField<int32_t> score{this};
  SyncField<std::string> secret{this};  // owner only
  SyncField<Vector3> aim{this};         // written by the owner, relayed
  SyncList<int32_t> items{this};
  SyncList<int32_t> ownerItems{this};  // owner only

  // These records are plain members and are not synced, so a peer's copy holds just what ran or
  // was seen on that copy.
  int serverAdds = 0;
  int allPings = 0;
  std::vector<std::string> ownerHellos;
  std::vector<bool> ownerStates;
  std::vector<DestroyReason>* destroySink = nullptr;  // outlives the object
  std::vector<std::pair<bool, int32_t>> scoreChanges;
  std::vector<std::pair<SyncListOp, int32_t>> itemOps;
  // Interest: when set, only these connections (and the owner) receive the object.
  bool limitInterest = false;
  std::unordered_set<ConnectionId> allowed;

  void RegisterRemoteCalls(RemoteCalls& calls) override {
    // The strings are the names tests pass to Call, and the parameter types of the methods are the
    // ones the arguments must have.
    calls.ToServer("ServerAdd", &Actor::ServerAdd);
    calls.ToAllClients("AllPing", &Actor::AllPing);
    calls.ToOwner("TargetHello", &Actor::TargetHello);
  }
  void OnSetup() override {
    score.delivery = Delivery::ReliableOrdered;
    secret.mode = SyncMode::ServerToOwner;
    aim.mode = SyncMode::OwnerToServerRelay;
    aim.delivery = Delivery::Sequenced;
    ownerItems.SetOwnerOnly(true);
    score.onChange.Add([this](bool initial, const int32_t& v) { scoreChanges.push_back({initial, v}); });
    items.onOperation.Add([this](SyncListOp op, int32_t i) { itemOps.push_back({op, i}); });
  }
  void OnSetOwnerClient(bool isOwner) override { ownerStates.push_back(isOwner); }
  void OnNetworkDestroy(DestroyReason reason) override {
    if (destroySink) destroySink->push_back(reason);
  }
  bool RebuildSubscribers(std::unordered_set<ConnectionId>& subscribers, bool) override {
    // False leaves the choice to the default rule, under which a ready client subscribes. True
    // makes the filled set the answer, so an empty `allowed` shuts out everyone but the owner.
    if (!limitInterest) return false;
    subscribers.insert(allowed.begin(), allowed.end());
    return true;
  }

  void ServerAdd(int32_t amount) { serverAdds += amount; }
  void AllPing(int32_t) { ++allPings; }
  void TargetHello(const std::string& text) { ownerHellos.push_back(text); }
};

inline GameObject* MakeActor(World& world) {
  GameObject* go = GameObject::Create(world, "Actor");
  // The id must equal the name given to RegisterTemplate in Peer, or Spawn finds no template and
  // refuses the object.
  go->AddComponent<NetworkIdentity>()->SetAssetId("Actor");
  go->AddComponent<Actor>();
  return go;
}

// An object whose owning client sends its own pose.
inline GameObject* MakeMover(World& world) {
  GameObject* go = GameObject::Create(world, "Mover");
  go->AddComponent<NetworkIdentity>()->SetAssetId("Mover");
  go->AddComponent<NetworkTransform>()->ownerClientCanSendTransform = true;
  return go;
}

// One peer: its own world with a network manager on a persistent object.
struct Peer {
  World world;
  NetGameManager* manager = nullptr;
  explicit Peer(const std::string& name = "Peer") {
    World::Scope scope(world);
    GameObject* go = GameObject::Create(world, name);
    manager = go->AddComponent<NetGameManager>();
    manager->serverBindAddress = "127.0.0.1";
    // Port 0 lets the system pick a free port, so servers started side by side do not collide.
    manager->networkPort = 0;
    // Both templates are registered on every peer, since a client needs the factory to build what
    // the server spawns.
    manager->RegisterTemplate("Actor", MakeActor);
    manager->RegisterTemplate("Mover", MakeMover);
  }
  void Step(float dt = 1.0f / 60.0f) { world.Step(dt); }
  Actor* Find(uint32_t objectId) const { return manager->FindSpawned<Actor>(objectId); }
  Actor* Spawn(ConnectionId owner) {
    World::Scope scope(world);
    GameObject* go = MakeActor(world);
    // A refused spawn gives nullptr, which callers check before they use the actor.
    if (!manager->Spawn(*go, owner)) return nullptr;
    return go->GetComponent<Actor>();
  }
};

// Steps the peers in turn until `done` holds (at most `maxFrames` rounds, never sleeping).
inline bool StepUntil(const std::vector<Peer*>& peers, const std::function<bool()>& done, int maxFrames = 3000) {
  for (int i = 0; i < maxFrames; ++i) {
    // Tested before stepping, so a condition that already holds costs no frame. The 3000 default
    // rounds at 1/60 s make 50 s of world time.
    if (done()) return true;
    for (Peer* p : peers) p->Step();
  }
  // The last round may have fulfilled the condition, so it is asked once more.
  return done();
}
inline void StepFrames(const std::vector<Peer*>& peers, int frames) {
  for (int i = 0; i < frames; ++i)
    for (Peer* p : peers) p->Step();
}

}  // namespace Engine::NetTest
