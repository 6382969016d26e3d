/*
 * Starts the map spawn role with its real launcher beside a running central server, and checks how
 * it starts, refuses to start and stops. The fixture fills in settings that can serve; one test
 * uses them as they are, the other spoils a single value in a copy for each case. One clock steps
 * the central server's world and the role's, so the role's world is added right after the start,
 * before anything waits for its children.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/MapSpawnRole.h"
#include "engine/core/Log.h"
#include "mmo/servers/IMapProcessLauncher.h"
#include "mmo/servers/MapSpawnNetworkManager.h"
#include "support/FreeUdpPort.h"
#include "support/RealCentralWorld.h"
#include "support/TestClock.h"

namespace Roadhaven {
namespace {

class MapSpawnRoleTest : public ::testing::Test {
 protected:
  TestSupport::RealCentralWorld central;
  TestSupport::TestClock clock;
  MapSpawnRoleSettings settings;

  void SetUp() override {
    ASSERT_TRUE(central.Start());
    clock.Add(central.world);
    settings.centralPort = central.Port();
    settings.authorityFile = central.certificates.authorityFile;
    settings.registerSecret = TestSupport::RealCentralWorld::kSecret;
    // Port 0 leaves the choice of the role's own listening port to the system. startPort has to be
    // a real number, because the children's ports are counted from it.
    settings.port = 0;
    settings.exePath = ROADHAVEN_FAKE_MAP_SERVER;
    settings.startPort = TestSupport::FreeTcpPort();
    settings.maps = {"Sleeper", "Dozer"};
  }
};

TEST_F(MapSpawnRoleTest, ItServesItsMapsAndStoppingItEndsEveryOneWithNoStartAgain) {
  Engine::LogCapture log;
  std::unique_ptr<MapSpawnRole> role = MapSpawnRole::Start(settings);
  ASSERT_NE(role, nullptr);
  clock.Add(role->World());
  // Read afresh in each frame. The launcher can list a process before the main loop has logged its
  // start, so the wait below asks for both.
  const auto processes = [&] { return role->Spawner().Launcher().Processes(); };
  const auto started = [&] {
    size_t n = 0;
    for (const auto& e : log.Entries())
      if (e.message.find("Process started. Id: ") != std::string::npos) ++n;
    return n;
  };
  // Both running, and both starts taken in on the main loop.
  ASSERT_TRUE(clock.StepUntil([&] { return processes().size() == 2 && started() == 2; }, 200000));
  // Copied before Stop, since the launcher's list empties as the processes end and their ids are
  // needed afterwards.
  const std::vector<int32_t> pids = processes();

  role->Stop();
  // The clock goes on stepping after Stop until the children are gone; each must then have been
  // reaped, not just killed.
  ASSERT_TRUE(clock.StepUntil([&] { return role->ChildrenGone(); }, 200000));
  for (const int32_t pid : pids) {
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), -1) << pid;  // reaped
    EXPECT_EQ(errno, ECHILD);
  }
  clock.StepFrames(60 * 5);
  EXPECT_TRUE(role->ChildrenGone());
  EXPECT_EQ(started(), 2u);
  for (const auto& e : log.Entries())
    EXPECT_EQ(e.message.find(settings.registerSecret), std::string::npos) << e.message;
}

TEST_F(MapSpawnRoleTest, SettingsThatCannotServeAreRefusedWithTheReason) {
  struct Case {
    const char* what;
    std::function<void(MapSpawnRoleSettings&)> change;
    const char* reason;
  };
  // The port case follows from the two maps: from 65535 they would need 65535 and 65536, and the
  // second is past the highest port.
  const std::vector<Case> cases = {
      {"no authorities", [](MapSpawnRoleSettings& s) { s.authorityFile.clear(); }, "over TLS only"},
      {"no secret", [](MapSpawnRoleSettings& s) { s.registerSecret.clear(); }, "no registration secret"},
      {"no maps", [](MapSpawnRoleSettings& s) { s.maps.clear(); }, "no maps"},
      {"ports past the last", [](MapSpawnRoleSettings& s) { s.startPort = 65535; }, "are not all ports"},
      {"a shell as the map server", [](MapSpawnRoleSettings& s) { s.exePath = "/bin/sh"; }, "shell"},
  };
  for (const Case& c : cases) {
    Engine::LogCapture log;
    // A new copy for each case keeps every other setting valid, so the logged reason belongs to
    // the one change.
    MapSpawnRoleSettings changed = settings;
    c.change(changed);
    EXPECT_EQ(MapSpawnRole::Start(changed), nullptr) << c.what;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.reason)) << c.what;
  }
}

}  // namespace
}  // namespace Roadhaven
