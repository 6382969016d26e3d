/*
 * Adds an event trigger point and spawn positions for a vehicle and a character to the base game
 * record.
 */
#pragma once

#include "data/base/BaseGameData.h"
#include "data/game/WorldPosition.h"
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
    // The base fields go first; without this call the visitor would never see them, because this
    // Fields hides the base one.
    BaseGameData::Fields(v);
    v("eventTriggerLocation", eventTriggerLocation);
    v("eventVehicleSpawn", eventVehicleSpawn);
    v("eventCharacterSpawn", eventCharacterSpawn);
  }
};

}  // namespace GameAssets::Scripts::Data
