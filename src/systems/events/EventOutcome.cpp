/*
 * Works out what a finished event is worth and applies it through the ledger, without touching the
 * economy or profile directly. The prize and best results depend on having a place; the level-end
 * report and the save happen regardless. The returned result repeats what was applied, for
 * display.
 */
#include "systems/events/EventOutcome.h"

#include "definitions/driving/VehicleEventData.h"
#include "systems/economy/EconomyPrices.h"
#include "systems/events/IEventLedger.h"

namespace GameAssets::Scripts::Racing {

namespace {

// Fourth and later share the runner-up prize. A place of 0 would land there too, so the caller
// must rule it out first.
Data::EventPositionType PrizePlace(int32_t place) {
  switch (place) {
    case 1: return Data::EventPositionType::Position1St;
    case 2: return Data::EventPositionType::Position2Nd;
    case 3: return Data::EventPositionType::Position3Rd;
    default: return Data::EventPositionType::RunnerUp;
  }
}

}  // namespace

EventResult EventOutcome::Settle(const Data::VehicleEventData& record, EventKind kind, Data::RacingClubType club,
                                 const EventStanding& standing, IEventLedger& ledger) {
  const Economy::EconomyPrices& prices = ledger.Prices();
  const bool race = kind == EventKind::Race;
  EventResult result;
  result.kind = kind;
  result.club = club;
  result.place = standing.place;
  result.time = standing.time;
  result.eventIcon = record.entityIcon.key;
  result.level =
      race ? prices.ClubRaceLevel(club, record.eventLevel) : prices.ClubParkingLevel(club, record.eventLevel);
  const bool placed = standing.place >= 1;
  result.success = placed && standing.place < 4;

  if (placed) {
    result.prize = race ? prices.RaceEventPrize(PrizePlace(standing.place), record.eventUnlockPrice, club)
                        : prices.ParkingEventPrize(PrizePlace(standing.place), record.eventUnlockPrice, club);
    ledger.AddCash(result.prize);
    // Best results are kept per club and event, so the record's own index is not enough as a key.
    const int32_t index =
        race ? prices.ClubRaceIndex(club, record.entityIndex) : prices.ClubParkingIndex(club, record.entityIndex);
    const int32_t bestPlace = ledger.BestPlace(kind, index);
    // A stored 0 means no place yet and would otherwise beat everything. With 3 stored, a 2
    // replaces it, while another 3 does not count as beaten.
    result.bestPlaceBeaten = standing.place < bestPlace || bestPlace == 0;
    if (result.bestPlaceBeaten) ledger.SetBestPlace(kind, index, standing.place);
    const float bestTime = ledger.BestTime(kind, index);
    // Judged apart from the place: a slower win can improve the best place and leave the best time
    // alone.
    result.bestTimeBeaten = standing.time < bestTime || bestTime == 0;
    if (result.bestTimeBeaten) ledger.SetBestTime(kind, index, standing.time);
  }
  ledger.ReportLevelEnd(result.level, result.success, standing.place, kind);
  ledger.Save();
  return result;
}

}  // namespace GameAssets::Scripts::Racing
