#pragma once

// The game as the headless client starts it, on the shipped content, with nothing stood in: the
// managers, the player manager, the controls, the single-player session (an offline host) and
// the screens, a profile in a fresh data folder. `Play` runs the start-up road into the open world
// of the running session and hands the test the world there. The clock is stepped by hand.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessBoot.h"
#include "app/HeadlessGameStart.h"
#include "app/HeadlessWorldParts.h"
#include "app/SinglePlayerGameSession.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/World.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"

namespace TestSupport {

struct HeadlessGameWorld {
  static constexpr const char* kProfile = "Racer";

  TempFolder data;
  Engine::World world;
  Engine::World::Scope scope{world};
  GameAssets::Scripts::Data::NullGraphicsDevice device{world};
  std::unique_ptr<GameAssets::Scripts::Data::SinglePlayerGameSession> session;
  std::vector<std::string> lines;  // what the road printed

  // `createManager`, when set, makes the session's network manager (the multi-server mode's map
  // client, say) as HeadlessGameStart::CreateSession takes it.
  explicit HeadlessGameWorld(const GameAssets::Scripts::Data::HeadlessGameStart::ManagerFactory& createManager = {}) {
    using GameAssets::Scripts::Data::HeadlessGameStart;
    const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    EXPECT_TRUE(report.Clean()) << report.ToString();
    world.Service<Engine::StorageService>().SetRoot(data.Path());
    HeadlessGameStart::CreateManagers(world);
    HeadlessGameStart::CreatePlayerManager(world);
    HeadlessGameStart::CreateControls(world);
    session = HeadlessGameStart::CreateSession(world, createManager);
    HeadlessGameStart::CreateScreens(world);
    world.Step(1.0f / 60);
    HeadlessGameStart::LoadProfile(world, kProfile);
  }

  // The start-up road with `inWorld` run once the open world is up; whether the road went through.
  bool Play(const std::function<bool()>& inWorld) {
    return GameAssets::Scripts::Data::HeadlessBoot::Run(
        world, kProfile, [this](const std::string& line) { lines.push_back(line); }, inWorld);
  }
  // Everything printed so far, a line each, for a failure's message.
  std::string Printed() const {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
  }
};

}  // namespace TestSupport
