// The end of a driving event: prize by place, best results, the level-end report and the save,
// decided by the outcome and applied through the ledger; and once through the running game's
// economy and profile.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "progress/save/GameData.h"
#include "support/EventTestWorld.h"
#include "support/FakeEventLedger.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/EventOutcome.h"
#include "systems/events/EventSettlement.h"

namespace GameAssets::Scripts::Racing {
namespace {

using Data::EventPositionType;
using Data::RacingClubType;

// Checks what the end of a driving event pays, keeps and reports. The first test sends a table of
// standings through EventOutcome::Settle with a fake ledger, which supplies the prices and old
// results and notes each change in order. The second calls EventSettlement::SettleCurrent in a
// test world, where the entered event has to be set first, and reads the outcome from the player's
// wallet, the stored profile and the log. Expected prizes, indices and levels come from the same
// price tables that the settlement uses, so the tests hold no amounts of their own.
TEST(EventOutcome, PrizesBestResultsAndTheLevelEndByPlace) {
  // Zero means nothing stored yet. A first win in 80 therefore beats an empty time of 0, although
  // otherwise the lower time is the better one.
  struct Stored {
    int32_t place = 0;
    float time = 0;
  };
  // The race and the parking event differ in index, level and price tier, so taking one for the
  // other would give different numbers.
  Data::RaceData race;
  race.entityIndex = 2;
  race.eventLevel = 3;
  race.eventUnlockPrice = Data::EventPriceTier::CashT2;
  race.entityIcon.key = "SprintIcon";
  Data::ParkingData parking;
  parking.entityIndex = 1;
  parking.eventLevel = 2;
  parking.eventUnlockPrice = Data::EventPriceTier::CashT3;
  struct Case {
    const char* name;
    EventKind kind;
    EventStanding standing;
    Stored before;
    EventPositionType prizePlace;  // RunnerUp with `paid` false: nothing paid
    bool paid;
    Stored after;
    bool placeBeaten;
    bool timeBeaten;
    bool success;
  };
  // Place and time are judged apart: third in 50 against a stored first in 60 leaves first and 50,
  // taken from two different runs. Success goes by place alone, so a fourth place that beats both
  // empty records is still no success, while places one to three are.
  const std::vector<Case> cases = {
      {"a first win keeps both",
       EventKind::Race,
       {1, 80},
       {},
       EventPositionType::Position1St,
       true,
       {1, 80},
       true,
       true,
       true},
      {"a loss beats nothing",
       EventKind::Race,
       {5, 95},
       {2, 60},
       EventPositionType::RunnerUp,
       true,
       {2, 60},
       false,
       false,
       false},
      {"a better place and time",
       EventKind::Race,
       {2, 55},
       {3, 60},
       EventPositionType::Position2Nd,
       true,
       {2, 55},
       true,
       true,
       true},
      {"a faster time at a worse place",
       EventKind::Race,
       {3, 50},
       {1, 60},
       EventPositionType::Position3Rd,
       true,
       {1, 50},
       false,
       true,
       true},
      {"no place: nothing paid, nothing kept",
       EventKind::Race,
       {0, 0},
       {1, 50},
       EventPositionType::RunnerUp,
       false,
       {1, 50},
       false,
       false,
       false},
      {"a parking fourth",
       EventKind::Parking,
       {4, 40},
       {},
       EventPositionType::RunnerUp,
       true,
       {4, 40},
       true,
       true,
       false},
      {"a parking win over a slower one",
       EventKind::Parking,
       {1, 20},
       {2, 30},
       EventPositionType::Position1St,
       true,
       {1, 20},
       true,
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeEventLedger ledger;
    const bool isRace = c.kind == EventKind::Race;
    // The cast gives both branches the common base type, which the conditional needs to bind a
    // reference to either record without copying it.
    const Data::VehicleEventData& record = isRace ? static_cast<const Data::VehicleEventData&>(race) : parking;
    const RacingClubType club = RacingClubType::Prime;
    // The index depends on the club as well as the event, and the results are stored under the
    // kind together with this index, so a race and a parking event cannot overwrite each other.
    const int32_t index = isRace ? ledger.prices.ClubRaceIndex(club, record.entityIndex)
                                 : ledger.prices.ClubParkingIndex(club, record.entityIndex);
    ledger.bestPlaces[{c.kind, index}] = c.before.place;
    ledger.bestTimes[{c.kind, index}] = c.before.time;
    const int32_t prize = !c.paid  ? 0
                          : isRace ? ledger.prices.RaceEventPrize(c.prizePlace, record.eventUnlockPrice, club)
                                   : ledger.prices.ParkingEventPrize(c.prizePlace, record.eventUnlockPrice, club);
    if (c.paid) {
      // A paid prize of zero could not be told from nothing paid, so the price table must give a
      // real amount.
      ASSERT_GT(prize, 0);
    }

    const EventResult result = EventOutcome::Settle(record, c.kind, club, c.standing, ledger);
    EXPECT_EQ(result.kind, c.kind);
    EXPECT_EQ(result.club, club);
    EXPECT_EQ(result.place, c.standing.place);
    EXPECT_FLOAT_EQ(result.time, c.standing.time);
    EXPECT_EQ(result.prize, prize);
    EXPECT_EQ(ledger.cash, prize);
    EXPECT_EQ(result.bestPlaceBeaten, c.placeBeaten);
    EXPECT_EQ(result.bestTimeBeaten, c.timeBeaten);
    EXPECT_EQ(result.success, c.success);
    EXPECT_EQ(result.eventIcon, record.entityIcon.key);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((ledger.bestPlaces[{c.kind, index}]), c.after.place);
    EXPECT_FLOAT_EQ((ledger.bestTimes[{c.kind, index}]), c.after.time);
    const int32_t level = isRace ? ledger.prices.ClubRaceLevel(club, record.eventLevel)
                                 : ledger.prices.ClubParkingLevel(club, record.eventLevel);
    EXPECT_EQ(result.level, level);
    // The level end is reported exactly once in every case, even after a loss or without a place.
    ASSERT_EQ(ledger.levelEnds.size(), 1u);
    EXPECT_EQ(ledger.levelEnds[0].level, level);
    EXPECT_EQ(ledger.levelEnds[0].success, c.success);
    EXPECT_EQ(ledger.levelEnds[0].place, c.standing.place);
    EXPECT_EQ(ledger.levelEnds[0].kind, c.kind);
    // Paid first, the profile's best results next, reported, and saved last of all.
    ASSERT_FALSE(ledger.changes.empty());
    // Without a prize there is nothing to keep either in these cases, so the report is the first
    // change noted.
    EXPECT_EQ(ledger.changes.front(), c.paid ? "cash" : "level end");
    EXPECT_EQ(ledger.changes.back(), "save");
    EXPECT_EQ(ledger.changes[ledger.changes.size() - 2], "level end");
  }
}

// The running game's wiring: the race the player entered, the club of the player's car, the
// economy's cash wallet and analytics, the profile's best results and its store.
TEST(EventOutcome, TheRunningGameSettlesTheCurrentEventIntoTheStoredProfile) {
  TestSupport::EventTestWorld w;
  auto* race = Engine::Resources::Load<Data::RaceData>(w.world, "GearUpSprint");
  ASSERT_NE(race, nullptr);
  Economy::EconomyManager& economy = *Economy::EconomyManager::Instance();
  // Makes the analytics events appear in the log, where the last check looks for them.
  economy.Events().debugAnalyticsEvents = true;
  const int32_t index = economy.ClubRaceIndex(RacingClubType::GearUp, race->entityIndex);
  const int32_t prize =
      economy.Prices().RaceEventPrize(EventPositionType::Position2Nd, race->eventUnlockPrice, RacingClubType::GearUp);
  // Read before any settlement, so the later checks measure the change and do not depend on the
  // starting balance.
  const int32_t cash = w.holder->GetPlayerCash();

  EXPECT_EQ(EventSettlement::SettleCurrent(EventKind::Race, {2, 64}), std::nullopt);  // no event entered
  EXPECT_EQ(w.holder->GetPlayerCash(), cash);

  w.locations->currentEventData = race;
  // A race is entered but a parking result is handed in, so the call is refused. The balance
  // checked below, raised by a single prize, shows that this call paid nothing.
  EXPECT_EQ(EventSettlement::SettleCurrent(EventKind::Parking, {2, 64}), std::nullopt);  // another kind
  // Capturing starts after the refused calls, so the line found at the end comes from the
  // settlement that went through.
  Engine::LogCapture log;
  const std::optional<EventResult> result = EventSettlement::SettleCurrent(EventKind::Race, {2, 64});
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->prize, prize);
  EXPECT_TRUE(result->bestPlaceBeaten);
  EXPECT_EQ(w.holder->GetPlayerCash(), cash + prize);
  const std::string& profile = w.holder->ProfileName();
  EXPECT_EQ(Progress::GameData::GetBestRacePosition(index, profile), 2);
  EXPECT_FLOAT_EQ(Progress::GameData::GetBestRaceFinish(index, profile), 64);
  // The wallet in memory was checked above; this reads the amount kept in the profile, which must
  // agree with it.
  EXPECT_EQ(Progress::GameData::GetCash(profile), cash + prize);
  const int32_t level = economy.ClubRaceLevel(RacingClubType::GearUp, race->eventLevel);
  // Second place counts as a success, hence the True at the end of the line.
  EXPECT_TRUE(log.Contains("ANALYTICS: LevelEnd " + std::to_string(level) + " race True"));
}

}  // namespace
}  // namespace GameAssets::Scripts::Racing
