#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "progress/world/SceneLoaderManager.h"
#include "progress/world/WorldStreamer.h"
#include "progress/world/WorldStreamerData.h"
#include "support/FakeFpsCheckUp.h"
#include "support/FakeGameSession.h"
#include "support/FakeSceneScreens.h"
#include "support/FakeStreamingPlayer.h"

// World streaming on the shipped clusters (or a list the test writes), in the open world, with
// stand-ins for the player, the screens, the frame-rate check and the session. The scene loader
// is told the open world is active once its own start-up request has been refused, so it loads
// no scene itself (`quietLoader` false: the loader is left in "Intro" with that request to come).
// Stepped by hand at 60 frames per second.
struct StreamingWorld {
  static constexpr float kFrame = 1.0f / 60.0f;

  TempFolder data;
  Engine::World world;
  Engine::World::Scope scope{world};
  GameAssets::Scripts::Managers::WorldStreamerData clusters;
  GameAssets::Scripts::Managers::SceneLoaderManager* loader = nullptr;
  GameAssets::Scripts::Managers::WorldStreamer* streamer = nullptr;
  FakeStreamingPlayer* player = nullptr;
  FakeSceneScreens* screens = nullptr;
  FakeFpsCheckUp* fpsCheck = nullptr;
  FakeGameSession* session = nullptr;

  // The shipped cluster list, changed by `edit` before the streamer starts.
  explicit StreamingWorld(
      const std::function<void(std::vector<GameAssets::Scripts::Managers::WorldCluster>&)>& edit = {},
      bool quietLoader = true) {
    using namespace GameAssets::Scripts;
    const Engine::ContentReport report = Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    EXPECT_TRUE(report.Clean()) << report.ToString();
    world.Service<Engine::StorageService>().SetRoot(data.Path());
    if (auto* shipped = Engine::Resources::Load<Managers::WorldStreamerData>(world, "OpenWorldClusters"))
      clusters.worldClusters = shipped->worldClusters;
    if (edit) edit(clusters.worldClusters);
    player = Add<FakeStreamingPlayer>("Player");
    screens = Add<FakeSceneScreens>("Screens");
    fpsCheck = Add<FakeFpsCheckUp>("FpsCheckUp");
    fpsCheck->done = true;
    session = Add<FakeGameSession>("Session");
    loader = Add<Managers::SceneLoaderManager>("SceneLoaderManager");
    loader->currentActiveScene = Managers::ActiveScene::MainMenu;  // its start-up request is refused
    Engine::GameObject* go = Engine::GameObject::Create(world, "WorldStreamer");
    streamer = go->AddComponent<Managers::WorldStreamer>();
    streamer->worldStreamerData = &clusters;
    world.Step(kFrame);
    if (quietLoader) {
      world.StepSeconds(Managers::SceneLoaderManager::kStartRequestDelay + 0.05f, kFrame);
      loader->currentActiveScene = Managers::ActiveScene::GamePlay;
    } else {
      loader->currentActiveScene = Managers::ActiveScene::Intro;
    }
  }

  // A stand-in kept across scene loads.
  template <class T>
  T* Add(const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    world.DontDestroyOnLoad(*go);
    return go->AddComponent<T>();
  }

  // "T", "L" or "U" per chunk, in chunk order.
  std::string States() const {
    using GameAssets::Scripts::Managers::ChunkState;
    std::string out;
    for (const auto& chunk : streamer->runtimeChunks)
      out += chunk->chunkState == ChunkState::Terrain ? 'T' : chunk->chunkState == ChunkState::TerrainLod ? 'L' : 'U';
    return out;
  }

  int StepUntil(const std::function<bool()>& done, int limit = 1200) {
    for (int frame = 0; frame <= limit; ++frame) {
      if (done()) return frame;
      world.Step(kFrame);
    }
    return limit + 1;
  }
  void StepSeconds(float seconds) { world.StepSeconds(seconds, kFrame); }
  // Until every chunk is loaded and nothing is changing.
  bool Settle() {
    return StepUntil([this] { return States().find('U') == std::string::npos && !streamer->processing; }) <= 1200;
  }
  Engine::Vector3 Center(size_t chunk) const { return streamer->runtimeChunks[chunk]->cluster.bounds.center; }
};
