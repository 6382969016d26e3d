/*
 * Gives delivery challenges a type of their own while reusing the vehicle event's fields
 * unchanged.
 */
#pragma once

#include "definitions/driving/VehicleEventData.h"

namespace GameAssets::Scripts::Data {

// A delivery challenge.
class DeliveryChallengeData : public VehicleEventData {
 public:
  template <class V>
  void Fields(V& v) {
    VehicleEventData::Fields(v);
  }
};

}  // namespace GameAssets::Scripts::Data
