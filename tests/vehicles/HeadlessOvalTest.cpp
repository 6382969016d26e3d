// The shipped oval run headless: the player's car and AI cars on the car physics, the clock
// stepped by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "app/HeadlessRace.h"
#include "definitions/driving/RaceData.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "systems/economy/EconomyManager.h"
#include "systems/racing/TrackAuthoring.h"
#include "systems/racing/WayPointsManager.h"

namespace GameAssets::Scripts::Data {
namespace {

struct HeadlessWorld {
  TempFolder data;
  Engine::World world;
  Engine::World::Scope scope{world};

  HeadlessWorld() {
    const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    EXPECT_TRUE(report.Clean()) << report.ToString();
    world.Service<Engine::StorageService>().SetRoot(data.Path());
    HeadlessGameStart::CreateManagers(world);
    HeadlessGameStart::CreatePlayerManager(world);
    HeadlessGameStart::CreateScreens(world);
    world.Step(1.0f / 60);
    HeadlessGameStart::LoadProfile(world, "Racer");
  }
};

TEST(HeadlessOval, AiCarsOvertakeTheScriptedPlayerAndFinishInTheOrderOfTheStandings) {
  HeadlessWorld w;
  Engine::LogCapture log;
  const HeadlessRace::Result race = HeadlessRace::Run(w.world, "GearUpSprint");
  std::string steps;
  for (const std::string& step : race.steps) steps += step + "\n";
  SCOPED_TRACE(steps + HeadlessRace::Describe("GearUpSprint", race));
  ASSERT_TRUE(race.error.empty()) << race.error << " after " << race.frames << " frames, released after "
                                  << race.releasedAfterFrames;
  // Released after the five seconds of the countdown, counted on the stepped game clock (each
  // second's wait ends on the first frame past it).
  EXPECT_GE(race.releasedAfterFrames, 5 / HeadlessRace::kStep);
  EXPECT_LE(race.releasedAfterFrames, 5 / HeadlessRace::kStep + 5);
  EXPECT_TRUE(race.allFinished);
  ASSERT_EQ(race.standings.size(), 4u);
  for (size_t i = 0; i < race.standings.size(); ++i) {
    const HeadlessRace::Racer& r = race.standings[i];
    EXPECT_EQ(r.position, static_cast<int32_t>(i + 1));
    EXPECT_TRUE(r.finished) << r.name;
    if (i > 0) {
      EXPECT_LE(race.standings[i - 1].totalTime, r.totalTime) << r.name;
    }
  }
  // The profile holds no car progress until the player manager exists; nothing else may fail.
  for (const Engine::LogEntry& e : log.AtLeast(Engine::LogLevel::Error))
    EXPECT_EQ(e.message, "Can't find runtime vehicle data");
  // The result view paid the prize of the player's place, kept the best results, and the energy
  // price was paid at the start.
  EXPECT_TRUE(race.finished);
  const auto player =
      std::find_if(race.standings.begin(), race.standings.end(), [](const auto& r) { return r.player; });
  ASSERT_NE(player, race.standings.end());
  EXPECT_EQ(player->name, "Racer");
  EXPECT_EQ(race.place, player->position);
  const auto* economy = Economy::EconomyManager::Instance();
  const auto* record = Engine::Resources::Load<RaceData>(w.world, "GearUpSprint");
  const EventPositionType places[] = {EventPositionType::Position1St, EventPositionType::Position2Nd,
                                      EventPositionType::Position3Rd, EventPositionType::RunnerUp};
  EXPECT_EQ(race.prize, economy->Prices().RaceEventPrize(places[std::min(race.place, 4) - 1], record->eventUnlockPrice,
                                                         RacingClubType::GearUp));
  EXPECT_EQ(race.bestPosition, race.place);
  EXPECT_FLOAT_EQ(race.bestTime, player->totalTime);
  EXPECT_EQ(race.energyAfter, race.energyBefore - economy->Prices().RaceEnergyPrice(record->energyPrice));
  EXPECT_EQ(race.aiRacers, 3);
}

// The player's car stands where the race released it, at the head of the grid on the racing
// line: every AI car sees it through its obstacle sensor and passes it without touching it (a
// touch would move the braked car).
TEST(HeadlessOval, AiCarsPassThePlayersCarStoppedOnTheLineWithoutTouchingIt) {
  HeadlessWorld w;
  HeadlessRace::Options options;
  options.playerSpeedKmh = 0;
  options.maxSeconds = 30;
  const HeadlessRace::Result race = HeadlessRace::Run(w.world, "GearUpSprint", options);
  std::string steps;
  for (const std::string& step : race.steps) steps += step + "\n";
  for (const HeadlessRace::Overtake& o : race.overtakes)
    steps += "Overtake: " + o.by + " at " + std::to_string(o.atDistance) + " m\n";
  SCOPED_TRACE(steps + "the player's car moved " + std::to_string(race.playerMovedMetres) + " m");
  EXPECT_EQ(race.aiRacers, 3);
  EXPECT_FALSE(race.finished);
  // All three went by.
  ASSERT_EQ(race.overtakes.size(), 3u);
  for (const HeadlessRace::Overtake& o : race.overtakes) EXPECT_GT(o.atDistance, 0) << o.by;
  EXPECT_LT(race.playerMovedMetres, 0.25f);
}

TEST(HeadlessOval, TheShippedArraysMatchTheLinesTheyWereMadeFrom) {
  HeadlessWorld w;
  const Engine::GameObject* track = Engine::Resources::Load(w.world, "OvalTrack");
  ASSERT_NE(track, nullptr);
  const Engine::Transform* holder = track->GetTransform().Find("PelkManager");
  ASSERT_NE(holder, nullptr);
  const auto* lines = holder->GetGameObject().GetComponent<Racing::WayPointsManager>();
  ASSERT_NE(lines, nullptr);
  EXPECT_FALSE(lines->dataNotProcessed);
  const auto points = [](const Racing::TransformList& list) {
    std::vector<Racing::TrackAuthoring::TrackPoint> out;
    for (const auto& t : list) {
      Racing::TrackAuthoring::TrackPoint p;
      p.position = t->Position();
      p.rotation = t->Rotation();
      out.push_back(p);
    }
    return out;
  };
  const auto centre = points(lines->waypointsSerialized);
  const auto left = points(lines->waypointsLeftSerialized);
  const auto right = points(lines->waypointsRightSerialized);
  ASSERT_GE(centre.size(), 2u);
  ASSERT_EQ(left.size(), centre.size());
  ASSERT_EQ(right.size(), centre.size());
  const std::vector<float> distances = Racing::TrackAuthoring::DistanceFromStart(centre);
  ASSERT_EQ(lines->SegmentDistanceFromStart1.size(), centre.size());
  for (size_t k = 0; k < centre.size(); ++k) {
    EXPECT_NEAR(lines->SegmentDistanceFromStart1[k], distances[k], 1e-2) << k;
    // Limit k lies beside point k (the last limit point is never a candidate).
    if (k + 1 < centre.size()) {
      EXPECT_EQ(Racing::TrackAuthoring::GetNearWaytpointTrackLimit(centre[k], left, true), static_cast<int32_t>(k));
      EXPECT_EQ(Racing::TrackAuthoring::GetNearWaytpointTrackLimit(centre[k], right, true), static_cast<int32_t>(k));
    }
  }
}

TEST(HeadlessOval, AnUnknownRaceIsRefusedWithTheListOfRacesAndRunsNothing) {
  HeadlessWorld w;
  const HeadlessRace::Result race = HeadlessRace::Run(w.world, "NoSuchRace");
  EXPECT_EQ(race.error, "there is no race 'NoSuchRace'; the races are: GearUpSprint, PrimeCoastRun");
  EXPECT_EQ(race.frames, 0);
  EXPECT_FALSE(race.finished);
  EXPECT_EQ(HeadlessRace::Describe("NoSuchRace", race),
            "Race NoSuchRace not finished: there is no race 'NoSuchRace'; the races are: GearUpSprint, PrimeCoastRun");
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
