/*
 * Runs several NetworkDiscovery components against each other over loopback, each in a World of
 * its own. Every peer is set up alike; a server gets its answer text and starts, then the client
 * is aimed at that server's port and starts probing. Nothing moves unless a test steps the worlds,
 * so each exchange is a loop that steps the client and one server in turn until an answer comes or
 * a bound is reached.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/net/NetworkDiscovery.h"

namespace Engine {
namespace {

struct DiscoveryPeer {
  World world;
  NetworkDiscovery* discovery;
  explicit DiscoveryPeer(uint16_t key) {
    World::Scope scope(world);
    discovery = GameObject::Create(world, "Discovery")->AddComponent<NetworkDiscovery>();
    discovery->discoveryKey = key;
    discovery->serverBindAddress = "127.0.0.1";
    discovery->clientBindAddress = "127.0.0.1";
    discovery->probeAddress = "127.0.0.1";
    // Port 0 lets the system choose a free port, so the real one is known only after StartServer
    // and has to be read from ServerPort().
    discovery->discoveryPort = 0;
    discovery->probeInterval = 0.1f;
  }
};

TEST(NetDiscovery, FindsTheHostOnLoopbackAndReadsItsText) {
  DiscoveryPeer host(0x1234), other(0x9999), client(0x1234);
  host.discovery->answerText = R"({"id":"c1","characterName":"Ann","level":3})";
  ASSERT_TRUE(host.discovery->StartServer());
  other.discovery->answerText = "wrong key";
  ASSERT_TRUE(other.discovery->StartServer());

  struct Found {
    std::string address;
    uint16_t port;
    std::string text;
  };
  std::vector<Found> found;
  client.discovery->onHostFound.Add([&](const std::string& a, uint16_t p, const std::string& t) {
    found.push_back({a, p, t});
  });
  client.discovery->discoveryPort = host.discovery->ServerPort();
  ASSERT_TRUE(client.discovery->StartClient());
  // Bounded to 2000 rounds, 40 s of game time, so a lost answer fails the test instead of hanging
  // it.
  for (int i = 0; i < 2000 && found.empty(); ++i) {
    host.world.Step(0.02f);
    client.world.Step(0.02f);
  }
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0].address, "127.0.0.1");
  EXPECT_EQ(found[0].port, host.discovery->ServerPort());
  EXPECT_EQ(found[0].text, host.discovery->answerText);

  // A server with another key stays silent; a stopped host no longer answers.
  found.clear();
  client.discovery->discoveryPort = other.discovery->ServerPort();
  // 50 steps of 0.02 s make one second, about ten probes at the 0.1 s interval.
  for (int i = 0; i < 50; ++i) {
    other.world.Step(0.02f);
    client.world.Step(0.02f);
  }
  EXPECT_TRUE(found.empty());
  client.discovery->discoveryPort = host.discovery->ServerPort();
  host.discovery->StopServer();
  for (int i = 0; i < 50; ++i) {
    host.world.Step(0.02f);
    client.world.Step(0.02f);
  }
  EXPECT_TRUE(found.empty());
}

TEST(NetDiscovery, AnswersOnlyAcceptedSourcesAndEachAtItsRate) {
  DiscoveryPeer host(0x4321), client(0x4321);
  host.discovery->answerText = "here";
  ASSERT_TRUE(host.discovery->StartServer());
  int answers = 0;
  client.discovery->onHostFound.Add([&](const std::string&, uint16_t, const std::string&) { ++answers; });
  client.discovery->discoveryPort = host.discovery->ServerPort();
  client.discovery->probeInterval = 0.02f;
  ASSERT_TRUE(client.discovery->StartClient());
  auto run = [&](float seconds) {
    // The cast truncates: run(0.4f) gives 20 rounds, run(0.02f) one. The client steps first, so
    // the host can see a probe in the round that sent it.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
      client.world.Step(0.02f);
      host.world.Step(0.02f);
    }
  };
  // Loopback datagrams usually arrive by the next frame, but a loaded machine may hold them back
  // a while: wait for the first answer (bounded), then about twenty more probes within 0.4 s
  // still get no second one (the host answers a source every half second at most).
  for (int i = 0; i < 2000 && answers == 0; ++i) run(0.02f);
  ASSERT_EQ(answers, 1);
  run(0.4f);
  EXPECT_EQ(answers, 1);

  // A source the filter refuses gets nothing.
  std::vector<std::string> asked;
  host.discovery->acceptProber = [&](const std::string& address) {
    asked.push_back(address);
    return false;
  };
  answers = 0;
  // A full second outlasts the half-second limit per source, so the rate limit alone cannot
  // explain the silence.
  run(1.0f);
  // Without a filter call, zero answers would prove nothing, so wait until at least one probe was
  // judged.
  for (int i = 0; i < 2000 && asked.empty(); ++i) run(0.02f);
  EXPECT_EQ(answers, 0);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0], "127.0.0.1");

  struct Case {
    const char* address;
    bool local;
  };
  const Case cases[] = {{"127.0.0.1", true},    {"10.2.3.4", true},    {"172.16.0.1", true},
                        {"172.31.255.1", true}, {"172.32.0.1", false}, {"192.168.1.20", true},
                        {"169.254.3.3", true},  {"8.8.8.8", false},    {"not an address", false}};
  for (const Case& c : cases) EXPECT_EQ(NetworkDiscovery::IsLocalNetworkAddress(c.address), c.local) << c.address;
}

TEST(NetDiscovery, OversizedAnswerTextIsRefused) {
  DiscoveryPeer host(1);
  host.discovery->answerText.assign(2000, 'x');
  LogCapture capture;
  EXPECT_FALSE(host.discovery->StartServer());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "over the limit"));
}

}  // namespace
}  // namespace Engine
