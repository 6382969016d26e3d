/*
 * Checks that the version number of an object's subscriber set grows when the set changes and
 * stays put when it does not. A table of cases describes the starting state, an action and the
 * expected outcome. Each case gets a fresh VersionWorld, whose Start connects the two peers and
 * spawns the object; the loop then reads the version, runs the action and compares. Actions that
 * depend on messages step both peers until the observer count arrives.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "NetTestPeers.h"
#include "engine/net/LoopbackTransport.h"

namespace Engine {
namespace {

using NetTest::Actor;
using NetTest::Peer;
using NetTest::StepUntil;

// A server and one client over an in-process loopback; the server spawns an Actor, owned by the
// client or by nobody.
struct VersionWorld {
  Peer server{"Server"};
  Peer client{"Client"};
  Actor* actor = nullptr;
  NetworkIdentity* identity = nullptr;

  bool Start(bool clientReady, bool owned) {
    // Has to be set before StartClient, because it decides whether the client reports ready by
    // itself on connecting.
    client.manager->clientReadyOnConnect = clientReady;
    if (!server.manager->StartServer()) return false;
    auto [serverEnd, clientEnd] = LoopbackTransport::CreatePair();
    if (!server.manager->AddServerTransport(std::move(serverEnd))) return false;
    if (!client.manager->StartClient(std::move(clientEnd))) return false;
    if (!StepUntil(Both(), [&] { return client.manager->IsClientConnected(); })) return false;
    // Being connected is the client's view; readiness is asked of the server. Waiting here means
    // the ready client already counts as an observer when the case begins.
    if (clientReady && !StepUntil(Both(), [&] { return server.manager->IsReady(Remote()); })) return false;
    actor = server.Spawn(owned ? Remote() : kNoConnection);
    if (!actor) return false;
    identity = actor->Identity();
    return true;
  }
  std::vector<Peer*> Both() { return {&server, &client}; }
  ConnectionId Remote() const { return client.manager->ClientConnectionId(); }
  void SetInterest(bool open) {
    // Nothing fills `allowed` in these tests, so closing leaves no subscriber except a ready
    // owner. Opening makes the actor decline the vote, and the ready client is added again.
    actor->limitInterest = !open;
    identity->RebuildSubscribers();
  }
};

struct Case {
  std::string name;
  bool clientReady, owned;
  std::function<void(VersionWorld&)> act;
  // Expected observer count once the action is over. A wait that runs out inside an action is not
  // reported there; it shows up as a mismatch with this count.
  size_t subscribersAfter;
  bool moves;
};

// Every change of an object's subscribers, whatever makes it, moves the version; a rebuild that
// leaves them as they are does not.
TEST(NetSubscribersVersion, MovesWithEveryChangeOfTheSubscribers) {
  const std::vector<Case> cases{
      {"a rebuild that changes nothing", true, false, [](VersionWorld& w) { w.SetInterest(true); }, 1, false},
      {"a rebuild that removes", true, false, [](VersionWorld& w) { w.SetInterest(false); }, 0, true},
      {"a rebuild that adds", true, false,
       [](VersionWorld& w) {
         w.SetInterest(false);
         // The removal alone already lifts the version above the loop's `before`, so the adding
         // rebuild needs its own comparison from this point.
         const uint64_t closed = w.identity->SubscribersVersion();
         w.SetInterest(true);
         EXPECT_GT(w.identity->SubscribersVersion(), closed);
       },
       1, true},
      {"the owner becomes ready", false, true,
       [](VersionWorld& w) {
         w.actor->limitInterest = true;  // only the owner's own path adds it
         w.client.manager->SendClientReady();
         StepUntil(w.Both(), [&] { return w.identity->ObserverCount() == 1; });
       },
       1, true},
      {"a client that is not ready becomes ready and the vote adds it", false, false,
       [](VersionWorld& w) {
         w.client.manager->SendClientReady();
         StepUntil(w.Both(), [&] { return w.identity->ObserverCount() == 1; });
       },
       1, true},
      {"the client disconnects", true, false,
       [](VersionWorld& w) {
         w.client.manager->StopClient();
         StepUntil(w.Both(), [&] { return w.identity->ObserverCount() == 0; });
       },
       0, true},
      {"the server stops", true, false, [](VersionWorld& w) { w.server.manager->StopServer(); }, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VersionWorld w;
    ASSERT_TRUE(w.Start(c.clientReady, c.owned));
    ASSERT_EQ(w.identity->ObserverCount(), c.clientReady ? 1u : 0u);
    const uint64_t before = w.identity->SubscribersVersion();
    c.act(w);
    EXPECT_EQ(w.identity->ObserverCount(), c.subscribersAfter);
    if (c.moves) EXPECT_GT(w.identity->SubscribersVersion(), before);
    else EXPECT_EQ(w.identity->SubscribersVersion(), before);
  }
}

}  // namespace
}  // namespace Engine
