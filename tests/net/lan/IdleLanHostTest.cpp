// The dedicated LAN host as roadhaven-server runs it, on the shipped content, idle: nobody
// connects. Over 10,000 frames of the hand-driven clock nothing it keeps may grow.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "app/LanHostServer.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/TempFolder.h"
#include "net/lan/NetworkManager.h"
#include "support/PeakHeap.h"

namespace {

using GameAssets::Scripts::Data::LanHostServer;
using GameAssets::Scripts::Data::LanHostSettings;

// What an idle host keeps, as it counts it.
struct HostCounters {
  size_t objects = 0;      // game objects in every scene
  size_t behaviours = 0;   // behaviours the frame loop runs
  size_t dispatches = 0;   // calls queued for the main loop
  size_t routines = 0;     // running routines
  size_t tasks = 0;        // waiting tasks
  size_t spawned = 0;      // networked objects
  size_t connections = 0;  // connections, refused ones on their way out too
  size_t requests = 0;     // acknowledged requests waiting for answers
  size_t heap = 0;         // live heap bytes of the process (under the sanitizer)

  static HostCounters Of(LanHostServer& host) {
    Engine::World& world = host.World();
    Engine::World::Scope scope(world);
    HostCounters c;
    world.ForEachObject([&](Engine::GameObject&) { ++c.objects; });
    c.behaviours = world.LiveBehaviourCount();
    c.dispatches = world.PendingDispatches();
    c.routines = world.Routines().Count();
    c.tasks = world.Tasks().Pending();
    c.spawned = host.Manager()->Spawned().size();
    c.connections = host.Manager()->ConnectionIds().size();
    c.requests = host.Manager()->PendingRequestCount();
    c.heap = PeakHeap::LiveBytes();
    return c;
  }
  std::string ToString() const {
    return "objects " + std::to_string(objects) + ", behaviours " + std::to_string(behaviours) + ", dispatches " +
           std::to_string(dispatches) + ", routines " + std::to_string(routines) + ", tasks " + std::to_string(tasks) +
           ", spawned " + std::to_string(spawned) + ", connections " + std::to_string(connections) + ", requests " +
           std::to_string(requests) + ", heap " + std::to_string(heap);
  }
};

void ExpectFlat(const HostCounters& warm, const HostCounters& later, int frame) {
  SCOPED_TRACE("frame " + std::to_string(frame) + ": " + later.ToString() + " against " + warm.ToString());
  EXPECT_EQ(later.objects, warm.objects);
  EXPECT_EQ(later.behaviours, warm.behaviours);
  EXPECT_EQ(later.dispatches, warm.dispatches);
  EXPECT_EQ(later.routines, warm.routines);
  EXPECT_EQ(later.tasks, warm.tasks);
  EXPECT_EQ(later.spawned, warm.spawned);
  EXPECT_EQ(later.connections, 0u);
  EXPECT_EQ(later.requests, 0u);
  // A few kilobytes of slack for what a library keeps on its own; 35 KB a second of growth would
  // be megabytes by the last frame.
  EXPECT_LE(later.heap, warm.heap + 16 * 1024);
}

// Discovery is on (on a port of its own on 127.0.0.1) and nobody asks; the world's spawning is
// done by frame 1,000, so from there every counter stays as it was and nothing is logged.
TEST(IdleLanHost, TenThousandFramesWithNoConnectionLeaveEveryCounterFlat) {
  TempFolder data;
  LanHostSettings settings;
  settings.contentDir = Engine::BuildContentDir();
  settings.dataDir = data.Path().string();
  settings.port = 0;
  settings.discoveryPort = 0;
  settings.bindAddress = "127.0.0.1";
  LanHostServer host(settings);
  ASSERT_TRUE(host.Start());
  ASSERT_TRUE(host.Manager()->IsServer());
  for (int frame = 0; frame < 1000; ++frame) host.Step();
  ASSERT_TRUE(host.Manager()->State().isReadyToInstantiatePlayers) << "the world was not spawned by frame 1,000";
  const HostCounters warm = HostCounters::Of(host);
  Engine::LogCapture log;
  for (int frame = 1000; frame < 10000; ++frame) {
    host.Step();
    if (frame == 5500) ExpectFlat(warm, HostCounters::Of(host), frame);
  }
  ExpectFlat(warm, HostCounters::Of(host), 10000);
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().size() << " lines logged, the first: "
                                     << (log.Entries().empty() ? "" : log.Entries().front().message);
  host.Stop();
}

}  // namespace
