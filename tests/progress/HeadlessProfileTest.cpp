#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/HeadlessGameStart.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "progress/save/DataHolder.h"

namespace GameAssets::Scripts::Data {
namespace {

// The headless start on the shipped content: a first run creates the profile in slot 1, a second
// run on the same data folder loads it with what the first one saved.
TEST(HeadlessProfileTest, TheFirstRunCreatesTheProfileAndTheNextLoadsIt) {
  TempFolder data;
  const auto run = [&](const std::string& name, int32_t cash) {
    Engine::World world;
    Engine::World::Scope scope(world);
    const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    EXPECT_TRUE(report.Ok()) << report.ToString();
    world.Service<Engine::StorageService>().SetRoot(data.Path());
    HeadlessGameStart::CreateManagers(world);
    world.Step(1.0f / 60);
    std::string line = HeadlessGameStart::LoadProfile(world, name);
    auto* holder = world.Single<Progress::DataHolder>();
    EXPECT_EQ(holder->runtimePropertyData.size(), 3u);
    EXPECT_EQ(holder->runtimeRaceData.size(), 9u * 2u);
    EXPECT_EQ(holder->runtimeParkingData.size(), 9u * 2u);
    EXPECT_EQ(holder->runtimeFuelStationData.size(), 2u);
    EXPECT_EQ(holder->playerCash, cash);
    holder->playerCash = 4321;
    EXPECT_TRUE(holder->SaveData());
    return line;
  };
  Engine::LogCapture log;
  const std::string first = run("Racer", 20000);  // the economy's start wallet
  EXPECT_EQ(first.rfind("Profile 'Racer' created: 20000 cash, 150 crypto", 0), 0u) << first;
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "No economy manager"));
  const std::string second = run("Other", 4321);
  EXPECT_EQ(second.rfind("Profile 'Racer' loaded: 4321 cash", 0), 0u) << second;
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);  // every shipped event keeps its clubs apart
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
