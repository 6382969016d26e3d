// An instance's map server, as roadhaven-server's map role builds it, beside the real central
// server, on the engine's clock: with no player it ends itself once the wait for its first one
// is over (after the saves still on their way), leaving the central server, which forgets it;
// the map itself never ends that way.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/LanHostServer.h"
#include "app/MapServerRole.h"
#include "engine/storage/TempFolder.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/MapNetworkManager.h"
#include "support/CapturedLog.h"
#include "support/MapRoleSettings.h"
#include "support/RealCentralWorld.h"

namespace Varkendel::MMO {
namespace {

using GameAssets::Scripts::Data::LanHostServer;

// Both the id handed to the instance's settings and the name the tests look it up by in the
// central server's registry.
constexpr const char* kInstance = "Highlands-idle01";
// The wait given to both hosts. The tests' frame limits grow from it: (4 + 1) * 60 = 300 frames,
// one second's worth more than the wait itself.
constexpr float kFirstPlayerSeconds = 4;

class InstanceEndTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so both map servers go before their data folders and
  // before the central server they link to.
  TestSupport::RealCentralWorld central;
  TempFolder mapData;
  TempFolder instanceData;
  std::unique_ptr<LanHostServer> map;
  std::unique_ptr<LanHostServer> instance;

  void SetUp() override {
    ASSERT_TRUE(central.Start());
    map = Start("", mapData);
    instance = Start(kInstance, instanceData);
    ASSERT_TRUE(map && instance);
  }
  void TearDown() override {
    if (instance) instance->Stop();
    if (map) map->Stop();
  }
  std::unique_ptr<LanHostServer> Start(const std::string& instanceId, const TempFolder& data) {
    // Both hosts serve Highlands from the same settings; only the instance id and the data folder
    // tell them apart.
    Roadhaven::MapServerRoleSettings settings =
        TestSupport::MapRoleSettings(central, "Highlands", data.Path().string());
    settings.instanceId = instanceId;
    // Shorter than the first player's wait, so an instance that wrongly used the idle time would
    // end near 2 s and fail the check for at least 3.9 s.
    settings.instanceIdleSeconds = 2;
    settings.instanceFirstPlayerSeconds = kFirstPlayerSeconds;
    auto host =
        std::make_unique<LanHostServer>(Roadhaven::MapHostSettings(settings), Roadhaven::MapManagerFactory(settings));
    // A host that did not start is dropped here, and the null pointer fails the assertion in
    // SetUp.
    if (!host->Start()) return nullptr;
    return host;
  }
  static MapNetworkManager* Served(LanHostServer& host) { return dynamic_cast<MapNetworkManager*>(host.Manager()); }
  // Time on the host's own world, so two readings compare only when they come from the same host.
  double Seconds(LanHostServer& host) { return host.World().GetTime().realtimeSinceStartup; }
  // One frame for both map servers and then the central server. Nothing else moves these worlds,
  // so whatever needs an exchange between them takes repeated calls.
  void Step() {
    map->Step();
    instance->Step();
    Engine::World::Scope scope(central.world);
    central.world.Step(LanHostServer::kFrameSeconds);
  }
  // Asks before the first step and once more after the last, so a condition that already holds
  // costs no frame, and one met on the final frame still counts. The condition must therefore bear
  // being asked again.
  bool Until(const std::function<bool()>& done, int frames = 1800) {
    for (int frame = 0; frame < frames && !done(); ++frame) Step();
    return done();
  }
  // An instance is registered under its instance id and the map's own server under its map name,
  // each with its own peer type.
  bool Registered(CentralServerPeerType type, const std::string& extra) const {
    return central.server->Registry()->Find(type, extra).has_value();
  }
};

TEST_F(InstanceEndTest, AnInstanceNoPlayerReachedEndsUnregisteredAndTheMapStays) {
  ASSERT_TRUE(Until([&] {
    return Registered(CentralServerPeerType::InstanceMapServer, kInstance) &&
           Registered(CentralServerPeerType::MapServer, "Highlands");
  }));
  TestSupport::CapturedLog log;
  // The frames spent on registering already used up part of the wait, so 300 more are enough to
  // see its end.
  ASSERT_TRUE(
      Until([&] { return Served(*instance)->InstanceEnded(); }, static_cast<int>((kFirstPlayerSeconds + 1) * 60)));
  // Not before the wait for its first player, counted from its start.
  EXPECT_GE(Seconds(*instance), kFirstPlayerSeconds - 0.1);
  EXPECT_TRUE(log.Has("Instance '" + std::string(kInstance) + "' ends: no player arrived"));
  EXPECT_FALSE(Served(*instance)->CentralRegister()->IsClient()) << "it still holds its link to the central server";
  // The central server drops the entry in its own steps after the link closes, so it gets up to
  // 300 more frames for that.
  EXPECT_TRUE(Until([&] { return !Registered(CentralServerPeerType::InstanceMapServer, kInstance); }, 300))
      << "the central server did not forget the instance";

  // The map's own server, empty as long, goes on serving and stays registered.
  for (int frame = 0; frame < 120; ++frame) Step();
  // The map's server was given the same short waits and has had no player either, so only its
  // being no instance keeps it running.
  EXPECT_FALSE(Served(*map)->InstanceEnded());
  EXPECT_TRUE(Registered(CentralServerPeerType::MapServer, "Highlands"));
  // Once ended the instance does not register again.
  EXPECT_FALSE(Registered(CentralServerPeerType::InstanceMapServer, kInstance));
}

TEST_F(InstanceEndTest, AnEndWaitsForTheSavesOnTheirWayWithinABound) {
  ASSERT_TRUE(Until([&] { return Registered(CentralServerPeerType::InstanceMapServer, kInstance); }));
  size_t waiting = 1;
  // The count is captured by reference, so setting it to 0 further down changes the hook's answer
  // while the end is already being held.
  Served(*instance)->savesWaiting = [&waiting] { return waiting; };
  TestSupport::CapturedLog log;
  // Waits for the log line, not for InstanceEnded(): the end is announced first and then held
  // while a save is waiting.
  ASSERT_TRUE(
      Until([&] { return log.Has("' ends: no player arrived"); }, static_cast<int>((kFirstPlayerSeconds + 1) * 60)));
  const double due = Seconds(*instance);
  // A save answered in time lets it end at once.
  for (int frame = 0; frame < 60; ++frame) Step();
  // Sixty frames after the announcement the pending save still holds the end, and the instance
  // keeps its place in the registry.
  EXPECT_FALSE(Served(*instance)->InstanceEnded());
  EXPECT_TRUE(Registered(CentralServerPeerType::InstanceMapServer, kInstance));
  waiting = 0;
  // A single frame is enough, because the count of waiting saves is asked again while the end is
  // held.
  Step();
  EXPECT_TRUE(Served(*instance)->InstanceEnded());
  // Ending within the bound shows that the answered save let it go, not the time limit that the
  // next test runs into.
  EXPECT_LT(Seconds(*instance) - due, MapNetworkManager::kInstanceEndSaveSeconds);
  EXPECT_FALSE(log.Has("saves the central server did not answer"));
}

TEST_F(InstanceEndTest, ASaveNeverAnsweredHoldsTheEndNoLongerThanItsBound) {
  ASSERT_TRUE(Until([&] { return Registered(CentralServerPeerType::InstanceMapServer, kInstance); }));
  // This hook never drops to zero, so only the time limit can finish the end.
  Served(*instance)->savesWaiting = [] { return size_t{1}; };
  TestSupport::CapturedLog log;
  ASSERT_TRUE(
      Until([&] { return log.Has("' ends: no player arrived"); }, static_cast<int>((kFirstPlayerSeconds + 1) * 60)));
  const double due = Seconds(*instance);
  // The limit in frames with one second's worth to spare.
  const int bound = static_cast<int>((MapNetworkManager::kInstanceEndSaveSeconds + 1) * 60);
  ASSERT_TRUE(Until([&] { return Served(*instance)->InstanceEnded(); }, bound));
  // The 0.1 s leaves room for the start being read only after the frame that logged it.
  EXPECT_GE(Seconds(*instance) - due, MapNetworkManager::kInstanceEndSaveSeconds - 0.1);
  EXPECT_TRUE(log.Has("ends with 1 saves the central server did not answer"));
  EXPECT_TRUE(Until([&] { return !Registered(CentralServerPeerType::InstanceMapServer, kInstance); }, 300));
}

}  // namespace
}  // namespace Varkendel::MMO
