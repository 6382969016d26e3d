/*
 * Builds the runtime records of races and parking events, one per event and club.
 * InitializeEventDataHolders runs the same template for both kinds: it picks the matching
 * locations out of the map, reports indexes that do not fit a club's range, then appends a record
 * for each pair of club and event. ClubScope decides where the index and level come from. No
 * stored progress is read here; the records carry only what the game data gives.
 */
#include <string>
#include <vector>

#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/ClubEvents.h"
#include "progress/save/DataHolder.h"
#include "progress/save/DataHolderLog.h"
#include "progress/save/IProfileEconomy.h"
#include "progress/save/ProfileSeams.h"

// Races and parking events, one copy per racing club: built club-major (every race of club 0,
// then of club 1, ...), each found by its club-scoped index.
namespace GameAssets::Scripts::Progress {

namespace {

// How the records of one kind take their club-scoped index and level: from the economy, or from
// the same formulas while no economy exists.
struct ClubScope {
  // Null selects the ClubEvents formulas in both methods.
  const IProfileEconomy* economy;
  bool race;
  // Events of this kind in one club, not over all clubs; only the formula for the level reads it.
  int32_t eventCount;

  int32_t Index(Data::RacingClubType club, int32_t baseIndex) const {
    if (economy) return race ? economy->ClubRaceIndex(club, baseIndex) : economy->ClubParkingIndex(club, baseIndex);
    return race ? ClubEvents::RaceIndex(club, baseIndex) : ClubEvents::ParkingIndex(club, baseIndex);
  }
  int32_t Level(Data::RacingClubType club, int32_t baseLevel) const {
    if (economy) return race ? economy->ClubRaceLevel(club, baseLevel) : economy->ClubParkingLevel(club, baseLevel);
    return ClubEvents::Level(club, baseLevel, eventCount);
  }
};

template <class Kind>
void BuildClubRecords(const Managers::LocationsManager& locations, const ProfileSeams& seams, bool race,
                      std::vector<RuntimeEventData>& records) {
  // The cast yields null for other kinds of location and for null entries, so both drop out here.
  std::vector<const Kind*> events;
  for (const Data::LocationData* location : locations.locationsData)
    if (const auto* event = dynamic_cast<const Kind*>(location)) events.push_back(event);

  const int32_t stride = race ? ClubEvents::kRaceIndexStride : ClubEvents::kParkingIndexStride;
  // An index at or above the stride is only reported; its records are still built below.
  for (const Kind* event : events)
    if (event->entityIndex >= stride)
      DataHolderLog().Error(std::string(race ? "Race '" : "Parking event '") + event->Name() + "' has the index " +
                            std::to_string(event->entityIndex) + ", " + std::to_string(stride) +
                            " or more: its progress meets another club's");

  const ClubScope scope{seams.economy, race, static_cast<int32_t>(events.size())};
  records.reserve(events.size() * ClubEvents::kClubCount);
  // In a list that starts empty, event e of club c lands at c * events.size() + e: with 10 events,
  // event 3 of club 1 is at 13.
  for (int32_t c = 0; c < ClubEvents::kClubCount; ++c) {
    const auto club = static_cast<Data::RacingClubType>(c);
    for (const Kind* event : events) {
      RuntimeEventData& record = records.emplace_back();
      record.eventIndex = scope.Index(club, event->entityIndex);
      record.eventLevel = scope.Level(club, event->eventLevel);
      record.eventIsFree = event->eventUnlockPrice == Data::EventPriceTier::Free;
      record.racingClubType = club;
    }
  }
}

}  // namespace

// Both calls append and clear nothing, so a second run on filled lists would duplicate every
// record.
void DataHolder::InitializeEventDataHolders(const Managers::LocationsManager& locations, const ProfileSeams& seams) {
  BuildClubRecords<Data::RaceData>(locations, seams, true, runtimeRaceData);
  BuildClubRecords<Data::ParkingData>(locations, seams, false, runtimeParkingData);
}

}  // namespace GameAssets::Scripts::Progress
