#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "definitions/driving/LocationData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "progress/events_api/EventController.h"

namespace Engine {
class Collider;
}

namespace GameAssets::Scripts::Map {
class LocationHolder;
}

namespace GameAssets::Scripts::Locations {

// The trigger volume of a location the player reaches by car. When the player's car (tag
// "PlayerVehicle") drives in while the character drives it and no race or parking event runs,
// it opens the location's screen, records the location as the car's active location and takes
// the car's control: a parking event through its `eventController`, a race start, a fuel or
// service station, a hospital while the character is hurt. Stations, hospitals and dealers are
// discovered too (a toast the first time), the map refreshed and the progress saved. Everything
// else is ignored. A location record that the locations registry does not hold is logged once.
//
// A car whose colliders sit on child objects is known by the tag of the body they belong to, and
// counts as one entry until all of them have left. Each collider counts once, however often its
// entry is reported; one switched off, destroyed or moved to another body while inside reports no
// exit, so it no longer counts at the body's next entry.
class LocationTrigger : public Engine::Behaviour {
 public:
  static constexpr const char* kPlayerVehicleTag = "PlayerVehicle";

  // Kept with the trigger for authoring; the behaviour does not use them.
  float spawnFromTrigger = 7.7f;
  Engine::Ref<Engine::Transform> startVehicleSpawnPoint;
  Engine::Ref<Engine::Transform> startCharacterSpawnPoint;
  // The parking event this trigger starts (its `eventData` is the event record).
  Engine::Ref<Racing::EventController> eventController;
  // The record of every other kind of location.
  Data::LocationData* eventData = nullptr;

  template <class V>
  void Fields(V& v) {
    v("spawnFromTrigger", spawnFromTrigger);
    v("startVehicleSpawnPoint", startVehicleSpawnPoint);
    v("startCharacterSpawnPoint", startCharacterSpawnPoint);
    v("eventController", eventController);
    v("eventData", eventData);
  }

  // What an entry of `other` does (the physics calls it through OnTriggerEnter).
  void Enter(Engine::Collider& other);

 protected:
  void Awake() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  void EventTail(const Data::LocationData& location);
  void Stop(const Data::LocationData& location);
  void Discover(const Data::LocationData& location, const Map::LocationHolder& holder);

  // Colliders inside, by the instance id of the body they belong to.
  std::map<int32_t, std::vector<Engine::Ref<Engine::Collider>>> inside_;
  bool missingHolderLogged_ = false;
};

}  // namespace GameAssets::Scripts::Locations
