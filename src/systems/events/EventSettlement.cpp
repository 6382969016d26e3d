/*
 * Gathers what a settlement needs from the running game, then serves as the ledger the outcome
 * rules write to. The static entry checks the current event, economy and profile before building a
 * ledger, so the other methods can use their references without null checks. Apart from passing
 * calls on, the ledger's work is choosing between race and parking storage.
 */
#include "systems/events/EventSettlement.h"

#include <string>

#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/VehicleEventData.h"
#include "engine/core/Log.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/EventOutcome.h"
#include "systems/events/EventSteps.h"

namespace GameAssets::Scripts::Racing {

EventSettlement::EventSettlement(Economy::EconomyManager& economy, Progress::DataHolder& holder)
    : economy_(economy), holder_(holder) {}

std::optional<EventResult> EventSettlement::SettleCurrent(EventKind kind, const EventStanding& standing) {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Data::VehicleEventData* record = locations ? locations->currentEventData : nullptr;
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  // The record's real type is tested against the kind asked for, because the kind later selects
  // prices and storage. A missing record also fails here, since casting null gives null.
  const bool kindMatches = kind == EventKind::Race ? dynamic_cast<const Data::RaceData*>(record) != nullptr
                                                   : dynamic_cast<const Data::ParkingData*>(record) != nullptr;
  if (!kindMatches || !economy || !holder) {
    Engine::Log::Error(std::string("ERROR! The event's result cannot be settled: ") +
                       (!record        ? "no event is current"
                        : !kindMatches ? "the current event is of another kind"
                        : !economy     ? "no economy"
                                       : "no profile"));
    return std::nullopt;
  }
  // Lives only for this call and holds references, so the economy and profile must outlast the
  // settlement; the result returned is a plain copy.
  EventSettlement ledger(*economy, *holder);
  return EventOutcome::Settle(*record, kind, EventSteps::PlayerClub(), standing, ledger);
}

const Economy::EconomyPrices& EventSettlement::Prices() const { return economy_.Prices(); }

int32_t EventSettlement::BestPlace(EventKind kind, int32_t index) {
  // Races and parkings are stored apart, so race index 4 and parking index 4 are different events.
  // Reading and writing must choose by kind in the same way, or a best result would be compared
  // with one list and stored in the other.
  return kind == EventKind::Race ? holder_.GetBestRacePosition(index) : holder_.GetBestParkingPosition(index);
}

float EventSettlement::BestTime(EventKind kind, int32_t index) {
  return kind == EventKind::Race ? holder_.GetBestRaceFinish(index) : holder_.GetBestParkingFinish(index);
}

void EventSettlement::SetBestPlace(EventKind kind, int32_t index, int32_t place) {
  if (kind == EventKind::Race) holder_.SetBestRacePosition(index, place);
  else holder_.SetBestParkingPosition(index, place);
}

void EventSettlement::SetBestTime(EventKind kind, int32_t index, float time) {
  if (kind == EventKind::Race) holder_.SetBestRaceFinish(index, time);
  else holder_.SetBestParkingFinish(index, time);
}

void EventSettlement::AddCash(int32_t amount) { economy_.AddCash(amount); }

void EventSettlement::ReportLevelEnd(int32_t level, bool success, int32_t place, EventKind kind) {
  economy_.Events().LevelEndEvent(level, success, place, kind == EventKind::Race ? "race" : "parking");
}

void EventSettlement::Save() {
  // The outcome calls this last, after any new best results are stored, so the map is refreshed
  // from the settled profile. The registry is looked up again and may be absent; the profile is
  // saved either way.
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance()) locations->UpdateMapData();
  holder_.SaveData();
}

}  // namespace GameAssets::Scripts::Racing
