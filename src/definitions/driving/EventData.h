/*
 * Adds a level, an unlock price and an energy price to a location in the open world.
 */
#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"
#include "definitions/driving/LocationData.h"

namespace GameAssets::Scripts::Data {

// An unlockable event location.
class EventData : public LocationData {
 public:
  int32_t eventLevel = 0;
  CurrencyType eventUnlockCurrency = CurrencyType::None;
  EventPriceTier eventUnlockPrice = EventPriceTier::Free;
  // Unlike the unlock price, this has no free setting: the enum starts at EnergyT1, which is its
  // zero value.
  EnergyPriceTier energyPrice = EnergyPriceTier::EnergyT1;

  template <class V>
  void Fields(V& v) {
    LocationData::Fields(v);
    v("eventLevel", eventLevel);
    v("eventUnlockCurrency", eventUnlockCurrency);
    v("eventUnlockPrice", eventUnlockPrice);
    v("energyPrice", energyPrice);
  }
};

}  // namespace GameAssets::Scripts::Data
