#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "app/HeadlessGameStart.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/UiDriver.h"
#include "support/FakeFpsCheckUp.h"
#include "support/FakeGameSession.h"
#include "support/FakeMenuGarage.h"
#include "support/FakeMenuPlayerManager.h"
#include "support/FakeStreamingPlayer.h"
#include "ui/framework/OverlayScreen.h"

// The game as the executable starts it, on the shipped content, with stand-ins for the
// subsystems the start-up road calls that are built elsewhere (the network session, the player
// manager's car, character and previews, the frame-rate check, the selection menus). Stepped by
// hand at 60 frames per second.
struct BootWorld {
  static constexpr float kFrame = 1.0f / 60.0f;

  TempFolder data;
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::UiDriver ui{world};
  FakeGameSession* session = nullptr;
  FakeStreamingPlayer* player = nullptr;
  FakeFpsCheckUp* fpsCheck = nullptr;
  FakeMenuPlayerManager* previews = nullptr;
  FakeMenuGarage* garage = nullptr;

  BootWorld() { Start(); }
  // `standIns` adds further stand-ins to the world before its first frame.
  explicit BootWorld(std::function<void(Engine::World&)> standIns) : standIns_(std::move(standIns)) { Start(); }

  // Content, storage, the persistent managers and screens, the stand-ins and the overlay.
  void Start() {
    using GameAssets::Scripts::Data::HeadlessGameStart;
    const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    ASSERT_TRUE(report.Clean()) << report.ToString();
    world.Service<Engine::StorageService>().SetRoot(data.Path());
    HeadlessGameStart::CreateManagers(world);
    HeadlessGameStart::CreateScreens(world);
    session = Persistent<FakeGameSession>("Session");
    player = Persistent<FakeStreamingPlayer>("Player");
    fpsCheck = Persistent<FakeFpsCheckUp>("FpsCheckUp");
    previews = Persistent<FakeMenuPlayerManager>("PlayerPreviews");
    garage = Persistent<FakeMenuGarage>("Garage");
    if (Engine::GameObject* overlay = Engine::Resources::Load(world, "OverlayScreen")) {
      Engine::Instantiate(*overlay);
    }
    if (standIns_) standIns_(world);
    world.Step(kFrame);
  }

  template <class T>
  T* Persistent(const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    world.DontDestroyOnLoad(*go);
    return go->AddComponent<T>();
  }

  void LoadBootScene() { Engine::SceneManager::Of(world).LoadSceneAsync("Boot", Engine::LoadSceneMode::Single); }

  // Steps frames until `done` holds, at most `limit` of them; the frames stepped (limit + 1 when
  // it never held).
  int StepUntil(const std::function<bool()>& done, int limit = 1200) {
    for (int frame = 0; frame <= limit; ++frame) {
      if (done()) return frame;
      world.Step(kFrame);
    }
    return limit + 1;
  }
  void StepSeconds(float seconds) { world.StepSeconds(seconds, kFrame); }
  double Now() const { return world.GetTime().realtimeSinceStartup; }
  std::string ActiveSceneName() { return Engine::SceneManager::Of(world).GetActiveScene().Name(); }

 private:
  std::function<void(Engine::World&)> standIns_;
};
