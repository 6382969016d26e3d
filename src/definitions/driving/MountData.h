#pragma once

#include "definitions/driving/VehicleSeatPoses.h"
#include "engine/assets/DataAsset.h"

namespace GameAssets::Scripts::Data {

// Seat poses of a mount; nothing reads it.
class MountData : public Engine::DataAsset {
 public:
  VehicleSeatPoses seats;

  template <class V>
  void Fields(V& v) {
    seats.Fields(v);
  }
};

}  // namespace GameAssets::Scripts::Data
