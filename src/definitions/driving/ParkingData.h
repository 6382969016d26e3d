/*
 * Extends a vehicle event with a base timer and the parking challenges tied to unlocking it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "definitions/driving/VehicleEventData.h"

namespace GameAssets::Scripts::Data {

// A parking challenge.
class ParkingData : public VehicleEventData {
 public:
  // Empty by default. The pointers are plain references to other records, which this class never
  // deletes.
  std::vector<ParkingData*> completeToUnlock;
  int32_t baseTimer = 0;

  template <class V>
  void Fields(V& v) {
    VehicleEventData::Fields(v);
    v("completeToUnlock", completeToUnlock);
    v("baseTimer", baseTimer);
  }
};

}  // namespace GameAssets::Scripts::Data
