/*
 * Runs server and client together in one process and checks what the network manager reports and
 * where remote calls land. Each test starts an offline host on a Peer and then spawns through its
 * manager. The first also steps the world by hand, so that callbacks and synced values are read
 * after a few frames. The other two cover calls and spawns that have to be refused.
 */
#include <gtest/gtest.h>

#include "NetTestPeers.h"

namespace Engine {
namespace {

using NetTest::Actor;
using NetTest::Peer;
using NetTest::StepFrames;
using NetTest::StepUntil;

TEST(NetSession, OfflineHostRunsServerAndClientInOneWorld) {
  Peer host;
  std::vector<std::string> events;
  host.manager->onServerStarted.Add([&] { events.push_back("server started"); });
  host.manager->onClientStarted.Add([&] { events.push_back("client started"); });
  host.manager->onClientConnected.Add([&] { events.push_back("client connected"); });
  host.manager->onPeerConnected.Add([&](ConnectionId) { events.push_back("peer connected"); });
  host.manager->onHostStopped.Add([&] { events.push_back("host stopped"); });
  ASSERT_TRUE(host.manager->StartOfflineHost());
  EXPECT_TRUE(host.manager->IsServer());
  EXPECT_TRUE(host.manager->IsClient());
  EXPECT_TRUE(host.manager->IsOfflineHost());
  EXPECT_EQ(host.manager->ServerPort(), 0);  // no socket
  ASSERT_TRUE(StepUntil({&host}, [&] { return host.manager->IsReady(host.manager->ClientConnectionId()); }));

  const ConnectionId me = host.manager->ClientConnectionId();
  Actor* actor = host.Spawn(me);
  ASSERT_NE(actor, nullptr);
  StepFrames({&host}, 3);
  EXPECT_TRUE(actor->IsOwnerClient());
  // The owner callback has to run once although both sides share this object; a second run would
  // leave {true, true}.
  EXPECT_EQ(actor->ownerStates, std::vector<bool>{true});
  EXPECT_EQ(host.manager->Spawned().size(), 1u);  // one object per entity, shared by both sides

  // Set after the spawn, so the change is recorded as {false, 5}. The single entry shows that the
  // shared object is not notified once per side.
  actor->score = 5;
  EXPECT_TRUE(actor->Call("ServerAdd", int32_t{2}));  // made on the server: runs there
  EXPECT_TRUE(actor->Call("AllPing", int32_t{1}));
  EXPECT_TRUE(actor->Call("TargetHello", std::string("hi")));
  StepFrames({&host}, 3);
  EXPECT_EQ(actor->serverAdds, 2);
  EXPECT_EQ(actor->allPings, 1);
  EXPECT_EQ(actor->ownerHellos, std::vector<std::string>{"hi"});
  EXPECT_EQ(actor->scoreChanges, (std::vector<std::pair<bool, int32_t>>{{false, 5}}));

  host.manager->StopHost();
  EXPECT_FALSE(host.manager->IsServer());
  EXPECT_EQ(events, (std::vector<std::string>{"server started", "client started", "peer connected", "client connected",
                                              "host stopped"}));
}

TEST(NetSession, CallsWithOtherArgumentTypesAreAFault) {
  Peer host;
  ASSERT_TRUE(host.manager->StartOfflineHost());
  Actor* actor = host.Spawn(kNoConnection);
  ASSERT_NE(actor, nullptr);
  // ServerAdd takes int32_t and the argument is not converted, so 2.0f throws although it is a
  // whole number. A name that was not registered throws the same type.
  EXPECT_THROW(actor->Call("ServerAdd", 2.0f), std::logic_error);
  EXPECT_THROW(actor->Call("Nothing"), std::logic_error);
}

TEST(NetSession, SpawnNeedsARegisteredTemplate) {
  Peer host;
  ASSERT_TRUE(host.manager->StartOfflineHost());
  World::Scope scope(host.world);
  GameObject* go = GameObject::Create(host.world, "Stranger");
  // Peer registers templates for "Actor" and "Mover", so this id matches neither.
  go->AddComponent<NetworkIdentity>()->SetAssetId("Unknown");
  LogCapture capture;
  EXPECT_FALSE(host.manager->Spawn(*go));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "no template registered"));
}

}  // namespace
}  // namespace Engine
