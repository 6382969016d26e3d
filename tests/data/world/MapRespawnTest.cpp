/*
 * Checks how a map picks the place where a player respawns: from its override points, chosen by
 * the player's faction, or from the player's own saved point. The fixture sets up one map with
 * override points and a scripted random source, so each test decides which point is drawn and can
 * count the draws. The map groups its points into a cache on first use, so a test that edits the
 * points must do so before the first respawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "definitions/world/Faction.h"
#include "definitions/world/MapInfo.h"
#include "engine/core/Engine.h"

namespace {

using Engine::Vector3;

// A player record as far as respawning reads it.
struct RespawnRecord {
  int32_t factionId = 0;
  std::string respawnMapName = "Home";
  Vector3 respawnPosition{5, 0, 5};
  int32_t FactionId() const { return factionId; }
  const std::string& RespawnMapName() const { return respawnMapName; }
  Vector3 RespawnPosition() const { return respawnPosition; }
};

class MapRespawnTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  // Borrowed: the world owns the source after SetUp moves it in, so this pointer is good only
  // while the world keeps that source.
  Engine::ScriptedRandom* random = nullptr;
  Faction settlers, raiders;
  MapInfo meadow, highlands, town;

  void SetUp() override {
    auto r = std::make_unique<Engine::ScriptedRandom>();
    random = r.get();
    world.SetRandom(std::move(r));
    settlers.SetName("Settlers");
    raiders.SetName("Raiders");
    meadow.SetName("Meadow");
    highlands.SetName("Highlands");
    town.SetName("Town");
    meadow.overrideRespawnPointMode = OverrideRespawnPointMode::Override;
    // Two points for the settlers, one without a faction and none for the raiders, which gives a
    // list to pick from, a fallback for players without a faction and a faction that finds
    // nothing.
    meadow.overrideRespawnPoints = {
        {&settlers, &meadow, Vector3(1, 0, 1)},
        {&settlers, &town, Vector3(2, 0, 2)},
        {nullptr, &highlands, Vector3(3, 0, 3)},
    };
  }

  std::pair<std::string, Vector3> Respawn(MapInfo& map, const RespawnRecord& player) {
    std::string name;
    Vector3 position;
    map.GetRespawnPoint(player, name, position);
    return {name, position};
  }
};

TEST_F(MapRespawnTest, OverridePointsByFaction) {
  struct Case {
    const char* what;
    int32_t factionId;
    int32_t draw;
    std::string map;
    Vector3 position;
  };
  const Case cases[] = {
      {"first settlers point", settlers.DataId(), 0, "Meadow", Vector3(1, 0, 1)},
      {"second settlers point", settlers.DataId(), 1, "Town", Vector3(2, 0, 2)},
      {"no faction: the point without one", 0, 0, "Highlands", Vector3(3, 0, 3)},
      {"a faction without points keeps its own", raiders.DataId(), -1, "Home", Vector3(5, 0, 5)},
  };
  for (const Case& c : cases) {
    // A draw of -1 marks a case that must not touch the random source, so nothing is queued for
    // it. A list with a single point still takes a draw, as the third case shows.
    if (c.draw >= 0) random->PushInts({c.draw});
    // Draws pile up over the cases, so each case counts only its own.
    const size_t drawsBefore = random->Draws().size();
    RespawnRecord player;
    player.factionId = c.factionId;
    const auto [map, position] = Respawn(meadow, player);
    EXPECT_EQ(map, c.map) << c.what;
    EXPECT_EQ(position, c.position) << c.what;
    // A draw is made only when there is a list to pick from.
    EXPECT_EQ(random->Draws().size() - drawsBefore, c.draw >= 0 ? 1u : 0u) << c.what;
  }
}

TEST_F(MapRespawnTest, WithoutTheOverrideModeThePlayersOwnPointCounts) {
  meadow.overrideRespawnPointMode = OverrideRespawnPointMode::None;
  RespawnRecord player;
  player.factionId = settlers.DataId();
  EXPECT_EQ(Respawn(meadow, player), std::make_pair(std::string("Home"), Vector3(5, 0, 5)));
  EXPECT_TRUE(random->Draws().empty());
}

TEST_F(MapRespawnTest, TheCacheIsBuiltOnceOnFirstUse) {
  const auto& cache = meadow.CacheOverrideRespawnPoints();
  // One entry for the settlers and one under key 0, which holds the points without a faction.
  ASSERT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.at(settlers.DataId()).size(), 2u);
  EXPECT_EQ(cache.at(0).size(), 1u);
  // Emptying the source list after the cache exists changes nothing: the default player with
  // faction 0 still gets Highlands.
  meadow.overrideRespawnPoints.clear();
  random->PushInts({0});
  RespawnRecord player;
  EXPECT_EQ(Respawn(meadow, player).first, "Highlands");
}

TEST_F(MapRespawnTest, ValidateDropsPointsWithoutAMapWithAWarning) {
  meadow.overrideRespawnPoints.push_back({&raiders, nullptr, Vector3(9, 9, 9)});
  Engine::LogCapture log;
  // True reports that something was removed: four points become three. The second call finds
  // nothing to drop and returns false.
  EXPECT_TRUE(meadow.Validate());
  EXPECT_EQ(meadow.overrideRespawnPoints.size(), 3u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "without a respawn map"));
  EXPECT_FALSE(meadow.Validate());
  RespawnRecord player;
  player.factionId = raiders.DataId();
  // The raiders' only point is gone, so they fall back to the player's own.
  EXPECT_EQ(Respawn(meadow, player).first, "Home");
}

}  // namespace
