#include <string>
#include <vector>

#include "data/game/ParkingData.h"
#include "data/game/RaceData.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/ClubEvents.h"
#include "progress/save/DataHolder.h"
#include "progress/save/DataHolderLog.h"
#include "progress/save/GameData.h"
#include "progress/save/IProfileEconomy.h"
#include "progress/save/ProfileSeams.h"
#include "progress/save/RecordLookup.h"

// Races and parking events, one copy per racing club: built club-major (every race of club 0,
// then of club 1, ...), each found by its club-scoped index.
namespace GameAssets::Scripts::Progress {

namespace {

constexpr const char* kNoRace = "Can't find runtime race data";
constexpr const char* kNoParking = "Can't find runtime parking data";

// How the records of one kind take their club-scoped index and level: from the economy, or from
// the same formulas while no economy exists.
struct ClubScope {
  const IProfileEconomy* economy;
  bool race;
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
  std::vector<const Kind*> events;
  for (const Data::LocationData* location : locations.locationsData)
    if (const auto* event = dynamic_cast<const Kind*>(location)) events.push_back(event);

  const int32_t stride = race ? ClubEvents::kRaceIndexStride : ClubEvents::kParkingIndexStride;
  for (const Kind* event : events)
    if (event->entityIndex >= stride)
      DataHolderLog().Error(std::string(race ? "Race '" : "Parking event '") + event->Name() + "' has the index " +
                            std::to_string(event->entityIndex) + ", " + std::to_string(stride) +
                            " or more: its progress meets another club's");

  const ClubScope scope{seams.economy, race, static_cast<int32_t>(events.size())};
  records.reserve(events.size() * ClubEvents::kClubCount);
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

void DataHolder::InitializeEventDataHolders(const Managers::LocationsManager& locations, const ProfileSeams& seams) {
  BuildClubRecords<Data::RaceData>(locations, seams, true, runtimeRaceData);
  BuildClubRecords<Data::ParkingData>(locations, seams, false, runtimeParkingData);
}

void DataHolder::LoadEventData() {
  for (RuntimeEventData& r : runtimeRaceData) {
    r.eventUnlocked = GameData::GetRaceUnlocked(r.eventIndex, profileName) || r.eventIsFree;
    r.eventBestPosition = GameData::GetBestRacePosition(r.eventIndex, profileName);
    r.eventBestTime = GameData::GetBestRaceFinish(r.eventIndex, profileName);
  }
  for (RuntimeEventData& r : runtimeParkingData) {
    r.eventUnlocked = GameData::GetParkingUnlocked(r.eventIndex, profileName) || r.eventIsFree;
    r.eventBestPosition = GameData::GetBestParkingPosition(r.eventIndex, profileName);
    r.eventBestTime = GameData::GetBestParkingFinish(r.eventIndex, profileName);
  }
}

void DataHolder::SaveEventData() {
  for (const RuntimeEventData& r : runtimeRaceData) {
    GameData::SetRaceUnlocked(r.eventIndex, r.eventUnlocked, profileName);
    GameData::SetBestRacePosition(r.eventIndex, r.eventBestPosition, profileName);
    GameData::SetBestRaceFinish(r.eventIndex, r.eventBestTime, profileName);
  }
  for (const RuntimeEventData& r : runtimeParkingData) {
    GameData::SetParkingUnlocked(r.eventIndex, r.eventUnlocked, profileName);
    GameData::SetBestParkingPosition(r.eventIndex, r.eventBestPosition, profileName);
    GameData::SetBestParkingFinish(r.eventIndex, r.eventBestTime, profileName);
  }
}

RuntimeEventData* DataHolder::GetRaceData(int32_t index) {
  return FindRecord(runtimeRaceData, &RuntimeEventData::eventIndex, index, kNoRace);
}
bool DataHolder::GetRaceUnlocked(int32_t index) {
  const RuntimeEventData* r = GetRaceData(index);
  return r && r->eventUnlocked;
}
void DataHolder::SetRaceUnlocked(int32_t index, bool newValue) {
  if (RuntimeEventData* r = GetRaceData(index)) r->eventUnlocked = newValue;
}
int32_t DataHolder::GetBestRacePosition(int32_t index) {
  const RuntimeEventData* r = GetRaceData(index);
  return r ? r->eventBestPosition : 0;
}
void DataHolder::SetBestRacePosition(int32_t index, int32_t newValue) {
  if (RuntimeEventData* r = GetRaceData(index)) r->eventBestPosition = newValue;
}
float DataHolder::GetBestRaceFinish(int32_t index) {
  const RuntimeEventData* r = GetRaceData(index);
  return r ? r->eventBestTime : 0.0f;
}
void DataHolder::SetBestRaceFinish(int32_t index, float newValue) {
  if (RuntimeEventData* r = GetRaceData(index)) r->eventBestTime = newValue;
}

RuntimeEventData* DataHolder::GetParkingData(int32_t index) {
  return FindRecord(runtimeParkingData, &RuntimeEventData::eventIndex, index, kNoParking);
}
bool DataHolder::GetParkingUnlocked(int32_t index) {
  const RuntimeEventData* r = GetParkingData(index);
  return r && r->eventUnlocked;
}
void DataHolder::SetParkingUnlocked(int32_t index, bool newValue) {
  if (RuntimeEventData* r = GetParkingData(index)) r->eventUnlocked = newValue;
}
int32_t DataHolder::GetBestParkingPosition(int32_t index) {
  const RuntimeEventData* r = GetParkingData(index);
  return r ? r->eventBestPosition : 0;
}
void DataHolder::SetBestParkingPosition(int32_t index, int32_t newValue) {
  if (RuntimeEventData* r = GetParkingData(index)) r->eventBestPosition = newValue;
}
float DataHolder::GetBestParkingFinish(int32_t index) {
  const RuntimeEventData* r = GetParkingData(index);
  return r ? r->eventBestTime : 0.0f;
}
void DataHolder::SetBestParkingFinish(int32_t index, float newValue) {
  if (RuntimeEventData* r = GetParkingData(index)) r->eventBestTime = newValue;
}

}  // namespace GameAssets::Scripts::Progress
