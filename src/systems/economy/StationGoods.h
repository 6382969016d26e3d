#pragma once

#include <cstdint>

namespace GameAssets::Scripts::Data {
class VehicleData;
}

namespace GameAssets::Scripts::Economy {

// What a station offers the current car now: the room it can take in whole units, the price of a
// unit, and the smallest room and amount it sells (a sale needs more than both); and whether the
// car is one the profile holds, so that what is paid is also delivered.
struct StationOffer {
  float room = 0;
  float unitPrice = 0;
  float leastRoom = 0;
  float leastAmount = 0;
  bool carKnown = false;
};

// The stored value a delivery changed (fuel units, condition percent), before and after.
struct StationDelivery {
  float before = 0;
  float after = 0;
};

// What a fuel or service station sells and how it is paid, delivered and stored. `FuelGoods` and
// `RepairGoods` answer it from the live economy and profile.
class StationGoods {
 public:
  virtual ~StationGoods() = default;
  // `car` may be none: nothing is offered then.
  virtual StationOffer Offer(const Data::VehicleData* car) const = 0;
  // False when the wallet cannot cover `cost` (the wallet shows why).
  virtual bool Pay(int32_t cost) = 0;
  virtual StationDelivery Deliver(const Data::VehicleData& car, float amount) = 0;
  virtual void Save() = 0;
};

}  // namespace GameAssets::Scripts::Economy
