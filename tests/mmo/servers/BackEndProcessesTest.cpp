// The back end as an operator runs it, with the map servers as real processes: the central
// server, the chat server and a map spawner in this process, and the two map servers the spawner
// starts as children of the project's own roadhaven-server (`--role map`, its settings file), on
// two loopback ports from its start port. Both register at the central server; a character
// selected there is sent to its map server's port, where the game's client plays it once the
// child checked it with the central server; a map server killed from outside starts again on its
// port and registers again; stopping the spawner ends both and starts neither again.
//
// The children run on their own clocks, so this process's worlds are stepped as real time goes
// by (the loop never sleeps; it yields between frames) and every wait is bounded in frames and
// in time.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/ChatRole.h"
#include "engine/core/World.h"
#include "engine/storage/TempFolder.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/servers/ChatNetworkManager.h"
#include "mmo/servers/IMapProcessLauncher.h"
#include "mmo/servers/MapSpawnNetworkManager.h"
#include "support/CapturedLog.h"
#include "support/ChatRelayWorlds.h"
#include "support/MapSpawnerWorld.h"
#include "support/MmoGameClient.h"
#include "support/RealCentralPlayer.h"

namespace Varkendel::MMO {
namespace {

using Clock = std::chrono::steady_clock;

class BackEndProcessesTest : public ::testing::Test {
 protected:
  TestSupport::MapSpawnerWorld w;
  Engine::World chatWorld;
  TempFolder folder;
  Clock::time_point lastStep = Clock::now();

  void SetUp() override {
    ASSERT_TRUE(w.Create(false));
    // The map servers' settings: the deployment's TLS files and secret, readable by us alone.
    const std::string settings = (folder.Path() / "back-end.json").string();
    {
      std::ofstream out(settings);
      out << R"({"certificateFile": ")" << w.central.certificates.server.certificateFile << R"(", "privateKeyFile": ")"
          << w.central.certificates.server.keyFile << R"(", "certificateAuthorityFile": ")"
          << w.central.certificates.authorityFile << R"(", "registerSecret": ")"
          << TestSupport::RealCentralWorld::kSecret << R"(", "bindAddress": "127.0.0.1"})";
    }
    ASSERT_EQ(::chmod(settings.c_str(), 0600), 0);
    w.spawner->exePath = ROADHAVEN_SERVER_EXE;
    w.spawner->mapServerArguments = {"--settings", settings};
    w.spawner->spawningMaps = {"Meadow", "Highlands"};

    ASSERT_NE(Roadhaven::StartChatRole(chatWorld, TestSupport::ChatRelayWorlds::RoleSettings(w.central)), nullptr);
    w.clock.Add(chatWorld);
  }
  void TearDown() override {
    Engine::World::Scope scope(w.world);
    w.spawner->StopServer();
  }

  // One frame of this process's worlds once a frame's worth of real time has gone by.
  void Step() {
    while (Clock::now() - lastStep < std::chrono::milliseconds(16)) std::this_thread::yield();
    lastStep = Clock::now();
    w.clock.Step();
  }
  bool Until(const std::function<bool()>& done, int seconds = 120) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
    for (int frame = 0; frame < seconds * 70 && Clock::now() < deadline && !done(); ++frame) Step();
    return done();
  }
  std::optional<CentralServerPeerInfo> MapServer(const std::string& map) const {
    return w.central.server->Registry()->Find(CentralServerPeerType::MapServer, map);
  }
  std::vector<int32_t> Children() const { return w.spawner->Launcher().Processes(); }
};

TEST_F(BackEndProcessesTest, TheSpawnersMapServersServeRestartOnTheirPortsAndEndWithIt) {
  const int32_t startPort = w.spawner->startPort;
  // Before any map server is up a selection finds no map server.
  TestSupport::RealCentralPlayer ann(w.central, [this] { Step(); });
  w.clock.Add(ann.world);
  ASSERT_TRUE(ann.SignUpWith("ann", "Ann"));
  EXPECT_EQ(ann.Select(), Engine::AckResponseCode::Error);

  ASSERT_TRUE(w.Serve());
  ASSERT_TRUE(Until([&] { return MapServer("Meadow") && MapServer("Highlands"); }))
      << "the map servers did not register";
  EXPECT_EQ(Children().size(), 2u);
  EXPECT_EQ(MapServer("Meadow")->networkPort, startPort);  // in the order given, 100 ms apart
  EXPECT_EQ(MapServer("Highlands")->networkPort, startPort + 1);

  // The character starts on Meadow: the selection names that map server.
  ResponseSelectCharacterMessage selected;
  ASSERT_EQ(ann.Ask<ResponseSelectCharacterMessage>(
                [&](auto done) { ann.client->RequestSelectCharacter(ann.characterId, done); }, &selected),
            Engine::AckResponseCode::Success);
  EXPECT_EQ(selected.networkPort, startPort);

  // Meadow's process is killed from outside: it starts again on its port and registers again.
  const std::vector<int32_t> before = Children();
  int32_t meadowPid = 0;
  for (int32_t pid : before) {
    std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
    const std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    if (args.find(std::string("Meadow") + '\0') != std::string::npos) meadowPid = pid;
  }
  ASSERT_NE(meadowPid, 0);
  ASSERT_EQ(::kill(meadowPid, SIGKILL), 0);
  ASSERT_TRUE(Until([&] { return !MapServer("Meadow"); }, 30));
  ASSERT_TRUE(Until([&] { return MapServer("Meadow").has_value(); })) << "Meadow did not come back";
  EXPECT_EQ(MapServer("Meadow")->networkPort, startPort);
  EXPECT_EQ(Children().size(), 2u);

  // Stopping the spawner ends both map servers; neither starts again.
  {
    Engine::World::Scope scope(w.world);
    w.spawner->StopServer();
  }
  ASSERT_TRUE(Until([&] { return Children().empty() && !MapServer("Meadow") && !MapServer("Highlands"); }, 30));
  for (int frame = 0; frame < 120; ++frame) Step();
  EXPECT_TRUE(Children().empty());
  EXPECT_FALSE(MapServer("Meadow").has_value());
}

// A player of the game as `roadhaven --mmo` starts it logs in and selects on the central server
// and plays on Meadow's child once that child checked its identity with the central server.
TEST_F(BackEndProcessesTest, AGameClientPlaysOnTheMapServerChildOnlyAfterItsTokenCheck) {
  ASSERT_TRUE(w.Serve());
  ASSERT_TRUE(Until([&] { return MapServer("Meadow") && MapServer("Highlands"); }))
      << "the map servers did not register";
  TestSupport::CapturedLog log;
  TestSupport::MmoGameClient cy(w.central, [this] { Step(); });
  w.clock.Add(cy.World());
  const std::string characterId = cy.SignUp("cy", "Cy");
  ASSERT_FALSE(characterId.empty());
  ASSERT_TRUE(cy.SelectAndGo(characterId));
  ASSERT_TRUE(Until([&] { return cy.Plays(); }, 60)) << "the game does not play on Meadow's child";
  EXPECT_EQ(cy.MapClient()->networkPort, w.spawner->startPort);
  EXPECT_EQ(cy.MapClient()->HostCharacter()->CharacterName(), "Cy");
  EXPECT_TRUE(cy.MapClient()->IsClientConnectionSecure());
  EXPECT_TRUE(log.Has("map \"Meadow\" admits user " + MMOClientInstance::UserId + "'s character " + characterId));
}

}  // namespace
}  // namespace Varkendel::MMO
