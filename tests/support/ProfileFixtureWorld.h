#pragma once

#include <filesystem>
#include <string>

#include "app/HeadlessGameStart.h"
#include "engine/assets/ContentIssue.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/World.h"
#include "engine/storage/StorageService.h"
#include "progress/save/DataHolder.h"
#include "systems/player/PlayerManager.h"

namespace TestSupport {

// tests/data-files/profile: a profile written by an earlier build of the game. `data/` holds its
// saves (the preference store and the profile's character file), `content/` the game records and
// manager templates the profile is built from, copied from the shipped content at the time, so
// that a change of the shipped content leaves the stored profile's records as they were.
inline std::filesystem::path ProfileFixtureFolder() {
  return std::filesystem::path(Engine::BuildContentDir()).parent_path() / "tests" / "data-files" / "profile";
}

// The profile of the fixture, in slot 1: a name with a space and capitals, so its character file
// carries an escaped name.
inline constexpr const char* kFixtureProfile = "Road Racer";

// One game process on `dataFolder` as the game starts it, on the fixture's content: the managers
// of the start, the player manager from its template, a frame stepped; the profile is not loaded.
class ProfileFixtureWorld {
 public:
  explicit ProfileFixtureWorld(const std::filesystem::path& dataFolder) {
    using GameAssets::Scripts::Data::HeadlessGameStart;
    report = HeadlessGameStart::LoadContent(world, ProfileFixtureFolder() / "content");
    world.Service<Engine::StorageService>().SetRoot(dataFolder);
    HeadlessGameStart::CreateManagers(world);
    HeadlessGameStart::CreatePlayerManager(world);
    world.Step(1.0f / 60);
    holder = world.Single<GameAssets::Scripts::Progress::DataHolder>();
    players = world.Single<GameAssets::Scripts::Managers::PlayerManager>();
  }

  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::ContentReport report;
  GameAssets::Scripts::Progress::DataHolder* holder = nullptr;
  GameAssets::Scripts::Managers::PlayerManager* players = nullptr;
};

}  // namespace TestSupport
