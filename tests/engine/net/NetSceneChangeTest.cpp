// A server moving its game to another online scene: the old scene's objects go on every peer,
// each client loads the new scene and readies again, and what it sent for the old scene is no
// fault of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetTestPeers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/net/LoopbackTransport.h"

namespace Engine::NetTest {
namespace {

class NetSceneChangeTest : public ::testing::Test {
 protected:
  Peer host{"Host"};
  Peer client{"Client"};
  std::vector<std::string> hostScenes, clientScenes;

  void SetUp() override {
    host.manager->onlineScene = "First";
    host.manager->onServerOnlineSceneLoaded.Add([this](const std::string& s) { hostScenes.push_back(s); });
    client.manager->onClientOnlineSceneLoaded.Add([this](const std::string& s) { clientScenes.push_back(s); });
    {
      World::Scope scope(host.world);
      ASSERT_TRUE(host.manager->StartOfflineHost());
    }
    auto [serverEnd, clientEnd] = LoopbackTransport::CreatePair();
    ASSERT_TRUE(host.manager->AddServerTransport(std::move(serverEnd)));
    {
      World::Scope scope(client.world);
      ASSERT_TRUE(client.manager->StartClient(std::move(clientEnd)));
    }
    ASSERT_TRUE(StepUntil({&host, &client}, [&] { return RemoteReady(); }));
  }
  bool RemoteReady() const {
    for (ConnectionId c : host.manager->ConnectionIds())
      if (c != host.manager->ClientConnectionId() && host.manager->IsReady(c)) return true;
    return false;
  }
  bool AllReady() const {
    for (ConnectionId c : host.manager->ConnectionIds())
      if (!host.manager->IsReady(c)) return false;
    return true;
  }
};

TEST_F(NetSceneChangeTest, EveryPeerLeavesTheOldScenesObjectsAndReadiesAgainInTheNewScene) {
  const ConnectionId remote = host.manager->ConnectionIds().back();
  Actor* actor = host.Spawn(remote);
  ASSERT_NE(actor, nullptr);
  const uint32_t id = actor->ObjectId();
  ASSERT_TRUE(StepUntil({&host, &client}, [&] { return client.Find(id) != nullptr; }));
  // The connection is older than the ready deadline: the deadline must run from the change.
  host.manager->readyTimeoutSeconds = 1;
  StepFrames({&host, &client}, 90);
  // A call of the client's for the old scene still under way when the scene changes.
  host.manager->maxMalformedMessages = 0;
  client.Find(id)->Call("ServerAdd", int32_t{1});
  client.Step();

  {
    World::Scope scope(host.world);
    ASSERT_TRUE(host.manager->ServerChangeScene("Second"));
  }
  EXPECT_EQ(host.manager->FindSpawned(id), nullptr);
  EXPECT_FALSE(host.manager->IsReady(remote));
  EXPECT_EQ(host.world.ActiveScene().Name(), "Second");
  ASSERT_TRUE(StepUntil({&host, &client}, [&] { return AllReady(); }));
  EXPECT_EQ(client.Find(id), nullptr);
  EXPECT_EQ(client.world.ActiveScene().Name(), "Second");
  EXPECT_TRUE(client.manager->IsClientConnected());
  EXPECT_EQ(hostScenes, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(clientScenes, (std::vector<std::string>{"First", "Second"}));
  World::Scope scope(host.world);
  EXPECT_FALSE(host.manager->ServerChangeScene(""));
}

// Like a single scene load, the change closes the old scene on the host and on the client: its
// objects go with it, and only the objects kept across loads (the manager among them) stay.
TEST_F(NetSceneChangeTest, TheOldSceneClosesOnEveryPeerAndOnlyKeptObjectsStay) {
  struct Objects {
    Peer* peer;
    Ref<GameObject> dropped, kept;
  };
  std::vector<Objects> peers{{&host, {}, {}}, {&client, {}, {}}};
  for (Objects& p : peers) {
    World::Scope scope(p.peer->world);
    p.dropped = GameObject::Create(p.peer->world, "Dropped");
    p.kept = GameObject::Create(p.peer->world, "Kept");
    p.peer->world.DontDestroyOnLoad(*p.kept);
  }
  {
    World::Scope scope(host.world);
    ASSERT_TRUE(host.manager->ServerChangeScene("Second"));
  }
  ASSERT_TRUE(StepUntil({&host, &client}, [&] { return AllReady() && clientScenes.size() == 2; }));
  for (const Objects& p : peers) {
    SCOPED_TRACE(p.peer->manager->GetGameObject().Name());
    EXPECT_FALSE(p.dropped);
    EXPECT_TRUE(p.kept);
    EXPECT_EQ(p.peer->world.FindScene("First"), nullptr);
    EXPECT_EQ(p.peer->world.ActiveScene().Name(), "Second");
    EXPECT_TRUE(p.peer->manager->IsClientConnected());
  }
  // The session goes on in the new scene: the server's new objects reach the client.
  Actor* actor = host.Spawn(host.manager->ConnectionIds().back());
  ASSERT_NE(actor, nullptr);
  const uint32_t id = actor->ObjectId();
  EXPECT_TRUE(StepUntil({&host, &client}, [&] { return client.Find(id) != nullptr; }));
}

}  // namespace
}  // namespace Engine::NetTest
