/*
 * Turns a car's stored condition into something a station can sell, and a sold amount back into
 * condition. The offer and the delivery each read the profile's current value, so no state is held
 * between them.
 */
#include "systems/economy/RepairGoods.h"

#include <algorithm>

#include "definitions/driving/VehicleData.h"
#include "progress/save/DataHolder.h"
#include "systems/economy/EconomyManager.h"

namespace GameAssets::Scripts::Economy {

StationOffer RepairGoods::Offer(const Data::VehicleData* car) const {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const EconomyManager* economy = EconomyManager::Instance();
  StationOffer offer;
  // Set before the early return, so an offer without car or profile has room 0 against a least
  // room of 1 and sells nothing.
  offer.leastRoom = 1;
  if (!car || !holder) return offer;
  offer.room = static_cast<float>(std::max(0, kFullCondition - holder->GetVehicleHealth(car->entityIndex)));
  // The price of the percent actually sold: the whole amount times the price per percent.
  offer.unitPrice = economy ? static_cast<float>(economy->Prices().RepairPricePerPercent(car->racingClubType)) : 0.0f;
  // Without an economy the unit price is 0; leaving the car unknown makes the sale refuse instead
  // of repairing for nothing.
  offer.carKnown = economy != nullptr;
  return offer;
}

StationDelivery RepairGoods::Deliver(const Data::VehicleData& car, float amount) {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  StationDelivery delivery;
  if (!holder) return delivery;
  const int32_t oldHealth = holder->GetVehicleHealth(car.entityIndex);
  // The cast drops any fraction and the cap holds the total: 95 plus 12 is stored as 100.
  const int32_t newHealth = std::min(oldHealth + static_cast<int32_t>(amount), kFullCondition);
  holder->SetVehicleHealth(car.entityIndex, newHealth);
  delivery.before = static_cast<float>(oldHealth);
  delivery.after = static_cast<float>(newHealth);
  return delivery;
}

}  // namespace GameAssets::Scripts::Economy
