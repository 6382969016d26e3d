/*
 * Checks how each event definition is multiplied into one runtime record per club, nine in all,
 * and which index and level each copy gets. The first test calls the ClubEvents arithmetic
 * directly; the others load a profile through DataHolder and look at the lists it builds. Records
 * must be complete before a ProfileWorld is made from them, and LoadData needs a created profile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"
#include "progress/save/ClubEvents.h"
#include "progress/save/DataHolder.h"
#include "progress/save/IProfileEconomy.h"
#include "support/ProfileWorld.h"

namespace GameAssets::Scripts::Progress {
namespace {

using Data::EventPriceTier;
using Data::RacingClubType;

TEST(ClubEventsTest, IndicesAndLevelsPerClub) {
  struct Case {
    RacingClubType club;
    int32_t race5, parking5, level3Of9;
  };
  // With GearUp counted as 0, a race index is (club + 1) x 100000 + index, parking uses 10000, and
  // a level is club x count + level. HyperDrive is club 8, so level 3 of 9 gives 8 x 9 + 3 = 75.
  // Values outside the enum, 9 and -1, give 0 throughout.
  for (const Case& c :
       {Case{RacingClubType::GearUp, 100005, 10005, 3}, Case{RacingClubType::Prime, 200005, 20005, 12},
        Case{RacingClubType::HyperDrive, 900005, 90005, 75}, Case{static_cast<RacingClubType>(9), 0, 0, 0},
        Case{static_cast<RacingClubType>(-1), 0, 0, 0}}) {
    const int club = static_cast<int>(c.club);
    EXPECT_EQ(ClubEvents::RaceIndex(c.club, 5), c.race5) << club;
    EXPECT_EQ(ClubEvents::ParkingIndex(c.club, 5), c.parking5) << club;
    EXPECT_EQ(ClubEvents::Level(c.club, 3, 9), c.level3Of9) << club;
  }
}

class ClubEventRecordsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::unique_ptr<ProfileRecords> records = ProfileRecords::Small();

  // Twenty races in all: the two of the small set and eighteen more.
  void TwentyRaces() {
    // Indices 100 to 117 stay well below the club spacing, and the price tier keeps these races
    // locked at the start.
    for (int32_t i = 0; i < 18; ++i)
      records->Event<Data::RaceData>("Race" + std::to_string(i), 100 + i, 1, EventPriceTier::CashT1);
  }
};

TEST_F(ClubEventRecordsTest, NinePerEventClubMajorWithTheWorkedIndicesAndLevels) {
  TwentyRaces();
  for (const bool withEconomy : {true, false}) {
    TempFolder data;
    ProfileWorld game(data.Path(), *records);
    // Has to come before LoadData, so that the second pass builds its records with no economy to
    // ask and must still reach the same results.
    if (!withEconomy) game.world.UnregisterSingle<IProfileEconomy>(&game.economy);
    game.CreateProfile("Racer");
    game.holder->LoadData();
    const auto& races = game.holder->runtimeRaceData;
    ASSERT_EQ(races.size(), 9u * 20u) << withEconomy;
    ASSERT_EQ(game.holder->runtimeParkingData.size(), 9u) << withEconomy;
    EXPECT_EQ(withEconomy, game.economy.clubQueries > 0);

    // Race 12 is the first of the list: position club x 20.
    struct Worked {
      RacingClubType club;
      int32_t index, level, parkingIndex, parkingLevel;
    };
    for (const Worked& w :
         {Worked{RacingClubType::GearUp, 100012, 3, 10012, 2}, Worked{RacingClubType::Prime, 200012, 23, 20012, 3},
          Worked{RacingClubType::HyperDrive, 900012, 163, 90012, 10}}) {
      // Records lie club by club in list order: Prime's race 12 is at 1 x 20 and HyperDrive's at 8
      // x 20 = 160, with level 160 + 3 = 163.
      const RuntimeEventData& race = races[static_cast<size_t>(w.club) * 20];
      EXPECT_EQ(race.eventIndex, w.index);
      EXPECT_EQ(race.eventLevel, w.level);
      EXPECT_EQ(race.racingClubType, w.club);
      // Compares addresses: the lookup must return the list's own element, since changes made
      // through it have to reach the runtime data.
      EXPECT_EQ(game.holder->GetRaceData(w.index), &race);
      const RuntimeEventData* parking = game.holder->GetParkingData(w.parkingIndex);
      ASSERT_NE(parking, nullptr);
      EXPECT_EQ(parking->eventLevel, w.parkingLevel);
      EXPECT_EQ(parking, &game.holder->runtimeParkingData[static_cast<size_t>(w.club)]);
    }
    // The free race (second of the list) is unlocked in every club, the others in none.
    for (size_t i = 0; i < races.size(); ++i) EXPECT_EQ(races[i].eventUnlocked, i % 20 == 1) << i;
  }
}

TEST_F(ClubEventRecordsTest, AnIndexBeyondTheClubSpacingIsLoggedAndStillBuilt) {
  struct Case {
    bool race;
    int32_t index;
    bool error;
  };
  // The limits are the spacings themselves: race index 100000 in GearUp would become 200000,
  // inside Prime's range, while 99999 still fits. The largest int32_t leaves no room for any club
  // offset.
  for (const Case& c : {Case{true, 99999, false}, Case{true, 100000, true}, Case{false, 9999, false},
                        Case{false, 10000, true}, Case{false, 250000, true}, Case{true, 2147483647, true}}) {
    std::unique_ptr<ProfileRecords> r = ProfileRecords::Small();
    if (c.race) r->Event<Data::RaceData>("WideRace", c.index, 1, EventPriceTier::CashT1);
    else r->Event<Data::ParkingData>("WideParking", c.index, 1, EventPriceTier::CashT1);
    TempFolder data;
    ProfileWorld game(data.Path(), *r);
    game.CreateProfile("Racer");
    // Starts after the profile is created, so the log covers just the load.
    Engine::LogCapture log;
    game.holder->LoadData();
    const std::string name = c.race ? "WideRace" : "WideParking";
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, name), c.error) << c.index;
    // The small set has two races and one parking event; the added one makes 3 or 2 per club, so
    // 27 or 18 records even when the index is reported.
    const size_t perClub = c.race ? 3 : 2;
    EXPECT_EQ((c.race ? game.holder->runtimeRaceData : game.holder->runtimeParkingData).size(), 9 * perClub);
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Progress
