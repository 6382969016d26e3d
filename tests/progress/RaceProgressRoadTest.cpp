// The racing score in the running game: the headless road's single-player session, the player's
// car driven into the nearest race and raced to its result view, then the big map and the progress
// screen opened as a player opens them. Nothing is stood in; the clock is stepped by hand.
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessProgress.h"
#include "app/HeadlessRace.h"
#include "progress/save/ClubEvents.h"
#include "progress/save/DataHolder.h"
#include "support/HeadlessGameWorld.h"

namespace GameAssets::Scripts::Data {
namespace {

int32_t PointsOfPlace(int32_t place) {
  switch (place) {
    case 1: return 5;
    case 2: return 3;
    case 3: return 1;
    default: return 0;
  }
}

TEST(RaceProgressRoad, ARaceWonInTheOpenWorldRaisesTheScoreOfTheBigMapAndTheProgressScreen) {
  TestSupport::HeadlessGameWorld g;
  HeadlessProgress before, after;
  HeadlessRace::Result race;
  ASSERT_TRUE(g.Play([&] {
    before = HeadlessProgress::Read(g.world);
    // Driven as the AI cars drive, to place against AI cars that no longer run into each other.
    HeadlessRace::Options options;
    options.playerSpeedKmh = HeadlessRace::kRacingPace;
    race = HeadlessRace::RunFromOpenWorld(g.world, options);
    if (!race.finished) return false;
    after = HeadlessProgress::Read(g.world);
    return true;
  })) << g.Printed();
  ASSERT_TRUE(race.finished) << race.error;
  ASSERT_GE(race.place, 1);
  ASSERT_LE(race.place, 3) << "the scripted player no longer places: pick a slower field";

  const auto* holder = Progress::DataHolder::Instance();
  const std::string maximum = std::to_string(5 * holder->runtimeRaceData.size());
  // A new profile: nothing won before this race.
  EXPECT_EQ(before.mapTotal, "0 / " + maximum);
  EXPECT_EQ(before.screenTotal, before.mapTotal);
  const std::string won = std::to_string(PointsOfPlace(race.place));
  EXPECT_EQ(after.mapTotal, won + " / " + maximum);
  EXPECT_EQ(after.screenTotal, after.mapTotal);
  // The race is the car's club's copy; every club has a copy of every race.
  const size_t clubRaces = holder->runtimeRaceData.size() / Progress::ClubEvents::kClubCount;
  EXPECT_EQ(after.mapClub, won + " / " + std::to_string(5 * clubRaces));
  EXPECT_EQ(after.screenClub, after.mapClub);
  EXPECT_TRUE(after.racingTabShown);
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
