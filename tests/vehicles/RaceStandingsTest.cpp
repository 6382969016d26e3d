/*
 * Checks how cars join a race, how they are sorted into places, how the countdown releases them,
 * and how wrong-way notices and time texts follow the race's state. The race tests build a fresh
 * RaceTestWorld, add cars, which registers them, and then advance frames, because places and
 * countdown move on only as frames pass. Listeners write notices into local lists or counters, so
 * a surplus notice fails a test as surely as a missing one. Sorting needs the player's car, while
 * the release of the cars needs StartTheRace and then enough frames for the count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/FakeAudioManager.h"
#include "support/RaceTestWorld.h"
#include "systems/tools/Extensions.h"

namespace GameAssets::Scripts::Racing::test {
namespace {

using AutoPilot::AiCarController;
using TestSupport::RaceTestWorld;

TEST(RacePlaceCars, RegistersEachCarOnceWithTheCurrentRace) {
  RaceTestWorld race;
  // A recognisable value, so the check below can tell that registration copied it to the car.
  race.statistics->raceStartTime = 7;
  AiCarController* player = race.Car({0, 0, 5}, true, "Me");
  // Registering the same car again replaces its driver name but must not add a second entry to
  // either list.
  race.placeCars->AddNewPlayerCar(player, "Me again");
  AiCarController* ai = race.Car({0, 0, 3}, false, "Bot");
  RacePlaceCars::AddNewAiCar(ai, "Bot");
  // A null car must add nothing: both lists still hold two cars.
  race.placeCars->AddNewPlayerCar(nullptr, "nobody");
  EXPECT_EQ(race.manager->opponentsVar.size(), 2u);
  EXPECT_EQ(race.statistics->opponentsVar.size(), 2u);
  EXPECT_EQ(race.placeCars->playerCounts, 2);  // calls, not cars
  EXPECT_EQ(player->driverName, "Me again");
  EXPECT_TRUE(ai->Enabled());
  // Registration takes the standings' start time; Initialize, which follows it, clears it.
  EXPECT_EQ(ai->startTime, 7);
  ai->Initialize();
  EXPECT_EQ(ai->startTime, 0);
}

TEST(RacePlaceCars, WorksWithoutStandingsAndDoesNothingWithoutARace) {
  RaceTestWorld race;
  // Without standings, registration must still enter the car in the manager's list and enable it.
  race.manager->pelkStatistics = nullptr;
  AiCarController* ai = race.Car({0, 0, 3});
  EXPECT_EQ(race.manager->opponentsVar.size(), 1u);
  EXPECT_TRUE(ai->Enabled());

  race.locations->currentRacingEvent = nullptr;
  // Disabled by hand first, so that a call which wrongly went ahead without a race would show by
  // enabling the car, as well as by renaming it.
  ai->SetEnabled(false);
  RacePlaceCars::AddNewAiCar(ai, "late");
  EXPECT_FALSE(ai->Enabled());
  EXPECT_EQ(ai->driverName, "car");
}

TEST(RaceStatistics, SortsFinishedCarsByTimeThenTheRestByDistance) {
  RaceTestWorld race;
  AiCarController* player = race.Car({0, 0, 50}, true, "player");
  AiCarController* behind = race.Car({0, 0, 20}, false, "behind");
  AiCarController* ahead = race.Car({0, 0, 80}, false, "ahead");
  AiCarController* late = race.Car({0, 0, 0}, false, "late finisher");
  AiCarController* early = race.Car({0, 0, 0}, false, "early finisher");
  // Both finishers stand at distance 0, behind the rest, so they can only lead through the finish
  // rule. The later one is created first, so creation order cannot produce the expected result
  // either.
  late->endRace = early->endRace = true;
  late->totalTime = 90;
  early->totalTime = 80;
  std::vector<std::pair<int, int>> changes;
  std::vector<std::pair<int, int>> player_changes;
  race.statistics->onRacePositionChanged.Add([&](int o, int n) { changes.emplace_back(o, n); });
  race.statistics->onPlayerPositionChange.Add([&](int p, int n) { player_changes.emplace_back(p, n); });
  race.Frames(1);
  EXPECT_EQ(early->racePosition, 1);
  EXPECT_EQ(late->racePosition, 2);
  EXPECT_EQ(ahead->racePosition, 3);
  EXPECT_EQ(player->racePosition, 4);
  EXPECT_EQ(behind->racePosition, 5);
  // Each of the five cars leaves its initial place 0, which makes five changes. The player's
  // listener gets one notice, holding its place and the number of cars: 4 of 5.
  EXPECT_EQ(changes.size(), 5u);
  EXPECT_EQ(player_changes, (std::vector<std::pair<int, int>>{{4, 5}}));
  // Unchanged standings raise nothing more.
  race.Frames(1);
  EXPECT_EQ(changes.size(), 5u);
  EXPECT_EQ(player_changes.size(), 1u);
}

TEST(RaceStatistics, NothingIsSortedWhilePausedOrWithoutThePlayer) {
  RaceTestWorld race;
  AiCarController* ai = race.Car({0, 0, 20});
  race.Frames(2);
  EXPECT_EQ(ai->racePosition, 0);  // no player car yet
  AiCarController* player = race.Car({0, 0, 50}, true);
  // A scale this close to zero counts as paused although it is not exactly zero; frames still run,
  // but no places are given.
  Engine::Time::SetTimeScale(1e-6f);
  race.Frames(2);
  EXPECT_EQ(player->racePosition, 0);
  Engine::Time::SetTimeScale(1);
  race.Frames(1);
  EXPECT_EQ(player->racePosition, 1);
  EXPECT_EQ(ai->racePosition, 2);
}

TEST(RaceStatistics, CountdownReleasesTheCarsAfterTheStartCounter) {
  // Counter 0 must give reset, start, reset with no counts between; counter 3 adds 1/3, 2/3 and
  // 3/3 after the first reset.
  for (int counter : {0, 3}) {
    SCOPED_TRACE(counter);
    RaceTestWorld race;
    auto* audio = Engine::GameObject::Create(race.world, "Audio")->AddComponent<FakeAudioManager>();
    race.locations->vehicleEventStartCounter = counter;
    AiCarController* player = race.Car({0, 0, 50}, true);
    std::vector<std::string> events;
    race.statistics->onResetCount.Add([&] { events.push_back("reset"); });
    race.statistics->onInitialCounting.Add(
        [&](int s, int n) { events.push_back(std::to_string(s) + "/" + std::to_string(n)); });
    race.statistics->onRaceStart.Add([&] { events.push_back("start"); });
    race.statistics->StartTheRace();
    const double begun = Engine::Time::CurrentTime();
    // The frame limit turns a countdown that never ends into a failed assertion instead of a hang.
    for (int i = 0; i < 1000 && !race.statistics->canRace; ++i) race.Frames(1);
    ASSERT_TRUE(race.statistics->canRace);
    EXPECT_NEAR(race.statistics->raceStartTime - begun, counter, 0.1);
    // The player's car carries the same start time as the standings, so both measure the race from
    // one moment.
    EXPECT_EQ(player->startTime, race.statistics->raceStartTime);
    // The closing reset follows the start by a delay, so frames must pass before the list is
    // compared. Sixty of them are 1.2 s at fifty a second.
    race.Frames(60);
    std::vector<std::string> expected{"reset"};
    for (int s = 1; s <= counter; ++s) expected.push_back(std::to_string(s) + "/" + std::to_string(counter));
    expected.push_back("start");
    expected.push_back("reset");
    EXPECT_EQ(events, expected);
    EXPECT_EQ(audio->Count("RaceCountdown"), static_cast<size_t>(counter));
    EXPECT_EQ(audio->Count("RaceStart"), 1u);
  }
}

TEST(RaceStatistics, CountdownWaitsForAManualStartAndEndsAtOnceWhenRacing) {
  RaceTestWorld race;
  race.locations->vehicleEventStartCounter = 1;
  int resets = 0;
  race.statistics->onResetCount.Add([&] { ++resets; });
  race.statistics->startRaceManually = true;
  race.statistics->StartTheRace();
  // Far longer than the one-second count, so only the manual flag can be holding the race back.
  race.Frames(200);
  EXPECT_FALSE(race.statistics->canRace);
  race.statistics->startRaceManually = false;
  // Clearing the flag is enough: the countdown already under way carries on without a second
  // StartTheRace.
  race.Frames(60);
  EXPECT_TRUE(race.statistics->canRace);
  race.Frames(60);
  EXPECT_EQ(resets, 2);
  // Already racing: only the reset notice.
  int starts = 0;
  race.statistics->onRaceStart.Add([&] { ++starts; });
  race.statistics->StartTheRace();
  race.Frames(120);
  EXPECT_EQ(resets, 3);
  EXPECT_EQ(starts, 0);
}

TEST(RaceStatistics, WrongWayOfThePlayerReachesTheHudOnlyAfterTheStart) {
  RaceTestWorld race;
  race.locations->vehicleEventStartCounter = 0;
  AiCarController* player = race.Car({0, 0, 55}, true);
  std::vector<bool> seen;
  race.statistics->onActivateWrongWay.Add([&](bool w) { seen.push_back(w); });
  // Half a turn about the vertical axis makes the car face against the direction of the track.
  player->GetTransform().SetRotation(Engine::Quaternion::Euler({0, 180, 0}));
  race.Frames(3);
  EXPECT_TRUE(seen.empty());  // no listener on the car before the start
  race.statistics->StartTheRace();
  race.Frames(3);
  // Several frames pass with the car turned round, yet one notice arrives: it is raised on a
  // change, not on each frame. Turning back likewise adds a single false.
  EXPECT_EQ(seen, (std::vector<bool>{true}));
  player->GetTransform().SetRotation(Engine::Quaternion::identity);
  race.Frames(5);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// The player's car outlives the race (it drives on in the open world): once the race template
// with its standings is gone, the car's wrong-way notices no longer reach them.
TEST(RaceStatistics, ThePlayersCarLetsGoOfTheStandingsWhenTheRaceGoes) {
  RaceTestWorld race;
  race.locations->vehicleEventStartCounter = 0;
  AiCarController* player = race.Car({0, 0, 55}, true);
  race.statistics->StartTheRace();
  race.Frames(3);
  // Confirms that the start did attach a listener; without this, the zero below would also hold
  // for a car that never had one.
  ASSERT_EQ(player->OnWrongWay.Count(), 1u);
  Engine::Destroy(&race.statistics->GetGameObject());
  // Gives the destruction a frame to go through before the listeners are counted.
  race.Frames(1);
  EXPECT_EQ(player->OnWrongWay.Count(), 0u);
  player->OnWrongWay.Invoke(true);  // reached the freed standings before
}

TEST(Extensions, TimeFormat) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Below an hour the fields are minutes, seconds and hundredths, and the hundredths are cut, not
  // rounded: 59.999 gives 99. The float nearest 3599.99 lies just under it, hence 98. From an hour
  // on the text gains two leading fields: 3723.5 s is 1 h 2 min 3.5 s, giving 00:01:02:03:50.
  const Case cases[] = {
      {0, "00:00:00"},        {83.456f, "01:23:45"},       {59.999f, "00:59:99"},
      {3599.99f, "59:59:98"}, {3723.5f, "00:01:02:03:50"}, {36000, "00:10:00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tools::Extensions::TimeFormat(c.seconds), c.text) << c.seconds;
}

TEST(AiCarController, TimeTextsFollowTheFinish) {
  RaceTestWorld race;
  AiCarController* car = race.Car({0, 0, 5});
  race.Frames(50);  // one second of game time before the start
  // Set after the frames have run, so that no update comes between these values and the texts read
  // from them.
  car->totalTime = 83.456f;
  car->elapsedTime = 3723.5f;
  EXPECT_EQ(car->GetTotalTimeString(), "01:23:45");
  EXPECT_EQ(car->GetEllapsedTimeString(), "00:01:02:03:50");
  // Until the finish this text follows the running clock and ignores totalTime. The car's start
  // time is still 0, so the clock is expected as it stands.
  EXPECT_EQ(car->GetCurrentTotalRaceTimeString(),
            Tools::Extensions::TimeFormat(static_cast<float>(Engine::Time::CurrentTime())));
  // Finishing switches the current total to the stored totalTime, while the lap text shows
  // elapsedTime.
  car->endRace = true;
  EXPECT_EQ(car->GetCurrentTotalRaceTimeString(), "01:23:45");
  EXPECT_EQ(car->GetCurrentLapTimeString(), "00:01:02:03:50");
}

}  // namespace
}  // namespace GameAssets::Scripts::Racing::test
