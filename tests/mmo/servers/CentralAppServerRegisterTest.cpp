/*
 * Runs a register component against a real central server and checks when it registers, when it
 * stays unregistered and when it tries again. The fixture puts both worlds on one test clock, so a
 * wait is counted in frames rather than real time. Each test first changes what it needs, such as
 * the secret or a stopped central server, then starts the register and steps frames. Results come
 * back through the recorded answer codes, the register's own state, the central registry and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/IAppServer.h"
#include "support/FakeAppServer.h"
#include "support/RealCentralWorld.h"
#include "support/TestClock.h"

namespace Varkendel::MMO {
namespace {

using Code = Engine::AckResponseCode;

// The register of a fake map server in a world of its own, pumped every frame as its owner
// would while serving, against the real central server.
class CentralAppServerRegisterTest : public ::testing::Test {
 protected:
  TestSupport::RealCentralWorld central;
  TestSupport::TestClock clock;
  Engine::World appWorld;
  TestSupport::FakeAppServer app;
  // Not owned here: SetUp creates it on a GameObject in appWorld.
  CentralAppServerRegister* reg = nullptr;
  // One code for each registration answer, in order of arrival, so its size shows whether a
  // further registration was answered.
  std::vector<Code> answers;
  bool pumping = true;

  void SetUp() override {
    ASSERT_TRUE(central.Start());
    // The port is read only once the central server has started, and it stays fixed for the whole
    // test.
    app.centralPort = central.Port();
    app.appPort = 8123;
    app.mapId = "Meadow";
    clock.Add(central.world);
    clock.Add(appWorld);
    Engine::World::Scope scope(appWorld);
    reg = &CentralAppServerRegister::Create(*Engine::GameObject::Create(appWorld, "MapServer"), app);
    reg->tls = central.ClientTls();
    reg->registerSecret = TestSupport::RealCentralWorld::kSecret;
    reg->onAppServerRegistered = [this](Code code, const ResponseAppServerRegisterMessage&) {
      answers.push_back(code);
    };
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.Step();
      Engine::World::Scope scope(appWorld);
      if (pumping) reg->Pump();
    }
  }
  // Checks the condition before each frame, so one that already holds costs no step, and once more
  // after the last frame.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }
  void Start() {
    Engine::World::Scope scope(appWorld);
    reg->OnStartServer();
  }
  // Counts matching entries, not occurrences: an entry that holds the text twice adds one.
  static size_t Count(const Engine::LogCapture& log, const std::string& text) {
    size_t n = 0;
    for (const auto& e : log.Entries())
      if (e.message.find(text) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(CentralAppServerRegisterTest, RegistersOnceAndTheCentralServerFindsIt) {
  Start();
  ASSERT_TRUE(StepUntil([&] { return reg->IsRegisteredToCentralServer(); }));
  EXPECT_EQ(answers, std::vector<Code>{Code::Success});
  const auto found = central.server->Registry()->Find(CentralServerPeerType::MapServer, "Meadow");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->networkPort, 8123);
  Step(120);
  EXPECT_EQ(answers.size(), 1u);  // one registration per connection
}

TEST_F(CentralAppServerRegisterTest, ARefusedRegistrationStaysConnectedAndUnregistered) {
  reg->registerSecret = "not-the-deployment-secret";
  Start();
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers.front(), Code::Error);
  EXPECT_FALSE(reg->IsRegisteredToCentralServer());
  // 400 frames are about 6.7 s, longer than the five-second countdown, so a retry on that timer
  // would have shown up as a second answer.
  Step(400);  // no retry while the connection holds
  EXPECT_TRUE(reg->IsClientConnected());
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(central.server->Registry()->Count(), 0u);
}

TEST_F(CentralAppServerRegisterTest, WhileTheCentralServerIsDownItCountsDownAndTriesEveryFiveSeconds) {
  // Kept because the register goes on dialling the port set in SetUp; the central server has to
  // come back on the same one.
  const uint16_t port = central.Port();
  central.Stop();
  Engine::LogCapture log;
  Start();
  // 5 s at 60 frames a second, and a little for the failed connect to be seen.
  Step(60 * 11 + 30);
  // The 690 frames above are 11.5 s: attempts fall near 0, 5 and 10 s, which gives three connects
  // with two full countdowns between them.
  EXPECT_GE(Count(log, "[MapServer] Connecting to Central Server: 127.0.0.1:" + std::to_string(port)), 3u);
  for (const char* left : {"5", "4", "3", "2", "1"})
    EXPECT_GE(Count(log, std::string("[MapServer] Reconnect to central in ") + left + " seconds..."), 2u) << left;
  // The lines come in order: a countdown, then the next attempt.
  std::vector<std::string> order;
  for (const auto& e : log.Entries())
    if (e.message.find("[MapServer] ") != std::string::npos) order.push_back(e.message);
  // Returns order.size() when nothing matches, and a search from there returns it again. A missing
  // line anywhere in the chain below therefore carries through to secondTry, and the single check
  // on it covers all four.
  const auto at = [&](const std::string& text, size_t from) {
    for (size_t i = from; i < order.size(); ++i)
      if (order[i].find(text) != std::string::npos) return i;
    return order.size();
  };
  const size_t firstTry = at("Connecting to Central Server", 0);
  const size_t five = at("in 5 seconds", firstTry);
  const size_t one = at("in 1 seconds", five);
  const size_t secondTry = at("Connecting to Central Server", one);
  EXPECT_LT(secondTry, order.size());
  EXPECT_FALSE(reg->IsRegisteredToCentralServer());

  ASSERT_TRUE(central.Start(port));  // it comes back: the next attempt registers
  EXPECT_TRUE(StepUntil([&] { return reg->IsRegisteredToCentralServer(); }, 60 * 12));
}

TEST_F(CentralAppServerRegisterTest, ADropUnregistersAtOnceAndReconnectsAfterTheCountdown) {
  Start();
  ASSERT_TRUE(StepUntil([&] { return reg->IsRegisteredToCentralServer(); }));
  {
    Engine::World::Scope scope(central.world);
    // The drop comes from the server's side, so the client has to notice it by itself within the
    // frames allowed below.
    for (Engine::ConnectionId c : central.server->ConnectionIds()) central.server->Disconnect(c);
  }
  ASSERT_TRUE(StepUntil([&] { return !reg->IsClientConnected(); }, 600));
  EXPECT_FALSE(reg->IsRegisteredToCentralServer());
  EXPECT_TRUE(reg->IsWaitingToReconnect());
  Step(60 * 4);  // still counting
  EXPECT_FALSE(reg->IsRegisteredToCentralServer());
  // Four seconds have passed already; these four more cover the rest of the five-second countdown
  // and the new connection.
  EXPECT_TRUE(StepUntil([&] { return reg->IsRegisteredToCentralServer(); }, 60 * 4));
  EXPECT_EQ(answers, (std::vector<Code>{Code::Success, Code::Success}));
}

TEST_F(CentralAppServerRegisterTest, StoppingTheOwnerStopsTheClientButARunningCountdownStillConnects) {
  const uint16_t port = central.Port();
  central.Stop();
  Start();
  // Half a second is enough for the failed connect to be seen and the countdown to begin.
  Step(30);
  ASSERT_TRUE(reg->IsWaitingToReconnect());
  {
    Engine::World::Scope scope(appWorld);
    reg->OnStopServer();
  }
  EXPECT_FALSE(reg->IsClient());
  ASSERT_TRUE(central.Start(port));
  // Nothing starts the register again here, so only the countdown left running can bring it back;
  // 8 s outlasts its five.
  EXPECT_TRUE(StepUntil([&] { return reg->IsRegisteredToCentralServer(); }, 60 * 8));
}

}  // namespace
}  // namespace Varkendel::MMO
