/*
 * Destroys one behaviour of a networked object on one side while the other side still has it, and
 * checks that the rest of the object goes on working. A parameterised fixture spawns a
 * two-behaviour object for its owning client; its tests remove the first behaviour on the server,
 * then try field sync, remote calls, ownership, network destroy and a late join. Separate tests
 * remove it on the client, free an object that was never active, and follow which identity a
 * behaviour reports. Waiting means stepping the peers until a condition holds or for a set number
 * of frames.
 */
#include <gtest/gtest.h>

#include "NetTestPeers.h"

namespace Engine {
namespace {

using NetTest::Actor;
using NetTest::Peer;
using NetTest::StepFrames;
using NetTest::StepUntil;

// A second networked behaviour; its hooks write to its own fields, so a call on a freed one is
// caught by the address sanitizer.
class Extra : public NetworkBehaviour {
 public:
  // Starts at 0, so a client copy that still reads 0 proves no value was synced to it.
  SyncField<int32_t> level{this};
  int32_t serverPokes = 0;
  int32_t allPokes = 0;
  // Keeps the whole history in order, so a test can tell true, false, true from a single true.
  std::vector<bool> ownerStates;
  int32_t destroys = 0;

  void RegisterRemoteCalls(RemoteCalls& calls) override {
    // The string is the name a caller passes to Call; the two must match.
    calls.ToServer("ServerPoke", &Extra::ServerPoke);
    calls.ToAllClients("AllPoke", &Extra::AllPoke);
  }
  void OnSetOwnerClient(bool isOwner) override { ownerStates.push_back(isOwner); }
  void OnNetworkDestroy(DestroyReason) override { ++destroys; }
  // Reads the field instead of plainly returning true, so this hook too touches the object's
  // memory. The levels used here (0, 3 and 5) all let the subscriber in.
  bool ShouldAddSubscriber(ConnectionId) override { return level.Value() >= 0; }

  void ServerPoke(int32_t n) { serverPokes += n; }
  void AllPoke(int32_t n) { allPokes += n; }
};

// Behaviour 0 is the Extra on the first child, behaviour 1 the Actor on the second, so the one
// removed is not the last and the other keeps a non-zero index.
GameObject* MakePair(World& world, bool extraInactive) {
  GameObject* root = GameObject::Create(world, "Pair");
  root->AddComponent<NetworkIdentity>()->SetAssetId("Pair");
  GameObject* extra = GameObject::Create(world, "Extra");
  extra->GetTransform().SetParent(&root->GetTransform());
  // Comes before the component is added, so the Extra never sits on an active object.
  if (extraInactive) extra->SetActive(false);
  extra->AddComponent<Extra>();
  GameObject* body = GameObject::Create(world, "Body");
  body->GetTransform().SetParent(&root->GetTransform());
  body->AddComponent<Actor>();
  return root;
}

Actor* ActorOf(NetworkIdentity* identity) {
  return identity ? identity->GetGameObject().GetComponentInChildren<Actor>(true) : nullptr;
}
// Null for a null identity and also once the Extra is gone, which is how RemoveOnServer confirms
// the removal. The true argument makes the search include inactive children; the NeverActiveChild
// case needs that to find its Extra.
Extra* ExtraOf(NetworkIdentity* identity) {
  return identity ? identity->GetGameObject().GetComponentInChildren<Extra>(true) : nullptr;
}

// Component destroys the Extra and leaves its child object in place, ChildObject destroys that
// child with it, and NeverActiveChild destroys at once a child that was inactive from the start.
enum class Removal : uint8_t { Component, ChildObject, NeverActiveChild };

// A server and a client over ENet on loopback; the server spawns a Pair owned by the client.
class NetRemovedBehaviour : public ::testing::TestWithParam<Removal> {
 protected:
  void SetUp() override {
    // The clients' template always builds an active Extra, even when the server's own copy is
    // inactive, so the client side is the same in all three cases.
    for (Peer* p : {&server, &client, &late})
      p->manager->RegisterTemplate("Pair", [](World& w) { return MakePair(w, false); });
    ASSERT_TRUE(server.manager->StartServer());
    ASSERT_TRUE(client.manager->StartClient("127.0.0.1", server.manager->ServerPort()));
    ASSERT_TRUE(StepUntil(both(), [&] { return server.manager->IsReady(client.manager->ClientConnectionId()); }));
    clientId = client.manager->ClientConnectionId();
    {
      World::Scope scope(server.world);
      GameObject* go = MakePair(server.world, GetParam() == Removal::NeverActiveChild);
      ASSERT_TRUE(server.manager->Spawn(*go, clientId));
      serverIdentity = go->GetComponent<NetworkIdentity>();
    }
    // The id is what both sides share: each identity pointer belongs to one world, so the client's
    // copy has to be looked up by this number.
    objectId = serverIdentity->ObjectId();
    ASSERT_TRUE(StepUntil(both(), [&] { return client.manager->FindSpawned(objectId) != nullptr; }));
    clientIdentity = client.manager->FindSpawned(objectId);
    ASSERT_EQ(clientIdentity->Behaviours().size(), 2u);
  }
  // Leaves out the late peer; the test that uses it steps its own list of three.
  std::vector<Peer*> both() { return {&server, &client}; }

  // Removes the Extra from the server's object the way the case says.
  void RemoveOnServer() {
    // A failed assertion in here returns from this helper only, and the calling test would run on.
    World::Scope scope(server.world);
    Extra* extra = ExtraOf(serverIdentity);
    switch (GetParam()) {
      case Removal::Component: server.world.Destroy(extra); break;
      case Removal::ChildObject: server.world.Destroy(&extra->GetGameObject()); break;
      case Removal::NeverActiveChild: server.world.DestroyImmediate(&extra->GetGameObject()); break;
    }
    // Destroy takes effect during a frame, not at the call, so the server runs one. The client is
    // not stepped and still has its own Extra.
    server.Step();
    ASSERT_EQ(ExtraOf(serverIdentity), nullptr);
  }

  Peer server{"Server"};
  Peer client{"Client"};
  Peer late{"Late"};
  ConnectionId clientId = kNoConnection;
  uint32_t objectId = 0;
  NetworkIdentity* serverIdentity = nullptr;
  NetworkIdentity* clientIdentity = nullptr;
};

TEST_P(NetRemovedBehaviour, TheOtherBehaviourKeepsItsSlotAndItsSync) {
  Actor* serverActor = ActorOf(serverIdentity);
  ExtraOf(serverIdentity)->level = 3;  // pending when removed: never sent
  RemoveOnServer();
  // The list does not close up: slot 0 becomes null and the Actor stays at index 1, the index the
  // client's copy also uses. Were the Actor to move to 0, its values would land in the client's
  // Extra.
  ASSERT_EQ(serverIdentity->Behaviours().size(), 2u);
  EXPECT_EQ(serverIdentity->Behaviours()[0], nullptr);
  EXPECT_EQ(serverIdentity->Behaviours()[1], serverActor);
  EXPECT_EQ(serverActor->BehaviourIndex(), 1u);

  serverActor->score = 7;
  serverActor->items.Add(4);
  Actor* clientActor = ActorOf(clientIdentity);
  ASSERT_TRUE(StepUntil(
      both(), [&] { return clientActor->score.Value() == 7; }, 300));
  EXPECT_EQ(clientActor->items.size(), 1u);
  // The score has arrived by now; these further frames give a stray value for slot 0 time to show
  // up.
  StepFrames(both(), 12);
  EXPECT_EQ(ExtraOf(clientIdentity)->level.Value(), 0);
}

TEST_P(NetRemovedBehaviour, CallsToTheRemovedBehaviourAreDroppedWithoutCountingAsMalformed) {
  RemoveOnServer();
  LogCapture capture;
  // The client is not told of the removal, so its Extra is alive and can still send.
  Extra* clientExtra = ExtraOf(clientIdentity);
  // More than the malformed-message limit: an honest client that cannot know must stay connected.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(clientExtra->Call("ServerPoke", int32_t{1}));
  // Sent after the eight pokes, so its arrival is the sign to look at the log. It also shows that
  // a call for index 1 still finds the Actor.
  EXPECT_TRUE(ActorOf(clientIdentity)->Call("ServerAdd", int32_t{5}));
  Actor* serverActor = ActorOf(serverIdentity);
  ASSERT_TRUE(StepUntil(
      both(), [&] { return serverActor->serverAdds == 5; }, 300));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "dropped a remote call for behaviour 0 of object " +
                                                   std::to_string(objectId) + ": that behaviour was removed"));
  EXPECT_FALSE(capture.Contains("malformed"));
  EXPECT_TRUE(server.manager->IsConnected(clientId));
}

TEST_P(NetRemovedBehaviour, OwnershipChangeAndNetworkDestroySkipTheRemovedBehaviour) {
  Actor* serverActor = ActorOf(serverIdentity);
  RemoveOnServer();
  ASSERT_TRUE(server.manager->SetOwner(*serverIdentity, kNoConnection));
  serverActor->secret = "for the owner";
  // Lets the client hear that it lost the object, the false in ownerStates, before it gets it
  // back.
  StepFrames(both(), 3);
  ASSERT_TRUE(server.manager->SetOwner(*serverIdentity, clientId));  // the object's state goes out again
  Actor* clientActor = ActorOf(clientIdentity);
  ASSERT_TRUE(StepUntil(
      both(), [&] { return clientActor->secret.Value() == "for the owner"; }, 300));
  // True from the spawn, false from the release, true from the return: the client's Extra still
  // gets its hooks although its server counterpart is gone.
  EXPECT_EQ(ExtraOf(clientIdentity)->ownerStates, (std::vector<bool>{true, false, true}));

  // Lives in the test because the Actor that reports into it goes away with the object.
  std::vector<DestroyReason> heard;
  clientActor->destroySink = &heard;
  server.manager->NetworkDestroy(*serverIdentity);
  // Holds before any step: the server's list is emptied within the call, while the client needs
  // frames to follow.
  EXPECT_TRUE(server.manager->Spawned().empty());
  ASSERT_TRUE(StepUntil(
      both(), [&] { return client.manager->FindSpawned(objectId) == nullptr; }, 300));
  EXPECT_EQ(heard, std::vector<DestroyReason>{DestroyReason::RequestedToDestroy});
}

TEST_P(NetRemovedBehaviour, ALateClientStillSpawnsTheObject) {
  ActorOf(serverIdentity)->score = 9;
  RemoveOnServer();
  ASSERT_TRUE(late.manager->StartClient("127.0.0.1", server.manager->ServerPort()));
  std::vector<Peer*> all{&server, &client, &late};
  ASSERT_TRUE(StepUntil(
      all, [&] { return late.manager->FindSpawned(objectId) != nullptr; }, 600));
  NetworkIdentity* onLate = late.manager->FindSpawned(objectId);
  // The late client builds both behaviours from its template. A 9 in its Actor shows that the
  // empty slot 0 did not shift the values of slot 1.
  EXPECT_EQ(ActorOf(onLate)->score.Value(), 9);
  EXPECT_FALSE(ActorOf(onLate)->IsOwnerClient());
  EXPECT_EQ(ExtraOf(onLate)->level.Value(), 0);  // the removed behaviour's values are not sent
}

INSTANTIATE_TEST_SUITE_P(Removals, NetRemovedBehaviour,
                         ::testing::Values(Removal::Component, Removal::ChildObject, Removal::NeverActiveChild),
                         [](const auto& info) {
                           // Gives each case a readable name in the test output; the return after
                           // the switch serves only a value outside the enum.
                           switch (info.param) {
                             case Removal::Component: return std::string("Component");
                             case Removal::ChildObject: return std::string("ChildObject");
                             case Removal::NeverActiveChild: return std::string("NeverActiveChild");
                           }
                           return std::string("Unknown");
                         });

// The client removed its behaviour while the server's still runs: what arrives for it is dropped.
TEST(NetRemovedBehaviourAtClient, ValuesAndCallsForARemovedSlotAreDroppedWithALogLine) {
  Peer server{"Server"};
  Peer client{"Client"};
  for (Peer* p : {&server, &client}) p->manager->RegisterTemplate("Pair", [](World& w) { return MakePair(w, false); });
  ASSERT_TRUE(server.manager->StartServer());
  ASSERT_TRUE(client.manager->StartClient("127.0.0.1", server.manager->ServerPort()));
  std::vector<Peer*> both{&server, &client};
  ASSERT_TRUE(StepUntil(both, [&] { return server.manager->IsReady(client.manager->ClientConnectionId()); }));
  NetworkIdentity* serverIdentity = nullptr;
  {
    World::Scope scope(server.world);
    GameObject* go = MakePair(server.world, false);
    ASSERT_TRUE(server.manager->Spawn(*go));
    serverIdentity = go->GetComponent<NetworkIdentity>();
  }
  const uint32_t id = serverIdentity->ObjectId();
  ASSERT_TRUE(StepUntil(both, [&] { return client.manager->FindSpawned(id) != nullptr; }));
  NetworkIdentity* clientIdentity = client.manager->FindSpawned(id);
  {
    World::Scope scope(client.world);
    client.world.DestroyImmediate(&ExtraOf(clientIdentity)->GetGameObject());
  }
  // The client keeps the empty slot just as the server does.
  EXPECT_EQ(clientIdentity->Behaviours()[0], nullptr);

  LogCapture capture;
  Extra* serverExtra = ExtraOf(serverIdentity);
  // One value and one call go out for slot 0, so both kinds of drop have something to log.
  serverExtra->level = 5;
  EXPECT_TRUE(serverExtra->Call("AllPoke", int32_t{1}));
  StepFrames(both, 12);
  // Changed only after those frames, so that its arrival marks the point where the log can be
  // read.
  ActorOf(serverIdentity)->score = 2;
  Actor* clientActor = ActorOf(clientIdentity);
  ASSERT_TRUE(StepUntil(
      both, [&] { return clientActor->score.Value() == 2; }, 300));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "dropped a remote call for behaviour 0"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "dropped a synced value for behaviour 0"));
  EXPECT_FALSE(capture.Contains("malformed"));
  EXPECT_TRUE(client.manager->IsClientConnected());

  // The client must also take down an object that has an empty slot.
  server.manager->NetworkDestroy(*serverIdentity);
  ASSERT_TRUE(StepUntil(
      both, [&] { return client.manager->FindSpawned(id) == nullptr; }, 300));
}

// An object spawned while inactive never ran its identity's OnDestroy hook; freeing it must still
// take it off the network.
TEST(NetRemovedBehaviourAtClient, AnIdentityFreedWithoutItsDestroyHookLeavesTheNetwork) {
  Peer server{"Server"};
  server.manager->RegisterTemplate("Pair", [](World& w) { return MakePair(w, false); });
  ASSERT_TRUE(server.manager->StartServer());
  World::Scope scope(server.world);
  GameObject* go = GameObject::Create(server.world, "Hidden");
  // Inactive before any component is added, so none of them ever becomes active.
  go->SetActive(false);
  go->AddComponent<NetworkIdentity>()->SetAssetId("Pair");
  go->AddComponent<Extra>();
  ASSERT_TRUE(server.manager->Spawn(*go));
  // Being inactive does not keep the object out of the spawned list, so there is an entry to be
  // removed.
  ASSERT_EQ(server.manager->Spawned().size(), 1u);
  server.world.DestroyImmediate(go);
  EXPECT_TRUE(server.manager->Spawned().empty());
  StepFrames({&server}, 3);  // the pump walks the spawned objects
}

// Off the network a behaviour's identity is the nearest one at or above its object, also as
// identities come and go on its own object.
TEST(NetworkBehaviourIdentity, IsTheNearestOneAsTheyComeAndGo) {
  World world;
  GameObject* parent = GameObject::Create(world, "Parent");
  auto* above = parent->AddComponent<NetworkIdentity>();
  GameObject* child = GameObject::Create(world, "Child");
  child->GetTransform().SetParent(&parent->GetTransform());
  auto* behaviour = child->AddComponent<Extra>();
  EXPECT_EQ(behaviour->Identity(), above);
  // The behaviour has already answered with the parent's identity; the new, nearer one must
  // replace that answer.
  auto* own = child->AddComponent<NetworkIdentity>();
  EXPECT_EQ(behaviour->Identity(), own);
  EXPECT_EQ(behaviour->Identity(), own);   // asked again
  child->AddComponent<NetworkIdentity>();  // a second one comes after the first
  EXPECT_EQ(behaviour->Identity(), own);
  // Frees the identity last reported. The lookup must move on to the one left on the same object,
  // and fall back to the parent only when that is gone too.
  world.DestroyImmediate(own);
  auto* second = child->GetComponent<NetworkIdentity>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(behaviour->Identity(), second);
  world.DestroyImmediate(second);
  EXPECT_EQ(behaviour->Identity(), above);
  // With no parent and no identity of its own, nothing is left to find.
  child->GetTransform().SetParent(nullptr);
  EXPECT_EQ(behaviour->Identity(), nullptr);
}

}  // namespace
}  // namespace Engine
