/*
 * Decides whether the player may enter an event, by taking its price from the wallet first and
 * recording the result only after the deduction succeeds. Unlocking writes to the profile, while a
 * start is remembered in the world's start credit, so that a restart of the same event is not
 * charged twice.
 */
#include "systems/events/EventAdmission.h"

#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/EventStartCredit.h"

namespace GameAssets::Scripts::Racing {

std::optional<EventKind> EventAdmission::KindOf(const Data::VehicleEventData* record) {
  // A dynamic_cast of a null pointer gives null, so no record falls through both tests to none.
  if (dynamic_cast<const Data::RaceData*>(record)) return EventKind::Race;
  if (dynamic_cast<const Data::ParkingData*>(record)) return EventKind::Parking;
  return std::nullopt;
}

bool EventAdmission::Unlock(const Data::VehicleEventData& record, EventKind kind, Data::RacingClubType club) {
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  if (!economy) return false;
  const bool race = kind == EventKind::Race;
  const Economy::EconomyPrices& prices = economy->Prices();
  const int32_t price = race ? prices.RaceUnlockPrice(record.eventUnlockPrice, club)
                             : prices.ParkingUnlockPrice(record.eventUnlockPrice, club);
  switch (record.eventUnlockCurrency) {
    case Data::CurrencyType::Coin:
      // Leaving here on a failed deduction keeps the unlock flag, map and save below untouched.
      if (!economy->DeductCrypto(price, record.analyticsEvent)) return false;
      break;
    case Data::CurrencyType::Cash:
      if (!economy->DeductCash(price, record.analyticsEvent)) return false;
      break;
    default: break;
  }
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  // The unlock flag is stored under an index made from club and event together, so the same event
  // is unlocked separately for another club.
  if (holder && race) holder->SetRaceUnlocked(economy->ClubRaceIndex(club, record.entityIndex), true);
  if (holder && !race) holder->SetParkingUnlocked(economy->ClubParkingIndex(club, record.entityIndex), true);
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance()) locations->UpdateMapData();
  if (holder) holder->SaveData();
  return true;
}

bool EventAdmission::PayStart(const Data::VehicleEventData& record, EventKind kind) {
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  if (!economy) return false;
  EventStartCredit& credit = EventStartCredit::Of(economy->GetWorld());
  // Asked before any price is worked out, and taking the credit uses it up: the first start after
  // a restart is free, the one after that pays again.
  if (credit.TakeCredit(record)) return true;
  const int32_t price = kind == EventKind::Race ? economy->Prices().RaceEnergyPrice(record.energyPrice)
                                                : economy->Prices().ParkingEnergyPrice(record.energyPrice);
  if (!economy->DeductEnergy(price)) return false;
  // Recorded only once the energy is gone. The credit compares record addresses, so a restart must
  // pass this same record object.
  credit.Paid(record);
  return true;
}

}  // namespace GameAssets::Scripts::Racing
