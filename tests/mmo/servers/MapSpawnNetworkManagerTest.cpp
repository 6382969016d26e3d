/*
 * Runs the map spawner against a central server and checks which map processes it starts, when and
 * on which ports, and how it answers spawn requests. The first fixture has a fake launcher whose
 * launches the test starts, fails and ends by index, so waits can be counted in frames of 1/60 s.
 * The second starts real child processes and reads back what the system shows of them. Maps and
 * settings are set before Serve, because the launches follow from the registration that comes
 * after it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "mmo/messages/MmoInstanceIds.h"
#include "mmo/servers/IMapProcessLauncher.h"
#include "mmo/servers/MapSpawnArguments.h"
#include "support/MapSpawnerWorld.h"

namespace Varkendel::MMO {
namespace {

using Code = Engine::AckResponseCode;
using SpawnError = ResponseSpawnMapMessage::Error;

// The spawner with a fake launcher: the test says when each process starts, fails and ends.
class MapSpawnNetworkManagerTest : public ::testing::Test {
 protected:
  TestSupport::MapSpawnerWorld w;
  TestSupport::FakeMapProcessLauncher* fake = nullptr;
  int32_t startPort = 0;

  void SetUp() override {
    // True asks for the fake launcher, reached through w.fake; the fixture for the real launcher
    // passes false.
    ASSERT_TRUE(w.Create(true));
    fake = w.fake;
    // Expected ports are counted from here: the first launch gets startPort, the next new one
    // startPort + 1, and so on.
    startPort = w.spawner->startPort;
    ASSERT_GT(startPort, 0);
  }
  void ServeAndRegister() {
    ASSERT_TRUE(w.Serve());
    ASSERT_TRUE(w.StepUntil([&] { return w.Registered(); }));
  }
  size_t Launches() const { return fake->launches.size(); }
  // Taken from the arguments of the launch, so it is the port the process is told, not the
  // spawner's own bookkeeping.
  std::string PortOf(size_t launch) const { return fake->Value(launch, "-mapPort"); }
  // Waits up to 600 frames, ten seconds. It suits requests that are refused without a launch: an
  // accepted one is answered only after the test calls Start or Fail, which cannot happen while
  // this waits.
  std::shared_ptr<TestSupport::MapSpawnerWorld::Answer> AskAndHear(const RequestSpawnMapMessage& request) {
    auto answer = w.RequestSpawn(request);
    EXPECT_TRUE(w.StepUntil([&] { return answer->heard; }, 600));
    return answer;
  }
};

TEST_F(MapSpawnNetworkManagerTest, AfterRegistrationEveryRegisteredMapStartsOnItsOwnPortATenthOfASecondApart) {
  // spawningMaps is left alone here, so the list compared at the end is the one the spawner filled
  // from the registered maps.
  for (const char* id : {"Meadow", "Harbour", "Highlands"}) w.AddMap(id);
  ASSERT_TRUE(w.Serve());
  w.Step(2);
  EXPECT_EQ(Launches(), 0u);  // nothing before the central server took the registration
  ASSERT_TRUE(w.StepUntil([&] { return w.Registered(); }));
  EXPECT_EQ(Launches(), 1u);
  // Frame 0 stands for the launch already seen when the registration was noticed. With three maps
  // the loop runs through all 60 frames, so a fourth start within that second would show in the
  // count below.
  std::vector<int> launchedAt{0};
  for (int frame = 1; frame <= 60 && Launches() < 4; ++frame) {
    w.Step();
    if (Launches() > launchedAt.size()) launchedAt.push_back(frame);
  }
  ASSERT_EQ(Launches(), 3u);
  for (size_t i = 1; i < launchedAt.size(); ++i) {
    // A tenth of a second is six frames, and one more is allowed for rounding. Launches at frames
    // 0, 6 and 13 have gaps of 6 and 7 and pass.
    const int gap = launchedAt[i] - launchedAt[i - 1];  // frames of 1/60 s
    EXPECT_GE(gap, 6) << i;
    EXPECT_LE(gap, 7) << i;
  }
  const std::vector<std::string> order = {"Meadow", "Harbour", "Highlands"};
  for (size_t i = 0; i < 3; ++i) {
    const MapProcessStart& start = fake->launches[i].start;
    EXPECT_EQ(start.path, ROADHAVEN_FAKE_MAP_SERVER);
    ASSERT_GE(start.arguments.size(), 2u);
    // The role comes ahead of the spawn arguments; the real launcher's test reads the same order
    // back from its child.
    EXPECT_EQ(start.arguments[0], "--role");
    EXPECT_EQ(start.arguments[1], "map");
    EXPECT_EQ(fake->Value(i, "-mapId"), order[i]);
    EXPECT_EQ(PortOf(i), std::to_string(startPort + static_cast<int32_t>(i)));
    EXPECT_EQ(fake->Value(i, "-centralPort"), std::to_string(w.central.Port()));
  }
  EXPECT_EQ(w.spawner->spawningMaps, order);
  // The counter stands on the next port never used: three launches took startPort to startPort +
  // 2.
  EXPECT_EQ(w.spawner->PortCounter(), startPort + 3);
  // The central server knows the spawner by the port it serves on.
  const auto found = w.central.server->Registry()->Find(CentralServerPeerType::MapSpawnServer, "");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->networkPort, w.spawner->ServerPort());
}

// A spawner set to use WebSockets registers over them at a central server that listens with
// them: its register follows it. Its own loopback listener has no TLS and keeps ENet, saying so.
TEST(MapSpawnNetworkManagerWebSocket, RegistersOverWebSocketsAtACentralServerThatSpeaksThem) {
  TestSupport::MapSpawnerWorld w;
  w.central.useWebSocket = true;
  ASSERT_TRUE(w.Create(true));
  w.spawner->useWebSocket = true;
  w.AddMap("Meadow");
  // Capturing begins before Serve so that what the listener logs as it starts is held too.
  Engine::LogCapture log;
  ASSERT_TRUE(w.Serve());
  ASSERT_TRUE(w.StepUntil([&] { return w.Registered(); }));
  EXPECT_TRUE(w.spawner->CentralRegister().useWebSocket);
  EXPECT_TRUE(w.spawner->CentralRegister().IsClientConnectionSecure());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "with no tls settings this connection keeps ENet"));
  ASSERT_TRUE(w.StepUntil([&] { return w.fake->launches.size() == 1; }));
}

TEST_F(MapSpawnNetworkManagerTest, BeforeItsRegistrationIsTakenARequestIsNotReady) {
  w.spawner->spawningMaps = {"Meadow"};
  // A wrong secret stops the registration but not the connection. The wait below therefore looks
  // for a connection at both ends, since Registered() would not come true. Meadow is in the list
  // and the id is well formed, so the missing registration alone explains NotReady.
  w.spawner->registerSecret = "not-the-deployment-secret";
  ASSERT_TRUE(w.Serve());
  ASSERT_TRUE(
      w.StepUntil([&] { return w.SpawnerConnection() != 0 && w.spawner->CentralRegister().IsClientConnected(); }));
  w.Step(30);  // the refused registration answered
  const auto answer = AskAndHear(TestSupport::MapSpawnerWorld::Instance("Meadow", "a1"));
  EXPECT_EQ(answer->code, Code::Error);
  EXPECT_EQ(answer->message.error, SpawnError::NotReady);
  EXPECT_EQ(Launches(), 0u);
}

TEST_F(MapSpawnNetworkManagerTest, ARequestIsAnsweredOnlyOnceItsProcessStartedAndIsNotStartedAgain) {
  w.spawner->spawningMaps = {"Meadow", "Dungeon"};
  ServeAndRegister();
  // The two maps take launches 0 and 1 and the first two ports, which makes the request launch 2
  // on startPort + 2. Neither map process was reported as started, so the launches do not wait for
  // one another to run.
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 2; }));
  RequestSpawnMapMessage request = TestSupport::MapSpawnerWorld::Instance("Dungeon", "party_7-b");
  request.instanceWarpOverrideRotation = true;
  request.instanceWarpRotation = {0, 90, 0};
  const auto answer = w.RequestSpawn(request);
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 3; }));
  EXPECT_EQ(fake->Value(2, "-instanceId"), "party_7-b");
  EXPECT_EQ(fake->Value(2, "-instancePositionY"), "2");
  EXPECT_EQ(fake->Value(2, "-instanceRotationY"), "90");
  EXPECT_EQ(PortOf(2), std::to_string(startPort + 2));
  w.Step(30);
  EXPECT_FALSE(answer->heard);  // not before the process runs
  // Reporting the process as running is what releases the answer; the half second before it showed
  // that the launch alone does not.
  fake->Start(2);
  ASSERT_TRUE(w.StepUntil([&] { return answer->heard; }, 600));
  EXPECT_EQ(answer->code, Code::Success);
  EXPECT_EQ(answer->message.error, SpawnError::None);

  // A process from a request is not replaced when it ends, unlike one of spawningMaps. Its port
  // goes to the free list and, with no spawn to take it, is still there after 40 seconds.
  fake->End(2);
  w.Step(60 * 40);  // longer than any wait before a start again
  EXPECT_EQ(Launches(), 3u);
  EXPECT_EQ(w.spawner->FreePorts(), std::deque<int32_t>{startPort + 2});
}

TEST_F(MapSpawnNetworkManagerTest, RequestsForMapsItDoesNotServeOrWithUnsafeInstanceIdsAreRefused) {
  w.spawner->spawningMaps = {"Meadow", "Dungeon"};
  ServeAndRegister();
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 2; }));
  using World = TestSupport::MapSpawnerWorld;
  RequestSpawnMapMessage nowhere = World::Instance("Dungeon", "a1");
  // Map and instance id are valid here, so the refusal can only come from the position.
  nowhere.instanceWarpPosition.x = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    RequestSpawnMapMessage request;
    SpawnError error;
  };
  // Each request has one thing wrong. An empty, unknown or path-like map id gives EmptySceneName,
  // while a bad instance id or position gives CannotExecute. All are turned down before a launch,
  // so the count stays at the two maps.
  const std::vector<Case> cases = {
      {"no map", World::Instance("", "a1"), SpawnError::EmptySceneName},
      {"a map it does not serve", World::Instance("Nowhere", "a1"), SpawnError::EmptySceneName},
      {"a map id that is a path", World::Instance("../Dungeon", "a1"), SpawnError::EmptySceneName},
      {"a command in the instance id", World::Instance("Dungeon", "a;rm -rf x"), SpawnError::CannotExecute},
      {"a path as the instance id", World::Instance("Dungeon", "../x"), SpawnError::CannotExecute},
      {"an instance id over the cap", World::Instance("Dungeon", std::string(kMaxInstanceIdLength + 1, 'i')),
       SpawnError::CannotExecute},
      {"a position that is no number", nowhere, SpawnError::CannotExecute},
  };
  for (const Case& c : cases) {
    const auto answer = AskAndHear(c.request);
    EXPECT_EQ(answer->code, Code::Error) << c.what;
    EXPECT_EQ(answer->message.error, c.error) << c.what;
  }
  EXPECT_EQ(Launches(), 2u);
}

TEST_F(MapSpawnNetworkManagerTest, AStartThatFailsIsAnsweredAndItsPortComesBack) {
  w.spawner->spawningMaps = {"Dungeon"};
  ServeAndRegister();
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 1; }));
  fake->Start(0);
  // The executable cannot be started.
  auto answer = w.RequestSpawn(TestSupport::MapSpawnerWorld::Instance("Dungeon", "a1"));
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 2; }));
  // Failing without a Start before it means that no process ever ran; the waiting request is
  // answered with the error and the port is freed.
  fake->Fail(1);
  ASSERT_TRUE(w.StepUntil([&] { return answer->heard; }, 600));
  EXPECT_EQ(answer->message.error, SpawnError::CannotExecute);
  EXPECT_EQ(w.spawner->FreePorts(), std::deque<int32_t>{startPort + 1});
  // No thread for it: the port is free again at once.
  fake->refuseThreads = true;
  answer = AskAndHear(TestSupport::MapSpawnerWorld::Instance("Dungeon", "a2"));
  EXPECT_EQ(answer->message.error, SpawnError::Unknow);
  EXPECT_EQ(w.spawner->FreePorts(), std::deque<int32_t>{startPort + 1});
  // The second request took startPort + 1 from the free list and gave it back. The counter has
  // therefore moved only for Dungeon's own launch and the first request, two ports in all.
  EXPECT_EQ(w.spawner->PortCounter(), startPort + 2);
}

TEST_F(MapSpawnNetworkManagerTest, AnEndedProcessGivesItsPortBackAndItsMapTakesItFirst) {
  w.spawner->spawningMaps = {"Meadow", "Harbour"};
  ServeAndRegister();
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 2; }));
  fake->Start(0);
  fake->Start(1);
  w.Step(60 * 12);  // they ran long enough to start again at once
  fake->End(0);
  // The limit of three frames is the check itself: even the shortest restart wait, one second,
  // would take 60.
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 3; }, 3));
  EXPECT_EQ(fake->Value(2, "-mapId"), "Meadow");
  EXPECT_EQ(PortOf(2), std::to_string(startPort));  // its own port again, before a new one
  EXPECT_TRUE(w.spawner->FreePorts().empty());
  fake->Start(2);
  // A port freed by a request's process goes first to the next spawn, whatever its map.
  const auto answer = w.RequestSpawn(TestSupport::MapSpawnerWorld::Instance("Harbour", "i1"));
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 4; }));
  // The free list is empty at this point, so the request gets a new port from the counter.
  EXPECT_EQ(PortOf(3), std::to_string(startPort + 2));
  fake->Start(3);
  fake->End(3);
  // These frames let the spawner take in the end of launch 3, so that its port is in the free list
  // before Harbour's own.
  w.Step(5);
  fake->End(1);  // Harbour ran long: at once, on the request's port, which was freed first
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 5; }, 3));
  EXPECT_EQ(fake->Value(4, "-mapId"), "Harbour");
  EXPECT_EQ(PortOf(4), std::to_string(startPort + 2));
  // Ports are reused first in, first out. The list held startPort + 2 and then startPort + 1;
  // Harbour took the front one and left the port it had before.
  EXPECT_EQ(w.spawner->FreePorts(), std::deque<int32_t>{startPort + 1});
}

TEST_F(MapSpawnNetworkManagerTest, CleanEndsEveryProcessAndNothingStartsAgain) {
  w.spawner->spawningMaps = {"Meadow", "Harbour", "Dungeon"};
  ServeAndRegister();
  // Waiting for two of the three catches the spawner in a mixed state: one process running, one
  // ended with its restart due, and one map still to be launched. Clean has to settle all three.
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 2; }));
  fake->Start(0);
  fake->Start(1);
  fake->End(1);  // its restart is queued
  {
    Engine::World::Scope scope(w.world);
    w.spawner->Clean();  // while Dungeon still waits for its turn
  }
  EXPECT_EQ(fake->stopAllCount, 1);
  EXPECT_TRUE(fake->launches[0].stopped);
  // Both go to -1 while nothing is being served, so no port is left from the earlier run.
  EXPECT_EQ(w.spawner->PortCounter(), -1);
  EXPECT_EQ(w.spawner->SpawningPort(), -1);
  // Forty seconds is more than the longest restart wait, so a restart still queued would have
  // shown as a third launch.
  w.Step(60 * 40);
  EXPECT_EQ(Launches(), 2u);
  EXPECT_TRUE(w.spawner->FreePorts().empty());  // what the ended processes reported frees nothing

  // Serving again starts from the first port, and the killed processes are not among the maps.
  {
    Engine::World::Scope scope(w.world);
    w.spawner->StopServer();
  }
  // Stopping the server ends the processes through the launcher again, even though Clean did so
  // before.
  EXPECT_EQ(fake->stopAllCount, 2);
  ASSERT_TRUE(w.Serve());
  // The fake keeps counting launches, so the three maps of the new run are numbers 2 to 4. The
  // port counter did start over, which puts Meadow on startPort again.
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 5; }, 60 * 10));
  EXPECT_EQ(PortOf(2), std::to_string(startPort));
  EXPECT_EQ(fake->Value(2, "-mapId"), "Meadow");
}

TEST_F(MapSpawnNetworkManagerTest, ARegistrationAfterAReconnectStartsOnlyTheMapsWithNoProcess) {
  w.spawner->spawningMaps = {"Meadow", "Harbour", "Dungeon"};
  ServeAndRegister();
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 3; }));
  for (size_t i = 0; i < 3; ++i) fake->Start(i);
  // Twelve seconds of running earn a restart without a wait, so what holds Dungeon back below is
  // the lost registration and not a delay.
  w.Step(60 * 12);
  {
    Engine::World::Scope scope(w.central.world);
    // The connection is cut at the central server's end, hence the scope of its world and not the
    // spawner's.
    w.central.server->Disconnect(w.SpawnerConnection());
  }
  ASSERT_TRUE(w.StepUntil([&] { return !w.Registered(); }, 600));
  fake->End(2);  // Dungeon's start again waits while the spawner is not registered
  w.Step(60);
  EXPECT_EQ(Launches(), 3u);
  ASSERT_TRUE(w.StepUntil([&] { return w.Registered(); }, 60 * 8));
  w.Step(60 * 2);
  // Exactly one launch is added: Meadow and Harbour still have their processes, and starting them
  // again would double them. Dungeon gets back the port its ended process freed.
  ASSERT_EQ(Launches(), 4u);
  EXPECT_EQ(fake->Value(3, "-mapId"), "Dungeon");
  EXPECT_EQ(PortOf(3), std::to_string(startPort + 2));
}

TEST_F(MapSpawnNetworkManagerTest, AnExecutableThatKeepsFailingIsTriedAgainWithGrowingWaits) {
  w.spawner->spawningMaps = {"Meadow"};
  ServeAndRegister();
  std::vector<int> launchedAt;
  // The waits add up to 1 + 2 + 4 + 8 + 16 = 31 seconds, so 32 seconds hold the first launch and
  // five retries, but not the next one.
  for (int frame = 0; frame < 60 * 32; ++frame) {
    if (Launches() > launchedAt.size()) {
      launchedAt.push_back(frame);
      // Each launch is failed in the frame it is first seen, so the gap between two entries is the
      // wait alone and not time spent running.
      fake->Fail(Launches() - 1);
    }
    w.Step();
  }
  // 1, 2, 4, 8 and 16 seconds, then no more than 30.
  ASSERT_EQ(launchedAt.size(), 6u);
  const std::vector<int> waits = {60, 120, 240, 480, 960};
  for (size_t i = 1; i < launchedAt.size(); ++i) {
    EXPECT_GE(launchedAt[i] - launchedAt[i - 1], waits[i - 1]) << i;
    // A retry may not come early; the three extra frames allow for the steps between a failure and
    // the start that follows it.
    EXPECT_LE(launchedAt[i] - launchedAt[i - 1], waits[i - 1] + 3) << i;
  }
  // Every try took the same port back.
  for (size_t i = 0; i < Launches(); ++i) EXPECT_EQ(PortOf(i), std::to_string(startPort)) << i;
}

TEST_F(MapSpawnNetworkManagerTest, ItsLogSaysWhatItStartsAndNeverTheSecret) {
  // Captured from before the registration, the step that uses the secret, so the search at the end
  // covers it as well.
  Engine::LogCapture log;
  w.spawner->spawningMaps = {"Meadow", "Dungeon"};
  ServeAndRegister();
  ASSERT_TRUE(w.StepUntil([&] { return Launches() == 2; }));
  fake->Start(0);
  fake->End(0);
  // This launch never got a process id, so its end is logged with id 0, while launch 0 has the
  // fake's id 4000.
  fake->Fail(1);
  w.Step(3);
  const std::string port = std::to_string(w.central.Port());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, std::string("Starting process from: ") + ROADHAVEN_FAKE_MAP_SERVER));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                           "Starting process with args: -batchmode -nographics -mapId Meadow -centralAddress "
                           "127.0.0.1 -centralPort " +
                               port + " -machineAddress 127.0.0.1 -mapPort " + std::to_string(startPort) +
                               " -startMapServer "));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Process started. Id: 4000"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Process spawn id: 4000 killed."));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Process spawn id: 0 killed."));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("Tried to start a process at: '") +
                                                        ROADHAVEN_FAKE_MAP_SERVER +
                                                        "' but it failed. Make sure that you have set correct the "
                                                        "'exePath' in 'MapSpawnNetworkManager' component"));
  for (const Engine::LogEntry& entry : log.Entries())
    EXPECT_EQ(entry.message.find(TestSupport::RealCentralWorld::kSecret), std::string::npos) << entry.message;
}

// The spawner with its real launcher, starting the stand-in map server built for the tests.
class MapSpawnRealLauncherTest : public ::testing::Test {
 protected:
  TestSupport::MapSpawnerWorld w;
  Engine::LogCapture log;

  void SetUp() override { ASSERT_TRUE(w.Create(false)); }
  std::vector<int32_t> Processes() const { return w.spawner->Launcher().Processes(); }
  // The waits need the number of entries, not just whether there is one: a restart shows only as a
  // second "Process started" line.
  size_t Count(const std::string& text) const {
    size_t n = 0;
    for (const auto& e : log.Entries())
      if (e.message.find(text) != std::string::npos) ++n;
    return n;
  }
  // Polled per frame: the children run on their own clock.
  bool StepUntil(const std::function<bool()>& done) { return w.StepUntil(done, 200000); }
  void Clean() {
    Engine::World::Scope scope(w.world);
    w.spawner->Clean();
  }
  // The sockets among a process's open descriptors past the standard three.
  static size_t OpenSockets(int32_t pid) {
    // Entries under /proc/<pid>/fd are links, and a socket's link reads "socket:[number]". The
    // error code keeps a process that is gone, or a descriptor closed meanwhile, from throwing: it
    // then counts as no socket.
    size_t sockets = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
      if (std::stoi(entry.path().filename().string()) < 3) continue;
      const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
      if (!error && target.string().rfind("socket:", 0) == 0) ++sockets;
    }
    return sockets;
  }
  static std::vector<std::string> CommandLine(int32_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    // The kernel ends each argument with a zero byte, so the split is exact even for arguments
    // with spaces or empty ones. A process that is gone, or has no arguments set up yet, gives an
    // empty list.
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> items;
    std::string item;
    for (const char c : all) {
      if (c == '\0') {
        items.push_back(item);
        item.clear();
      } else {
        item += c;
      }
    }
    return items;
  }
};

TEST_F(MapSpawnRealLauncherTest, ItStartsItsChildWithTheArgumentsAndKillsAndReapsItOnClean) {
  w.spawner->spawningMaps = {"Sleeper"};
  ASSERT_TRUE(w.Serve());
  ASSERT_TRUE(StepUntil([&] { return Count("Process started. Id: ") == 1; }));
  const std::vector<int32_t> pids = Processes();
  ASSERT_EQ(pids.size(), 1u);
  const int32_t pid = pids.front();
  EXPECT_TRUE(log.Contains("Process started. Id: " + std::to_string(pid)));
  // Its own argument vector, no shell between, in a group of its own.
  std::vector<std::string> expected = {ROADHAVEN_FAKE_MAP_SERVER, "--role", "map"};
  // The only map takes the first port, so the whole command line can be foretold, with the
  // executable's path as argument zero.
  const MapSpawnTarget target{"127.0.0.1", w.central.Port(), "127.0.0.1", w.spawner->startPort, false};
  for (const std::string& item : MapSpawnArgumentVector(target, "Sleeper", nullptr)) expected.push_back(item);
  // Its arguments show once its exec finished setting them up.
  ASSERT_TRUE(StepUntil([&] { return !CommandLine(pid).empty(); }));
  EXPECT_EQ(CommandLine(pid), expected);
  // A process whose group id equals its own id leads that group, so a signal to the group reaches
  // the child and its descendants without touching the test.
  EXPECT_EQ(::getpgid(pid), pid);
  // The spawner's process must have sockets open, or finding none in the child would prove nothing
  // about what it inherits.
  EXPECT_GT(OpenSockets(static_cast<int32_t>(::getpid())), 0u);
  EXPECT_EQ(OpenSockets(pid), 0u);  // none of the spawner's

  // Killed from outside, it is reaped and started again on its port.
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  ASSERT_TRUE(StepUntil([&] { return Count("Process started. Id: ") == 2 && Count("killed.") == 1; }));
  EXPECT_TRUE(log.Contains("Process spawn id: " + std::to_string(pid) + " killed."));
  int status = 0;
  // With WNOHANG a running child gives 0 and an unreaped one its pid. -1 with ECHILD means that
  // there is no such child left to wait for.
  EXPECT_EQ(::waitpid(pid, &status, WNOHANG), -1);  // reaped already: no zombie left
  EXPECT_EQ(errno, ECHILD);
  const std::vector<int32_t> again = Processes();
  ASSERT_EQ(again.size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return !CommandLine(again.front()).empty(); }));
  EXPECT_EQ(CommandLine(again.front()), expected);  // the same port among the rest

  Clean();
  ASSERT_TRUE(StepUntil([&] { return Processes().empty() && Count("killed.") == 2; }));
  EXPECT_EQ(::waitpid(again.front(), &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  // Five seconds outlast the first restart waits of one and two seconds, so a restart left in the
  // queue would show.
  w.Step(60 * 5);
  EXPECT_TRUE(Processes().empty());
  EXPECT_EQ(Count("Process started. Id: "), 2u);  // what Clean ended is not started again
}

TEST_F(MapSpawnRealLauncherTest, AChildThatEndsByItselfIsStartedAgain) {
  w.spawner->spawningMaps = {"exit-3"};
  ASSERT_TRUE(w.Serve());
  // At least, not exactly: the child keeps ending and being started again on its own clock, so the
  // counts may pass these numbers between two looks.
  ASSERT_TRUE(StepUntil([&] { return Count("Process started. Id: ") >= 2 && Count("killed.") >= 1; }));
  Clean();
  ASSERT_TRUE(StepUntil([&] { return Processes().empty(); }));
}

TEST_F(MapSpawnRealLauncherTest, AnExecutableThatIsAShellIsNeverStarted) {
  w.spawner->spawningMaps = {"Sleeper"};
  w.spawner->exePath = "/bin/sh";
  ASSERT_TRUE(w.Serve());
  ASSERT_TRUE(StepUntil([&] { return Count("Tried to start a process at: '/bin/sh'") == 1; }));
  // The refusal takes the road of a failed start: an error, then an end with id 0 because no
  // process came to exist.
  ASSERT_TRUE(StepUntil([&] { return Count("Process spawn id: 0 killed.") == 1; }));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "shell or command runner"));
  EXPECT_EQ(Count("Process started. Id: "), 0u);
}

}  // namespace
}  // namespace Varkendel::MMO
