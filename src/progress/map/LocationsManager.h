#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "definitions/driving/LocationData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/VehicleEventData.h"
#include "definitions/driving/WorldPosition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"
#include "progress/events_api/ParkingEventBase.h"
#include "progress/events_api/RaceEventBase.h"
#include "progress/map/LocationHolder.h"
namespace GameAssets::Scripts::Property {
class PropertyController;
}

namespace GameAssets::Scripts::Loaders {
class ResourcesHolder;
}

namespace GameAssets::Scripts::Managers {

// The open world's locations: the authored list, one map holder per location (built when the
// first profile loads), look-ups by index and nearest-location queries, and the activity the
// player is in (current event, race, parking event, home).
class LocationsManager : public Engine::Behaviour {
 public:
  static LocationsManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<LocationsManager>() : nullptr;
  }

  int32_t vehicleEventStartCounter = 5;
  Data::LocationData* startProperty = nullptr;
  std::vector<Data::LocationData*> locationsData;
  Data::PropertyCustomizationData* defaultCustomization = nullptr;
  std::vector<Data::PropertyCustomizationData*> propertyCustomizationsData;

  Engine::Ref<Map::LocationHolder> closestLocationHolder;
  Data::VehicleEventData* currentEventData = nullptr;
  Engine::Ref<Racing::RaceEventBase> currentRacingEvent;
  Engine::Ref<Loaders::ResourcesHolder> raceHandle;
  Engine::Ref<Racing::ParkingEventBase> currentParkingEvent;
  Engine::Ref<Property::PropertyController> currentPropertyController;
  std::vector<Engine::Ref<Map::LocationHolder>> runtimeLocationsData;
  float _dist = 0;
  float _minDist = 0;

  // Builds the map holders; once (later calls do nothing). Needs the reference holder and the
  // map to exist.
  void Initialize();
  bool IsInitialized() const { return initialized_; }
  void ResetCurrentEvent();
  void UpdateMapData();

  // Copies of the location's spawn poses, so callers may change them freely.
  std::optional<Data::WorldPosition> GetVehicleSpawnPositionById(int32_t index) const;
  std::optional<Data::WorldPosition> GetCharacterSpawnPositionById(int32_t index) const;
  Data::PropertyCustomizationData* GetPropertyCustomizationByIndex(int32_t index) const;
  Map::LocationHolder* GetRuntimeLocationData(int32_t index) const;

  Map::LocationHolder* GetClosestRace(const Engine::Vector3& point);
  Map::LocationHolder* GetClosestHouse(const Engine::Vector3& point);
  Map::LocationHolder* GetClosestHospital(const Engine::Vector3& point);
  Map::LocationHolder* GetClosestService(const Engine::Vector3& point);
  Map::LocationHolder* GetClosestFuelStation(const Engine::Vector3& point);

  template <class V>
  void Fields(V& v) {
    v("vehicleEventStartCounter", vehicleEventStartCounter);
    v("startProperty", startProperty);
    v("locationsData", locationsData);
    v("defaultCustomization", defaultCustomization);
    v("propertyCustomizationsData", propertyCustomizationsData);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class Filter>
  Map::LocationHolder* Closest(const Engine::Vector3& point, Filter filter);
  const Data::LocationData* FindLocation(int32_t index) const;
  bool initialized_ = false;
};

}  // namespace GameAssets::Scripts::Managers
