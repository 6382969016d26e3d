#pragma once

#include "systems/economy/ProfileStationGoods.h"

namespace GameAssets::Scripts::Economy {

// The fuel station's goods: whole units of the room left in the car's tank at the economy's fuel
// price (a room of 1 or less sells nothing, nor does an amount of 0.1 or less), for a car the
// profile holds, added through the fuel wallet.
class FuelGoods : public ProfileStationGoods {
 public:
  FuelGoods() : ProfileStationGoods("refuel") {}

  StationOffer Offer(const Data::VehicleData* car) const override;
  StationDelivery Deliver(const Data::VehicleData& car, float amount) override;
};

}  // namespace GameAssets::Scripts::Economy
