#pragma once

#include <cstdint>

#include "systems/economy/ProfileStationGoods.h"

namespace GameAssets::Scripts::Economy {

// The service station's goods: whole percent of the car's damage (100 less its condition) at
// the club's price per percent; a damage of 1 % or less sells nothing. The condition is raised
// by the amount, to 100 at most.
class RepairGoods : public ProfileStationGoods {
 public:
  static constexpr int32_t kFullCondition = 100;

  RepairGoods() : ProfileStationGoods("repair") {}

  StationOffer Offer(const Data::VehicleData* car) const override;
  StationDelivery Deliver(const Data::VehicleData& car, float amount) override;
};

}  // namespace GameAssets::Scripts::Economy
