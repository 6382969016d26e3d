#pragma once

#include "base/records/BaseGameData.h"
#include "definitions/driving/WorldPosition.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Data {

// A place in the open world.
class LocationData : public BaseGameData {
 public:
  Engine::Vector3 eventTriggerLocation;
  WorldPosition eventVehicleSpawn;
  WorldPosition eventCharacterSpawn;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("eventTriggerLocation", eventTriggerLocation);
    v("eventVehicleSpawn", eventVehicleSpawn);
    v("eventCharacterSpawn", eventCharacterSpawn);
  }
};

// The fields of the service places (fuel stations, hospitals, service stations, dealerships). Each
// kind keeps a class of its own: content names it and the locations manager tells them apart by type.
class ServiceLocationData : public LocationData {
 public:
  bool isUnlockOnStart = false;

  template <class V>
  void Fields(V& v) {
    LocationData::Fields(v);
    v("isUnlockOnStart", isUnlockOnStart);
  }
};

}  // namespace GameAssets::Scripts::Data
