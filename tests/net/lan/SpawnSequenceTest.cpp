// The server's spawn sequence: its real-time gate, its progress bands, and a second online scene
// cancelling a sequence still under way.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "support/SessionWorlds.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using TestSupport::SessionPeer;
using TestSupport::SessionWorlds;

// Steps the clock through the server's spawn sequence and checks when it begins, what progress it
// reports and that a scene change midway does not spawn things twice. The handlers set up before
// the start collect progress values and count finishes, and the tests use both as stopping points
// for the clock. AddPortalsAndNpcs has to run before Start, since the sequence reads the map's
// portals and NPCs when it spawns them.
class SpawnSequenceTest : public ::testing::Test {
 protected:
  SessionWorlds worlds;
  SessionPeer& host = worlds.host;
  std::vector<float> progress;
  int finishes = 0;

  void SetUp() override {
    host.manager->onSpawnEntitiesProgress.Add([this](const std::string&, bool, float p) { progress.push_back(p); });
    host.manager->onSpawnEntitiesFinish.Add([this](const std::string&, bool, float) { ++finishes; });
  }

  // Three portals of the game instance's template and two NPCs without one on Meadow.
  void AddPortalsAndNpcs() {
    Engine::World::Scope scope(host.world);
    // More than one test calls this helper, and the type may still be registered from an earlier
    // one in the same process.
    if (!Engine::ComponentTypes::Find("WarpPortalEntity"))
      Engine::ComponentTypes::Register<Varkendel::WarpPortalEntity>("WarpPortalEntity");
    Engine::GameObject* portal = Engine::GameObject::Create(host.world, "Portal");
    // The template stays inactive, and LivePortals is expected to count the three spawned copies
    // without it.
    portal->SetActive(false);
    portal->AddComponent<Engine::NetworkIdentity>()->SetAssetId("Portal");
    host.gameInstance->warpPortalEntityPrefab = portal->AddComponent<Varkendel::WarpPortalEntity>();
    host.manager->spawnablePrefabs.push_back(portal);
    Varkendel::GameInstance::MapWarpPortals().TryAdd("Meadow", std::vector<WarpPortal>(3));
    Varkendel::GameInstance::MapNpcs().TryAdd("Meadow", std::vector<Npc>(2));
  }
  size_t LivePortals() { return host.world.FindObjectsOfType<Varkendel::WarpPortalEntity>().size(); }
  void Start() { worlds.StartHost(GameStartType::SinglePlayer, host.Record("hero-1", "Hero")); }
};

TEST_F(SpawnSequenceTest, ObjectsWaitHalfASecondOfRealTimeAndTheGateStaysOpen) {
  Start();
  Engine::World::Scope scope(host.world);
  // 0.4 seconds is short of the half second and 0.55 is past it. The empty progress list shows
  // that the sequence itself has not begun, not just that the gate says no.
  worlds.clock.StepSeconds(0.4f);
  EXPECT_FALSE(host.manager->IsReadyToInstantiateObjects());
  EXPECT_TRUE(progress.empty());
  worlds.clock.StepSeconds(0.15f);
  EXPECT_TRUE(host.manager->IsReadyToInstantiateObjects());
  // Once open, the gate no longer looks at its conditions: a false one added now changes nothing.
  host.manager->State().readyToInstantiateObjectsStates["A_LATER_CONDITION"] = false;
  EXPECT_TRUE(host.manager->IsReadyToInstantiateObjects());
}

TEST_F(SpawnSequenceTest, EachPortalAndNpcCostsAFrameAndAReportWithinItsBand) {
  AddPortalsAndNpcs();
  Start();
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return finishes > 0; }));
  // Each object reports before it is spawned, and each band reports its end. Three portals share 0
  // to 0.25, giving 0, 1/12 and 1/6, then 0.25; two NPCs share 0.25 to 0.5, giving 0.25 and 0.375,
  // then 0.5. That is why 0.25 appears twice.
  const std::vector<float> expected{0, 1.0f / 12, 1.0f / 6, 0.25f, 0.25f, 0.375f, 0.5f, 0.75f, 0.875f, 1};
  ASSERT_EQ(progress.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(progress[i], expected[i]) << i;
  EXPECT_EQ(LivePortals(), 3u);  // the portals without a template of their own use the instance's
  EXPECT_FALSE(host.manager->State().isReadyToInstantiatePlayers);  // until the post-spawn step ends
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.manager->State().isReadyToInstantiatePlayers; }, 3));
}

TEST_F(SpawnSequenceTest, ProgressTextsAreLoggedOnlyWithTheLayersInformationalLogging) {
  for (const bool logInfo : {false, true}) {
    // Each pass needs a session of its own, since the flag has to be set before the sequence runs;
    // the fixture's worlds stay unused.
    SessionWorlds pair;
    pair.host.manager->logInfo = logInfo;
    Engine::LogCapture capture;
    int done = 0;
    pair.host.manager->onSpawnEntitiesFinish.Add([&done](const std::string&, bool, float) { ++done; });
    pair.StartHost(GameStartType::SinglePlayer, pair.host.Record("hero-1", "Hero"));
    ASSERT_TRUE(pair.clock.StepUntil([&] { return done > 0; }));
    for (const char* text : {"Spawning warp portals", "Spawning NPCs", "Spawning monsters", "Spawning harvestables"})
      EXPECT_EQ(capture.Contains(Engine::LogLevel::Info, text), logInfo) << text;
  }
}

TEST_F(SpawnSequenceTest, ASecondOnlineSceneCancelsTheRunningSequenceSoTheWorldSpawnsOnce) {
  AddPortalsAndNpcs();
  Start();
  // The second report, 1/12, comes after the first portal, so the scene change strikes while the
  // portal band is half done.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return progress.size() >= 2; }));  // one portal is out
  {
    Engine::World::Scope scope(host.world);
    ASSERT_TRUE(host.manager->ServerChangeScene("Meadow"));
  }
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.spawner->vehicles > 0; }));
  // The extra frames give a first sequence that was still alive time to finish and be counted.
  worlds.clock.StepFrames(20);
  EXPECT_EQ(finishes, 1);
  // Three and not four: the portal from the cancelled sequence went with the old scene.
  EXPECT_EQ(LivePortals(), 3u);
  EXPECT_EQ(host.spawner->characters.size(), 1u);
  EXPECT_EQ(host.spawner->vehicles, 1);
}

}  // namespace
