// The shipped oval run headless: the player's car and AI cars on the car physics, the clock
// stepped by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "app/HeadlessRace.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "vehicles/racing/TrackAuthoring.h"
#include "vehicles/racing/WayPointsManager.h"

namespace GameAssets::Scripts::Data {
namespace {

struct HeadlessWorld {
  TempFolder data;
  Engine::World world;
  Engine::World::Scope scope{world};

  HeadlessWorld() {
    const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, ROADHAVEN_CONTENT_DIR);
    EXPECT_TRUE(report.Clean()) << report.ToString();
    world.Service<Engine::StorageService>().SetRoot(data.Path());
    HeadlessGameStart::CreateManagers(world);
    HeadlessGameStart::CreateScreens(world);
    world.Step(1.0f / 60);
    HeadlessGameStart::LoadProfile(world, "Racer");
  }
};

TEST(HeadlessOval, AiCarsOvertakeTheScriptedPlayerAndFinishInTheOrderOfTheStandings) {
  HeadlessWorld w;
  Engine::LogCapture log;
  const HeadlessRace::Result race = HeadlessRace::Run(w.world, "GearUpSprint");
  ASSERT_TRUE(race.error.empty()) << race.error;
  SCOPED_TRACE(HeadlessRace::Describe("GearUpSprint", race));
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
  // The player starts in front at a modest pace: every AI car passes it, and it comes last.
  EXPECT_GE(race.overtakes.size(), 3u);
  EXPECT_TRUE(race.standings.back().player);
  EXPECT_EQ(race.standings.back().name, "Racer");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  // The result view paid the last place's prize, kept the best results and the energy was paid.
  EXPECT_TRUE(race.finished);
  EXPECT_EQ(race.place, 4);
  EXPECT_GT(race.prize, 0);
  EXPECT_EQ(race.bestPosition, 4);
  EXPECT_FLOAT_EQ(race.bestTime, race.standings.back().totalTime);
  EXPECT_LT(race.energyAfter, race.energyBefore);
  EXPECT_EQ(race.aiRacers, 3);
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
