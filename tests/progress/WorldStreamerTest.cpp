/*
 * Steps a StreamingWorld frame by frame and compares the form of its terrain clusters with the
 * character's position. States() gives one letter per cluster in list order: T for full terrain, L
 * for the LOD, U for unloaded. Loading is checked together with what depends on it: physics,
 * movement and the loading screen are released only after the terrain is ready. Tests place the
 * character before the first step, because that position decides which cluster gets the full
 * terrain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/math/Vector3.h"
#include "progress/world/WorldStreamer.h"
#include "support/StreamingWorld.h"

namespace GameAssets::Scripts::Managers {
namespace {

using Engine::Vector3;

TEST(WorldStreamerTest, TheFullTerrainReachesUpTo1020MetresOnTheHorizontalPlane) {
  // The form is the letter expected for a character at that place. The limit is strict and uses x
  // and z alone: for 720 and 722 the squares add up to 1039684, just under 1020 squared, which is
  // 1040400.
  struct Case {
    Vector3 character;
    char form;
  };
  const Case cases[] = {
      {{1019.9f, 0, 0}, 'T'},  {{1020, 0, 0}, 'L'},     // exactly 1020 m gets the LOD
      {{0, 0, -1020}, 'L'},    {{0, 8000, 1019}, 'T'},  // height never counts
      {{720, -300, 722}, 'T'},                          // 1019.65 m
      {{721, 0, 722.5f}, 'L'},                          // 1020.76 m
  };
  for (const Case& c : cases) {
    // Edits the cluster list before the streamer uses it. One cluster centred on the origin makes
    // the character's own coordinates the distance to measure.
    StreamingWorld w([](std::vector<WorldCluster>& clusters) {
      clusters.resize(1);
      clusters[0].bounds.center = Vector3{0, 0, 0};
    });
    w.player->character = c.character;
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.States(), std::string(1, c.form)) << c.character.x << ", " << c.character.y << ", " << c.character.z;
  }
}

TEST(WorldStreamerTest, ClustersAreServedOneAtATimeInListOrderAndPlayWaitsForAll) {
  StreamingWorld w;
  w.player->character = w.Center(3);  // next to the last cluster: order is the list's, not distance's
  // Starts with the state before any step and grows only when the state changes, so the list shows
  // the exact order of the loads, however many frames each one takes.
  std::vector<std::string> seen{w.States()};
  int busyHolders = 0;
  // The frame limit ends the test with a failed comparison if loading never finishes.
  for (int frame = 0; frame < 600 && !w.streamer->worldLoaded; ++frame) {
    w.world.Step(StreamingWorld::kFrame);
    // Adds up both holders of each chunk, full and LOD. A maximum of exactly 1 proves that loads
    // never overlap and also that the count saw one in progress.
    int busy = 0;
    for (const auto& chunk : w.streamer->runtimeChunks)
      busy += (chunk->terrainHolder->processing ? 1 : 0) + (chunk->terrainLodHolder->processing ? 1 : 0);
    busyHolders = std::max(busyHolders, busy);
    if (w.States() != seen.back()) seen.push_back(w.States());
    // Checked again after the step, because loading may have finished within it and play may then
    // start.
    if (!w.streamer->worldLoaded) {
      EXPECT_EQ(w.player->physicsEnabled, 0);
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"UUUU", "LUUU", "LLUU", "LLLU", "LLLT"}));
  EXPECT_EQ(busyHolders, 1);
  // Play starts a little after worldLoaded is set, so some time has to pass before the counters
  // are read.
  w.StepSeconds(0.5f);
  EXPECT_EQ(w.player->physicsEnabled, 1);
  EXPECT_EQ(w.player->movementReleased, 1);
  EXPECT_EQ(w.screens->calls.back(), "HideLoadingScreen 0.1");
}

TEST(WorldStreamerTest, PlayWaitsForTheCarThenTheCharacter) {
  StreamingWorld w;
  // With neither car nor controller the terrain still settles, which shows that loading does not
  // wait for the player. Physics then needs the car, and movement and the hiding of the loading
  // screen need the controller as well.
  w.player->hasVehicle = false;
  w.player->hasController = false;
  w.player->character = w.Center(0);
  ASSERT_TRUE(w.Settle());
  w.StepSeconds(1.0f);
  EXPECT_EQ(w.player->physicsEnabled, 0);
  w.player->hasVehicle = true;
  w.StepSeconds(0.1f);
  EXPECT_EQ(w.player->physicsEnabled, 1);
  EXPECT_EQ(w.player->movementReleased, 0);
  // The empty check comes first because back() on an empty vector is undefined.
  EXPECT_TRUE(w.screens->calls.empty() || w.screens->calls.back() != "HideLoadingScreen 0.1");
  w.player->hasController = true;
  w.StepSeconds(0.3f);
  EXPECT_EQ(w.player->movementReleased, 1);
  EXPECT_EQ(w.screens->calls.back(), "HideLoadingScreen 0.1");
}

TEST(WorldStreamerTest, ARacersClusterKeepsItsTerrainUntilTheRacerLeavesIt) {
  StreamingWorld w;
  w.player->character = w.Center(1);
  ASSERT_TRUE(w.Settle());
  ASSERT_EQ(w.States(), "LTLL");
  // The racer is in place before the next step, so cluster 1 never goes through a frame without
  // anyone in it once the character moves to cluster 0.
  w.player->racers = {w.Center(1) + Vector3{10, 2, 10}};  // a racer's car in cluster 1
  w.player->character = w.Center(0);
  w.StepSeconds(2.0f);
  EXPECT_EQ(w.States(), "TTLL");
  w.player->racers = {w.Center(1) + Vector3{10, 900, 10}};  // above the box: the test is in 3D
  w.StepSeconds(2.0f);
  EXPECT_EQ(w.States(), "TLLL");
}

TEST(WorldStreamerTest, AfterAResetEveryChunkUnloadsBeforeAnyReload) {
  StreamingWorld w;
  w.player->character = w.Center(0);
  ASSERT_TRUE(w.Settle());
  // Lets play start once before the reset, so the count of 2 at the end means exactly one further
  // start.
  w.StepSeconds(1.0f);
  w.streamer->ResetWorld();
  EXPECT_FALSE(w.streamer->worldLoaded);
  std::vector<std::string> seen{w.States()};
  for (int frame = 0; frame < 600 && !w.streamer->worldLoaded; ++frame) {
    w.world.Step(StreamingWorld::kFrame);
    if (w.States() != seen.back()) seen.push_back(w.States());
  }
  // Four unloads in list order, then four loads in list order. Cluster 0 returns straight as full
  // terrain, without a LOD stage, since the character still stands there.
  EXPECT_EQ(seen, (std::vector<std::string>{"TLLL", "ULLL", "UULL", "UUUL", "UUUU", "TUUU", "TLUU", "TLLU", "TLLL"}));
  w.StepSeconds(0.5f);
  EXPECT_EQ(w.player->physicsEnabled, 2);  // play starts again after the reload
}

TEST(WorldStreamerTest, OutsideTheOpenWorldEveryChunkUnloads) {
  StreamingWorld w;
  w.player->character = w.Center(0);
  ASSERT_TRUE(w.Settle());
  // The character stays in cluster 0, so the change of scene alone causes the unloading.
  w.loader->currentActiveScene = ActiveScene::MainMenu;
  w.StepSeconds(0.5f);
  EXPECT_EQ(w.States(), "UUUU");
}

TEST(WorldStreamerTest, ATeleportWaitsForTheTerrainOfItsTargetCluster) {
  StreamingWorld w;
  w.player->character = w.Center(0);
  ASSERT_TRUE(w.Settle());
  w.StepSeconds(0.5f);
  // Both teleports below start play anew, even the one released after a single frame, hence before
  // + 2 at the end.
  const int before = w.player->physicsEnabled;

  // Into the cluster already held in full: released on the next loading pass.
  w.streamer->WaitChunkLoading(w.Center(0) + Vector3{5, 300, 5});
  EXPECT_TRUE(w.streamer->waitingChunkLoading);
  EXPECT_EQ(w.streamer->waitingChunkIndex, 0);
  w.world.Step(StreamingWorld::kFrame);
  EXPECT_FALSE(w.streamer->waitingChunkLoading);

  // Into a LOD cluster: held until its terrain scene has loaded.
  w.streamer->WaitChunkLoading(w.Center(3));
  EXPECT_EQ(w.streamer->waitingChunkIndex, 3);
  // The character moves along with the teleport, as full terrain follows the character's position.
  w.player->character = w.Center(3);
  const int frames = w.StepUntil([&] { return !w.streamer->waitingChunkLoading; });
  EXPECT_GT(frames, 1);
  EXPECT_EQ(w.States()[3], 'T');
  w.StepSeconds(0.5f);
  EXPECT_EQ(w.player->physicsEnabled, before + 2);
}

TEST(WorldStreamerTest, ATeleportIntoNoClusterWarnsAndLetsPlayStart) {
  StreamingWorld w;
  w.player->character = w.Center(0);
  ASSERT_TRUE(w.Settle());
  w.StepSeconds(0.5f);
  const int before = w.player->physicsEnabled;
  Engine::LogCapture log;
  w.streamer->WaitChunkLoading(Vector3{50000, 0, 50000});
  EXPECT_FALSE(w.streamer->waitingChunkLoading);
  // An unknown target leaves no hold behind: the index is back at 0 and play starts once more, as
  // after a normal teleport.
  EXPECT_EQ(w.streamer->waitingChunkIndex, 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "lies in no cluster"));
  w.StepSeconds(0.5f);
  EXPECT_EQ(w.player->physicsEnabled, before + 1);
}

TEST(WorldStreamerTest, TheFrameRateCheckRunsOneSecondAfterPlayOnTheFirstRunOnly) {
  for (const bool alreadyRun : {false, true}) {
    StreamingWorld w;
    // Set before loading ends, since the check decides by this flag whether to run once play has
    // begun.
    w.fpsCheck->done = alreadyRun;
    w.player->character = w.Center(0);
    ASSERT_TRUE(w.Settle());
    w.StepUntil([&] { return w.player->movementReleased > 0; });
    // The moment movement is released counts as the start of play, and the one second is measured
    // from it.
    const double playAt = w.world.GetTime().realtimeSinceStartup;
    w.StepSeconds(2.0f);
    EXPECT_EQ(w.fpsCheck->runs, alreadyRun ? 0 : 1);
    EXPECT_EQ(w.fpsCheck->inputHeld, false);
    if (!alreadyRun) {
      EXPECT_GE(w.fpsCheck->runAt - playAt, 1.0);
    }
  }
}

TEST(WorldStreamerTest, AFailedChunkIsLoggedDoesNotHoldPlayAndWaitsForTheNextReset) {
  // Only the LOD of cluster 2 is broken, so the character must stay near cluster 0 for that LOD to
  // be requested at all.
  StreamingWorld w([](std::vector<WorldCluster>& clusters) { clusters[2].terrainLod.key = "terrain-lod/missing"; });
  Engine::LogCapture log;
  w.player->character = w.Center(0);
  w.StepUntil([&] { return w.streamer->worldLoaded; }, 600);
  ASSERT_TRUE(w.streamer->worldLoaded);
  EXPECT_EQ(w.States(), "TLUL");
  EXPECT_TRUE(w.streamer->runtimeChunks[2]->loadFailed);
  // Counts entries of level Error and above that name the failing cluster. The capture lasts for
  // the whole test, so the numbers add up: 1 after the first try, 2 after the reset.
  const auto failures = [&log] {
    size_t n = 0;
    for (const auto& entry : log.AtLeast(Engine::LogLevel::Error))
      if (entry.message.find("Cluster_0_1") != std::string::npos) ++n;
    return n;
  };
  w.StepSeconds(2.0f);
  EXPECT_EQ(failures(), 1u);  // not tried again
  EXPECT_EQ(w.player->physicsEnabled, 1);
  w.streamer->WaitChunkLoading(w.Center(2));  // the hold on a failed chunk does not last
  w.world.Step(StreamingWorld::kFrame);
  EXPECT_FALSE(w.streamer->waitingChunkLoading);
  w.streamer->ResetWorld();
  w.StepSeconds(2.0f);
  EXPECT_EQ(failures(), 2u);  // tried once more after the reset
}

}  // namespace
}  // namespace GameAssets::Scripts::Managers
