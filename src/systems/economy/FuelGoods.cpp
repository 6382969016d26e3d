/*
 * Offers and delivers fuel by combining the profile's tank reading with the economy's price and
 * wallet.
 */
#include "systems/economy/FuelGoods.h"

#include <algorithm>

#include "definitions/driving/VehicleData.h"
#include "progress/save/DataHolder.h"
#include "systems/economy/EconomyManager.h"
#include "systems/economy/StationSale.h"

namespace GameAssets::Scripts::Economy {

namespace {

bool HasRuntimeRecord(const Progress::DataHolder& holder, int32_t index) {
  return std::any_of(holder.runtimeVehicleData.begin(), holder.runtimeVehicleData.end(),
                     [index](const Progress::RuntimeVehicleData& car) { return car.vehicleIndex == index; });
}

}  // namespace

StationOffer FuelGoods::Offer(const Data::VehicleData* car) const {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const EconomyManager* economy = EconomyManager::Instance();
  StationOffer offer;
  offer.leastAmount = 0.1f;
  // Without a car or a profile the offer keeps its default room and price; only the least amount
  // is set.
  if (!car || !holder) return offer;
  offer.room = StationSale::FuelRoom(car->defaultFuelTankCapacity, holder->GetVehicleFuel(car->entityIndex));
  offer.unitPrice = economy ? economy->FuelCost() : 0.0f;
  // A missing economy also makes the car count as unknown, alongside its unit price of 0.
  offer.carKnown = economy && HasRuntimeRecord(*holder, car->entityIndex);
  return offer;
}

StationDelivery FuelGoods::Deliver(const Data::VehicleData& car, float amount) {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  EconomyManager* economy = EconomyManager::Instance();
  StationDelivery delivery;
  // Returns the default delivery, with no fuel added.
  if (!holder || !economy) return delivery;
  // The tank is read on both sides of AddFuel, so the delivery shows the level actually reached
  // and not just the amount asked for.
  delivery.before = holder->GetVehicleFuel(car.entityIndex);
  economy->AddFuel(amount);
  delivery.after = holder->GetVehicleFuel(car.entityIndex);
  return delivery;
}

}  // namespace GameAssets::Scripts::Economy
