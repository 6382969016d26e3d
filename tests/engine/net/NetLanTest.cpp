/*
 * Checks object replication between a host and two clients that run in one process and talk over
 * loopback. The host spawns and changes objects, and the clients look up their own copies by
 * object id and compare them. Messages move only while the peers are stepped, so a check on a
 * client follows StepUntil, which waits for a condition, or StepFrames, which also gives unwanted
 * traffic time to show up. SetUp has to finish first, because the tests name owners by the
 * connection ids it stores.
 */
#include <gtest/gtest.h>

#include "NetTestPeers.h"

namespace Engine {
namespace {

using NetTest::Actor;
using NetTest::Peer;
using NetTest::StepFrames;
using NetTest::StepUntil;

// A LAN host and two clients over ENet on loopback, each its own world.
class NetLan : public ::testing::Test {
 protected:
  // The host starts first because the clients need its port. The wait covers three connections, as
  // the host's own client must be ready too, and the ids are read only after it, when each client
  // is connected.
  void SetUp() override {
    ASSERT_TRUE(host.manager->StartHost());
    port = host.manager->ServerPort();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(a.manager->StartClient("127.0.0.1", port));
    ASSERT_TRUE(b.manager->StartClient("127.0.0.1", port));
    ASSERT_TRUE(StepUntil(all(), [&] {
      return a.manager->IsClientConnected() && b.manager->IsClientConnected() &&
             host.manager->IsReady(a.manager->ClientConnectionId()) &&
             host.manager->IsReady(b.manager->ClientConnectionId()) &&
             host.manager->IsReady(host.manager->ClientConnectionId());
    }));
    idA = a.manager->ClientConnectionId();
    idB = b.manager->ClientConnectionId();
  }
  // The peers are handed out as pointers to fixture members, so the list is valid only as long as
  // the fixture.
  std::vector<Peer*> all() { return {&host, &a, &b}; }

  Peer host{"Host"};
  Peer a{"ClientA"};
  Peer b{"ClientB"};
  uint16_t port = 0;
  ConnectionId idA = kNoConnection;
  ConnectionId idB = kNoConnection;
};

TEST_F(NetLan, ClientOwnedObjectSpawnsEverywhereWithItsState) {
  Actor* server = host.Spawn(idA);
  ASSERT_NE(server, nullptr);
  server->score = 7;  // before the first send: goes out with the interval send or the spawn
  server->secret = "owner only";
  server->items.Add(1);
  server->ownerItems.Add(9);
  const uint32_t id = server->ObjectId();
  // Find gives null until the spawn has arrived, so both copies must exist before they are
  // dereferenced below.
  ASSERT_TRUE(StepUntil(all(), [&] { return a.Find(id) && b.Find(id); }));
  StepFrames(all(), 12);  // past the 0.1 s send interval

  Actor* onA = a.Find(id);
  Actor* onB = b.Find(id);
  EXPECT_TRUE(onA->IsOwnerClient());
  EXPECT_FALSE(onB->IsOwnerClient());
  EXPECT_FALSE(server->IsOwnerClient());  // the host's own client is not the owner
  EXPECT_EQ(onA->OwnerConnectionId(), idA);
  EXPECT_EQ(onA->score.Value(), 7);
  EXPECT_EQ(onB->score.Value(), 7);
  EXPECT_EQ(onA->secret.Value(), "owner only");
  // B's copy has the field but keeps its empty default, since the value goes to the owner alone.
  EXPECT_EQ(onB->secret.Value(), "");
  EXPECT_EQ(onA->items.Items(), std::vector<int32_t>{1});
  EXPECT_EQ(onB->items.Items(), std::vector<int32_t>{1});
  EXPECT_EQ(onA->ownerItems.Items(), std::vector<int32_t>{9});
  EXPECT_TRUE(onB->ownerItems.Empty());
  // The three observers are A, B and the host's own client.
  EXPECT_EQ(server->GetGameObject().GetComponent<NetworkIdentity>()->ObserverCount(), 3u);

  // Later changes reach the observers; the owner-only ones only the owner.
  onB->itemOps.clear();
  server->score = 8;
  server->secret = "still secret";
  // Traced on {1}: inserting 5 at index 0 gives {5, 1}, then setting index 1 to 6 gives {5, 6}.
  // The index in Set counts from the list after the insert, so the operations must be replayed in
  // order.
  server->items.Insert(0, 5);
  server->items.Set(1, 6);
  server->ownerItems.RemoveLast();
  StepFrames(all(), 12);
  EXPECT_EQ(onA->score.Value(), 8);
  EXPECT_EQ(onB->score.Value(), 8);
  EXPECT_EQ(onB->scoreChanges.back(), (std::pair<bool, int32_t>{false, 8}));
  EXPECT_EQ(onA->secret.Value(), "still secret");
  EXPECT_EQ(onB->secret.Value(), "");
  EXPECT_EQ(onB->items.Items(), (std::vector<int32_t>{5, 6}));
  // itemOps was cleared before the changes, so exactly these two entries show that the list
  // travelled as single operations and not as a full resend.
  EXPECT_EQ(onB->itemOps, (std::vector<std::pair<SyncListOp, int32_t>>{{SyncListOp::Insert, 0}, {SyncListOp::Set, 1}}));
  EXPECT_TRUE(onA->ownerItems.Empty());

  // A client may not change what the server writes.
  EXPECT_FALSE(onB->score.Set(99));
  // The refused write leaves the local value alone, so B does not drift from the server.
  EXPECT_EQ(onB->score.Value(), 8);
}

TEST_F(NetLan, OwnerWrittenFieldIsRelayedToTheOthers) {
  Actor* server = host.Spawn(idA);
  const uint32_t id = server->ObjectId();
  ASSERT_TRUE(StepUntil(all(), [&] { return a.Find(id) && b.Find(id); }));
  EXPECT_TRUE(a.Find(id)->aim.Set(Vector3(1, 2, 3)));
  EXPECT_FALSE(b.Find(id)->aim.Set(Vector3(9, 9, 9)));  // not the owner
  // A's value reaches B by way of the host, so once B has it the server's copy can be checked
  // without another wait.
  ASSERT_TRUE(StepUntil(all(), [&] { return b.Find(id)->aim.Value() == Vector3(1, 2, 3); }));
  EXPECT_EQ(server->aim.Value(), Vector3(1, 2, 3));
}

TEST_F(NetLan, RemoteCallsRunWhereTheirDirectionSays) {
  Actor* server = host.Spawn(idA);
  const uint32_t id = server->ObjectId();
  ASSERT_TRUE(StepUntil(all(), [&] { return a.Find(id) && b.Find(id); }));
  Actor* onA = a.Find(id);
  Actor* onB = b.Find(id);

  // The capture has to exist before the calls, or the log line about the refused one would be
  // missed.
  LogCapture capture;
  EXPECT_TRUE(onB->Call("ServerAdd", int32_t{100}));  // sent, but B does not own the object
  EXPECT_TRUE(onA->Call("ServerAdd", int32_t{3}));
  StepFrames(all(), 5);
  // Had B's call run as well, the sum would be 103. Call returning true means only that the
  // message was sent; ownership is judged where it arrives.
  EXPECT_EQ(server->serverAdds, 3);
  EXPECT_TRUE(capture.Contains("not run"));

  // To all clients from the server: once on the host (whose client shares the object), once per client.
  server->Call("AllPing", int32_t{0});
  StepFrames(all(), 5);
  EXPECT_EQ(server->allPings, 1);
  EXPECT_EQ(onA->allPings, 1);
  EXPECT_EQ(onB->allPings, 1);
  // From the owner, relayed by the server; from a non-owner, not.
  onA->Call("AllPing", int32_t{0});
  onB->Call("AllPing", int32_t{0});
  StepFrames(all(), 5);
  // Each counter goes from 1 to 2 by A's call alone. A relayed call from B would have made it 3.
  EXPECT_EQ(server->allPings, 2);
  EXPECT_EQ(onA->allPings, 2);
  EXPECT_EQ(onB->allPings, 2);

  // Goes to the owner's client only. The server's copy stays empty because the host's own client
  // does not own the object.
  server->Call("TargetHello", std::string("yours"));
  StepFrames(all(), 5);
  EXPECT_EQ(onA->ownerHellos, std::vector<std::string>{"yours"});
  EXPECT_TRUE(onB->ownerHellos.empty());
  EXPECT_TRUE(server->ownerHellos.empty());
}

TEST_F(NetLan, OwnershipMovesAndComesBack) {
  Actor* server = host.Spawn(idA);
  server->secret = "for the owner";
  const uint32_t id = server->ObjectId();
  ASSERT_TRUE(StepUntil(all(), [&] { return a.Find(id) && b.Find(id); }));
  Actor* onA = a.Find(id);
  Actor* onB = b.Find(id);

  ASSERT_TRUE(host.manager->SetOwner(*server->Identity(), idB));
  ASSERT_TRUE(StepUntil(all(), [&] { return onB->IsOwnerClient() && !onA->IsOwnerClient(); }));
  // The owner flag can turn before everything else has arrived. The extra frames let the secret
  // come in and would expose a repeated ownership notice.
  StepFrames(all(), 3);
  // The first entry is the state at spawn, the next one the change: A starts as owner and loses
  // it, B the reverse.
  EXPECT_EQ(onA->ownerStates, (std::vector<bool>{true, false}));
  EXPECT_EQ(onB->ownerStates, (std::vector<bool>{false, true}));
  EXPECT_EQ(onB->secret.Value(), "for the owner");  // the new owner gets the owner-only data

  onA->Call("ServerAdd", int32_t{1});  // A no longer owns it
  onB->Call("ServerAdd", int32_t{10});
  StepFrames(all(), 5);
  // 10 and not 11: A's call came after the move and was refused.
  EXPECT_EQ(server->serverAdds, 10);

  ASSERT_TRUE(host.manager->SetOwner(*server->Identity(), kNoConnection));  // back to the server
  ASSERT_TRUE(StepUntil(all(), [&] { return !onB->IsOwnerClient(); }));
  EXPECT_EQ(onB->ownerStates, (std::vector<bool>{false, true, false}));
  // A is no party to this move from B to the server, yet its copy still learns the new owner.
  EXPECT_EQ(onA->OwnerConnectionId(), kNoConnection);

  ASSERT_TRUE(host.manager->SetOwner(*server->Identity(), idA));
  ASSERT_TRUE(StepUntil(all(), [&] { return onA->IsOwnerClient(); }));
  // The move from B back to the server added no entry here, since A was not the owner before or
  // after it. An entry stands for a change of this client's own state.
  EXPECT_EQ(onA->ownerStates, (std::vector<bool>{true, false, true}));
}

// The objects of an owner, by object id, as every peer knows them: the interest votes read this
// list once per spawned object, so it is kept with each owner change rather than searched.
TEST_F(NetLan, EachPeerListsTheObjectsOfAnOwnerAsOwnershipMoves) {
  // Keeps the order of the list, so the comparisons below check the order as well as the contents.
  const auto ids = [](const std::vector<NetworkIdentity*>& objects) {
    std::vector<uint32_t> out;
    for (const NetworkIdentity* identity : objects) out.push_back(identity->ObjectId());
    return out;
  };
  Actor* first = host.Spawn(idA);
  Actor* unowned = host.Spawn(kNoConnection);
  Actor* second = host.Spawn(idB);
  ASSERT_TRUE(first && unowned && second);
  const uint32_t one = first->ObjectId(), two = unowned->ObjectId(), three = second->ObjectId();
  // Waits for the third object, the one whose owner is looked up on A below.
  ASSERT_TRUE(StepUntil(all(), [&] { return a.Find(three) && b.Find(three); }));
  EXPECT_EQ(ids(host.manager->OwnedObjects(idA)), std::vector<uint32_t>{one});
  EXPECT_EQ(ids(a.manager->OwnedObjects(idB)), std::vector<uint32_t>{three}) << "a client knows the others' owners";
  EXPECT_TRUE(host.manager->OwnedObjects(kNoConnection).empty()) << "nobody is no owner";

  ASSERT_TRUE(host.manager->SetOwner(*second->Identity(), idA));
  ASSERT_TRUE(host.manager->SetOwner(*unowned->Identity(), idA));
  // The third object changed hands before the second, yet it is listed after it: the order comes
  // from the ids, not from the time of the change.
  EXPECT_EQ(ids(host.manager->OwnedObjects(idA)), (std::vector<uint32_t>{one, two, three})) << "in object id order";
  EXPECT_TRUE(host.manager->OwnedObjects(idB).empty());
  // The host's list changes within SetOwner, a client's only once the messages arrive, so only the
  // client's needs a wait.
  ASSERT_TRUE(StepUntil(all(), [&] { return a.manager->OwnedObjects(idA).size() == 3; }));
  EXPECT_TRUE(a.manager->OwnedObjects(idB).empty());

  host.manager->NetworkDestroy(*unowned->Identity());
  EXPECT_EQ(ids(host.manager->OwnedObjects(idA)), (std::vector<uint32_t>{one, three})) << "destroyed: gone at once";
  ASSERT_TRUE(StepUntil(all(), [&] { return !a.Find(two); }));
  EXPECT_EQ(ids(a.manager->OwnedObjects(idA)), (std::vector<uint32_t>{one, three}));

  host.manager->StopHost();
  EXPECT_TRUE(host.manager->OwnedObjects(idA).empty()) << "a stopped server lets go of every object";
}

TEST_F(NetLan, ObjectOutsideAClientsInterestIsDestroyedThere) {
  Actor* server = host.Spawn(kNoConnection);
  const uint32_t id = server->ObjectId();
  ASSERT_TRUE(StepUntil(all(), [&] { return a.Find(id) && b.Find(id); }));
  // A Ref turns null when its object is destroyed, where a plain pointer would dangle and could
  // not be tested afterwards.
  Ref<Actor> onB = b.Find(id);
  std::vector<DestroyReason> reasons;
  onB->destroySink = &reasons;

  server->limitInterest = true;
  // The host's own client is listed as well, otherwise it would drop out along with B and the
  // count below would be 1.
  server->allowed = {idA, host.manager->ClientConnectionId()};
  // Changing the allowed set has no effect on the observers by itself in this test; the rebuild
  // after each change applies it.
  server->Identity()->RebuildSubscribers();
  ASSERT_TRUE(StepUntil(all(), [&] { return b.Find(id) == nullptr; }));
  // A second destroy report would land in reasons during these frames.
  StepFrames(all(), 2);
  EXPECT_TRUE(onB.IsNull());
  EXPECT_EQ(reasons, std::vector<DestroyReason>{DestroyReason::RemovedFromSubscribing});
  ASSERT_NE(a.Find(id), nullptr);
  EXPECT_EQ(server->Identity()->ObserverCount(), 2u);

  // Back in view: spawned again.
  server->allowed.insert(idB);
  server->Identity()->RebuildSubscribers();
  // The id is unchanged but the object is a new one, as the Ref to the earlier copy is already
  // null.
  ASSERT_TRUE(StepUntil(all(), [&] { return b.Find(id) != nullptr; }));
}

TEST_F(NetLan, RequestedDestroyAfterADelayOfGameTime) {
  Actor* server = host.Spawn(kNoConnection);
  const uint32_t id = server->ObjectId();
  ASSERT_TRUE(StepUntil(all(), [&] { return a.Find(id); }));
  std::vector<DestroyReason> onA, onServer;
  a.Find(id)->destroySink = &onA;
  server->destroySink = &onServer;
  host.manager->NetworkDestroy(*server->Identity(), 0.5f);
  // Ten frames fall short of the half-second delay, so the object must still be there.
  StepFrames(all(), 10);
  EXPECT_NE(a.Find(id), nullptr);
  ASSERT_TRUE(StepUntil(
      all(), [&] { return a.Find(id) == nullptr; }, 120));
  // One entry on each side: the delayed destroy reports the same reason on the server and on the
  // client, and only once.
  EXPECT_EQ(onA, std::vector<DestroyReason>{DestroyReason::RequestedToDestroy});
  EXPECT_EQ(onServer, std::vector<DestroyReason>{DestroyReason::RequestedToDestroy});
}

TEST_F(NetLan, OwnerSentPoseReachesTheOthersAndTeleportsAreAnnounced) {
  World::Scope scope(host.world);
  GameObject* go = NetTest::MakeMover(host.world);
  ASSERT_TRUE(host.manager->Spawn(*go, idA));
  const uint32_t id = go->GetComponent<NetworkIdentity>()->ObjectId();
  ASSERT_TRUE(StepUntil(all(), [&] {
    return a.manager->FindSpawned<NetworkTransform>(id) && b.manager->FindSpawned<NetworkTransform>(id);
  }));
  NetworkTransform* onA = a.manager->FindSpawned<NetworkTransform>(id);
  NetworkTransform* onB = b.manager->FindSpawned<NetworkTransform>(id);
  EXPECT_TRUE(onA->IsAuthority());
  EXPECT_FALSE(onB->IsAuthority());

  onA->GetTransform().SetPosition(Vector3(1, 0, 0));  // a small move: followed smoothly
  // Smoothing closes in on the target bit by bit, so this compares within 0.01 and not for
  // equality.
  ASSERT_TRUE(
      StepUntil(all(), [&] { return Vector3::Distance(onB->GetTransform().Position(), Vector3(1, 0, 0)) < 0.01f; }));
  EXPECT_LT(Vector3::Distance(go->GetTransform().Position(), Vector3(1, 0, 0)), 0.01f);

  std::vector<Vector3> teleports;
  // Added only after the small move, so the list can hold nothing from it.
  onB->onTeleport.Add([&](const Vector3& p, const Quaternion&) { teleports.push_back(p); });
  onA->Teleport(Vector3(50, 0, 0), Quaternion::identity);
  ASSERT_TRUE(StepUntil(all(), [&] { return !teleports.empty(); }));
  EXPECT_EQ(teleports, std::vector<Vector3>{Vector3(50, 0, 0)});
  // Equality is right here: a teleport sets the pose at once, with no smoothing in between.
  EXPECT_EQ(onB->GetTransform().Position(), Vector3(50, 0, 0));

  // A client that does not own it cannot move it for the others.
  onB->GetTransform().SetPosition(Vector3(-9, 0, 0));
  // B's own copy was moved, so give a wrongly accepted pose time to reach the host before looking
  // there.
  StepFrames(all(), 10);
  EXPECT_EQ(go->GetTransform().Position(), Vector3(50, 0, 0));
}

TEST_F(NetLan, ClientThatLeavesTakesItsObjectsAlong) {
  Actor* server = host.Spawn(idA);
  const uint32_t id = server->ObjectId();
  ASSERT_TRUE(StepUntil(all(), [&] { return b.Find(id); }));
  std::vector<std::pair<ConnectionId, DisconnectReason>> gone;
  // Must be in place before the client stops, or the one notice could be missed.
  host.manager->onPeerDisconnected.Add([&](ConnectionId c, DisconnectInfo i) { gone.push_back({c, i.reason}); });
  a.manager->StopClient();
  ASSERT_TRUE(StepUntil(all(), [&] { return b.Find(id) == nullptr; }));
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].first, idA);
  EXPECT_EQ(gone[0].second, DisconnectReason::RemoteConnectionClose);
  // B lost its copy on the host's word, so the host's own must be gone by now.
  EXPECT_EQ(host.manager->FindSpawned(id), nullptr);
}

}  // namespace
}  // namespace Engine
