// World streaming. One loading pass of the streamer over 256 clusters on a 16 x 16 grid, all held
// in the form their distance asks for, against a plain loop doing the same horizontal distance
// tests and loaded count over the same chunks (the loop runs first; the pass reports its ratio to
// it; it should stay within 2x).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "BenchTiming.h"
#include "engine/core/Engine.h"
#include "progress/world/SceneLoaderManager.h"
#include "progress/world/WorldStreamer.h"
#include "progress/world/WorldStreamerData.h"
#include "support/FakeStreamingPlayer.h"

namespace {

using GameAssets::Scripts::Managers::ActiveScene;
using GameAssets::Scripts::Managers::ChunkState;
using GameAssets::Scripts::Managers::SceneLoaderManager;
using GameAssets::Scripts::Managers::WorldCluster;
using GameAssets::Scripts::Managers::WorldStreamer;
using GameAssets::Scripts::Managers::WorldStreamerData;

constexpr int kSide = 16;
constexpr float kCell = 2000.0f;
const Engine::Vector3 kCharacter{3 * kCell + 100, 0, 5 * kCell - 300};

using BenchTiming::TimeLoop;

WorldStreamerData Grid() {
  WorldStreamerData data;
  for (int row = 0; row < kSide; ++row)
    for (int col = 0; col < kSide; ++col) {
      WorldCluster cluster;
      cluster.sceneName = "Cluster";
      cluster.bounds.center = Engine::Vector3{col * kCell, 0, row * kCell};
      cluster.bounds.extents = Engine::Vector3{kCell / 2, 500, kCell / 2};
      data.worldClusters.push_back(cluster);
    }
  return data;
}

// The streamer over the grid in the open world, every chunk already in the form its distance
// asks for (the steady state of play), so a pass changes nothing.
struct SteadyWorld {
  Engine::World world;
  Engine::World::Scope scope{world};
  WorldStreamerData data = Grid();
  WorldStreamer* streamer = nullptr;

  SteadyWorld() {
    auto* player = Engine::GameObject::Create(world, "Player")->AddComponent<FakeStreamingPlayer>();
    player->character = kCharacter;
    auto* loader = Engine::GameObject::Create(world, "SceneLoader")->AddComponent<SceneLoaderManager>();
    loader->currentActiveScene = ActiveScene::GamePlay;
    streamer = Engine::GameObject::Create(world, "WorldStreamer")->AddComponent<WorldStreamer>();
    streamer->worldStreamerData = &data;
    world.Step(1.0f / 60.0f);
    streamer->resetPending = false;
    streamer->worldLoaded = true;
    streamer->processing = false;
    for (auto* chunk : streamer->runtimeChunks)
      chunk->chunkState =
          WorldStreamer::HorizontalDistance(kCharacter, chunk->cluster) < WorldStreamer::TerrainLoadingDistance
              ? ChunkState::Terrain
              : ChunkState::TerrainLod;
  }
};

double plainLoopNs = 0;

// The baseline: the same distance tests over the same chunks, and the same count of loaded ones.
void BM_PlainDistanceLoop(benchmark::State& state) {
  SteadyWorld w;
  int near = 0;
  int loaded = 0;
  plainLoopNs = TimeLoop(state, [&] {
    near = 0;
    loaded = 0;
    for (const auto* chunk : w.streamer->runtimeChunks) {
      const float dx = kCharacter.x - chunk->cluster.bounds.center.x;
      const float dz = kCharacter.z - chunk->cluster.bounds.center.z;
      if (std::sqrt(dx * dx + dz * dz) < WorldStreamer::TerrainLoadingDistance) ++near;
      if (chunk->chunkState != ChunkState::Unloaded) ++loaded;
    }
    benchmark::DoNotOptimize(near);
    benchmark::DoNotOptimize(loaded);
  });
  state.counters["ns_per_pass"] = plainLoopNs;
  state.counters["near"] = near;
}
BENCHMARK(BM_PlainDistanceLoop);

void BM_StreamingLoadingPass(benchmark::State& state) {
  SteadyWorld w;
  const double ns = TimeLoop(state, [&] { benchmark::DoNotOptimize(w.streamer->RefreshPass()); });
  state.counters["ns_per_pass"] = ns;
  state.counters["loaded"] = w.streamer->loadedCounter;
  if (plainLoopNs > 0) state.counters["ratio_to_plain_loop"] = ns / plainLoopNs;
}
BENCHMARK(BM_StreamingLoadingPass);

}  // namespace
