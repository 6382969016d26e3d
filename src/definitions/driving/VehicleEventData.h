#pragma once

#include "definitions/driving/EventData.h"

namespace GameAssets::Scripts::Data {

// The common type of the driving events.
class VehicleEventData : public EventData {
 public:
  template <class V>
  void Fields(V& v) {
    EventData::Fields(v);
  }
};

}  // namespace GameAssets::Scripts::Data
