/*
 * Enters cars into the current race: a car joins the race manager's list and the standings,
 * receives its driver name and start time, and is enabled only once that has succeeded. The player
 * and AI entry points share one registration step, which looks the race up afresh on each call.
 */
#include "systems/racing/RacePlaceCars.h"

#include <algorithm>

#include "progress/map/LocationsManager.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/racing/RaceManager.h"

namespace GameAssets::Scripts::Racing {

namespace {

RaceManager* CurrentRaceManager() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const RaceEventBase* race = locations ? locations->currentRacingEvent.Get() : nullptr;
  return race ? race->pelkManager.Get() : nullptr;
}

}  // namespace

void RacePlaceCars::AddNewPlayerCar(AutoPilot::AiCarController* player, const std::string& driverName) {
  if (!player) return;
  if (!Register(player, driverName)) return;
  // The count is of calls, including a repeated one.
  ++playerCounts;
  player->SetEnabled(true);
}

void RacePlaceCars::AddNewAiCar(AutoPilot::AiCarController* ai, const std::string& driverName) {
  if (!ai) return;
  if (Register(ai, driverName)) ai->SetEnabled(true);
}

bool RacePlaceCars::Register(AutoPilot::AiCarController* car, const std::string& driverName) {
  RaceManager* manager = CurrentRaceManager();
  // Without a current race the car is left untouched, and the false result keeps both callers from
  // enabling it.
  if (!manager) return false;
  auto& list = manager->opponentsVar;
  if (std::find(list.begin(), list.end(), car) == list.end()) list.emplace_back(car);
  if (RaceStatistics* stats = manager->pelkStatistics.Get()) {
    stats->AddOpponent(car);
    // A car that joins before the countdown ends is stamped again when the race starts.
    car->startTime = stats->raceStartTime;
  }
  car->driverName = driverName;
  return true;
}

}  // namespace GameAssets::Scripts::Racing
