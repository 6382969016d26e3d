// The driving events in the running open world of one process: the single-player session's
// offline host spawned the player's character and car; the car is boarded and driven into a race
// location, races AI cars to the result view, then leaves a second race before its result. Nothing
// is stood in; the clock is stepped by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessRace.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/VehicleData.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/TrafficSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "support/HeadlessGameWorld.h"
#include "systems/economy/EconomyManager.h"
#include "systems/player/PlayerManager.h"
#include "systems/vehicles/VehicleHandler.h"

namespace GameAssets::Scripts::Data {
namespace {

using TestSupport::HeadlessGameWorld;

// The open world's traffic density; -1 when the world has no traffic (the read must not make one).
float Density(Engine::World& world) {
  const auto* traffic = world.FindService<Engine::TrafficSystem>();
  return traffic ? traffic->TrafficDensity() : -1;
}

bool Printed(const HeadlessRace::Result& result, const std::string& part) {
  return std::any_of(result.steps.begin(), result.steps.end(),
                     [&](const std::string& step) { return step.find(part) != std::string::npos; });
}

std::string StepsOf(const HeadlessRace::Result& result) {
  std::string out;
  for (const std::string& step : result.steps) out += step + "\n";
  return out;
}

EventPositionType PositionType(int32_t place) {
  switch (place) {
    case 1: return EventPositionType::Position1St;
    case 2: return EventPositionType::Position2Nd;
    case 3: return EventPositionType::Position3Rd;
    default: return EventPositionType::RunnerUp;
  }
}

TEST(OpenWorldEvents, TheServersCarDrivesIntoARaceAndRacesItToTheResultThenLeavesOneBeforeItsResult) {
  HeadlessGameWorld g;
  HeadlessRace::Result race, left;
  uint32_t carObject = 0;
  int32_t cashBefore = 0, cashBeforeLeaving = 0, bestBeforeLeaving = 0;
  float bestTimeBeforeLeaving = 0;
  bool controlAfterRace = false;
  float densityAfterRace = -1, densityAfterLeaving = -1;
  ASSERT_TRUE(g.Play([&] {
    Managers::PlayerManager* player = Managers::PlayerManager::Instance();
    if (Vehicles::VehicleHandler* car = player ? player->CurrentVehicleHandler() : nullptr)
      if (const auto* identity = car->GetGameObject().GetComponent<Engine::NetworkIdentity>())
        carObject = identity->ObjectId();
    Progress::DataHolder* holder = Progress::DataHolder::Instance();
    cashBefore = holder->GetPlayerCash();
    race = HeadlessRace::RunFromOpenWorld(g.world);
    if (!race.finished) return false;
    densityAfterRace = Density(g.world);
    if (Vehicles::VehicleHandler* car = player->CurrentVehicleHandler())
      controlAfterRace = car->carController && car->carController->canControl;
    // Into the same location again, leaving 3 s after the finish.
    cashBeforeLeaving = holder->GetPlayerCash();
    const int32_t index = Economy::EconomyManager::Instance()->ClubRaceIndex(
        player->currentVehicleData->racingClubType,
        Engine::Resources::Load<RaceData>(g.world, race.raceId)->entityIndex);
    bestBeforeLeaving = holder->GetBestRacePosition(index);
    bestTimeBeforeLeaving = holder->GetBestRaceFinish(index);
    HeadlessRace::Options leaving;
    leaving.leaveAfterFinishSeconds = 3;
    left = HeadlessRace::RunFromOpenWorld(g.world, leaving);
    densityAfterLeaving = Density(g.world);
    return left.error.empty();
  })) << g.Printed()
      << StepsOf(race) << StepsOf(left);
  SCOPED_TRACE(StepsOf(race) + HeadlessRace::Describe(race.raceId, race));
  EXPECT_NE(carObject, 0u) << "the car is not on the network";

  // The nearest race location from the start property, driven into.
  ASSERT_EQ(race.raceId, "GearUpSprint");
  const auto* record = Engine::Resources::Load<RaceData>(g.world, race.raceId);
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  EXPECT_TRUE(Printed(race, "Drove into " + record->entityName));
  const int32_t energy = economy->Prices().RaceEnergyPrice(record->energyPrice);
  EXPECT_TRUE(Printed(race, "Lv. 1, prizes "));
  EXPECT_TRUE(Printed(race, "energy price " + std::to_string(energy)));
  EXPECT_EQ(race.energyAfter, race.energyBefore - energy);

  // AI racers one per frame at most, then the countdown and the release.
  ASSERT_EQ(race.aiLoadFrames.size(), record->racerInfo.size());
  for (size_t i = 1; i < race.aiLoadFrames.size(); ++i) EXPECT_GT(race.aiLoadFrames[i], race.aiLoadFrames[i - 1]);
  for (const char* step : {"Countdown: 1", "Countdown: 5", "GO!", "The player finished in place "})
    EXPECT_TRUE(Printed(race, step)) << step;

  // The result view paid the place's prize, kept the best results and saved them.
  const Managers::PlayerManager* player = Managers::PlayerManager::Instance();
  const RacingClubType club = player->currentVehicleData->racingClubType;
  ASSERT_GE(race.place, 1);
  EXPECT_EQ(race.prize, economy->Prices().RaceEventPrize(PositionType(race.place), record->eventUnlockPrice, club));
  EXPECT_GT(race.prize, 0);
  EXPECT_EQ(race.bestPosition, race.place);
  const auto mine =
      std::find_if(race.standings.begin(), race.standings.end(), [](const HeadlessRace::Racer& r) { return r.player; });
  ASSERT_NE(mine, race.standings.end());
  EXPECT_FLOAT_EQ(race.bestTime, mine->totalTime);
  const int32_t index = economy->ClubRaceIndex(club, record->entityIndex);
  EXPECT_EQ(Progress::GameData::GetBestRacePosition(index, HeadlessGameWorld::kProfile), race.place);
  EXPECT_GE(cashBeforeLeaving, cashBefore + race.prize);
  // The reset after the result hands the car back to the player.
  EXPECT_TRUE(controlAfterRace);
  // The reset after the result restored the traffic density the race took on its first frame.
  EXPECT_FLOAT_EQ(densityAfterRace, static_cast<float>(economy->TrafficCars()));

  // Leaving within the 6 s shows no result view, pays nothing and keeps the best results.
  SCOPED_TRACE(StepsOf(left));
  EXPECT_FALSE(left.finished);
  EXPECT_TRUE(Printed(left, "Left the race 3.0 s after the finish: no result view, cash unchanged"));
  EXPECT_EQ(Progress::DataHolder::Instance()->GetBestRacePosition(index), bestBeforeLeaving);
  EXPECT_FLOAT_EQ(Progress::DataHolder::Instance()->GetBestRaceFinish(index), bestTimeBeforeLeaving);
  EXPECT_FLOAT_EQ(densityAfterLeaving, static_cast<float>(economy->TrafficCars()));
}

}  // namespace
}  // namespace GameAssets::Scripts::Data
