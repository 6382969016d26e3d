#pragma once

#include "data/game/LocationData.h"

namespace GameAssets::Scripts::Data {

// A service station.
class ServiceStationData : public LocationData {
 public:
  bool isUnlockOnStart = false;

  template <class V>
  void Fields(V& v) {
    LocationData::Fields(v);
    v("isUnlockOnStart", isUnlockOnStart);
  }
};

}  // namespace GameAssets::Scripts::Data
