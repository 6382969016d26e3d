/*
 * Builds one map holder for each usable authored location and answers look-ups and
 * nearest-location queries over them. Awake registers the single instance, Initialize fills
 * runtimeLocationsData from locationsData, and UpdateMapData then has the holders bind their
 * progress records. The spawn look-ups read the authored list and work before Initialize, while
 * the holder look-up and the nearest queries find nothing until it has run. The nearest queries
 * share one search, Closest, which keeps its working values in members.
 */
#include "progress/map/LocationsManager.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "base/loaders/ResourcesHolder.h"
#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/ServiceStationData.h"
#include "definitions/driving/VehicleSalesData.h"
#include "engine/core/FirstInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "progress/map/MapManager.h"
#include "progress/options/OptionsValues.h"

namespace GameAssets::Scripts::Managers {

namespace {

const Engine::Logger& LocationsLog() {
  static const Engine::Logger log{"LocationsManager"};
  return log;
}

// An instance of a map-holder template under the map's locations parent, or null (logged)
// when the template is missing or carries no holder.
Map::LocationHolder* MakeHolder(Engine::GameObject* prefab, const Engine::Vector3& position, Engine::Transform* parent,
                                const std::string& name) {
  // A missing template costs only this one holder: the caller gets null and can go on with the
  // rest.
  if (!prefab) {
    LocationsLog().Error("No map-holder template for " + name);
    return nullptr;
  }
  Engine::GameObject* go = Engine::Instantiate(*prefab, position, Engine::Quaternion::identity, nullptr);
  if (parent) go->GetTransform().SetParent(parent, true);
  go->SetName(name);
  auto* holder = go->GetComponent<Map::LocationHolder>();
  if (!holder) {
    LocationsLog().Error("Map-holder template '" + prefab->Name() + "' has no LocationHolder");
    // The instance is removed at once, so a template without a holder leaves no stray object under
    // the parent; holder is still null and is returned as such.
    Engine::DestroyImmediate(go);
  }
  return holder;
}

}  // namespace

void LocationsManager::Awake() {
  Engine::World& world = GetWorld();
  // A later instance stops here, so it neither registers itself nor adds a ResourcesHolder.
  if (!Engine::KeepFirstInstance(*this)) return;
  world.RegisterSingle(this);
  // Only a root object is marked to survive scene loads; a parented one is left to the lifetime of
  // its parent.
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  raceHandle = GetGameObject().AddComponent<Loaders::ResourcesHolder>();
}

void LocationsManager::OnDestroy() { GetWorld().UnregisterSingle(this); }

void LocationsManager::Initialize() {
  if (initialized_) return;
  ReferenceManager* refs = ReferenceManager::Instance();
  Map::MapManager* map = Map::MapManager::Instance();
  // Both checks come before initialized_ is set, so after a throw the call can be repeated once
  // the missing object exists.
  if (!refs) throw std::logic_error("LocationsManager.Initialize: the ReferenceManager has not started");
  if (!map) throw std::logic_error("LocationsManager.Initialize: there is no MapManager");
  initialized_ = true;
  runtimeLocationsData.clear();
  Engine::Transform* parent = map->locationsHolder.Get();

  // The holder is stored before RemoveMarker runs, so that call already finds the new one; the
  // assistant marker below follows the same order. Either holder may be null when its template is
  // missing.
  map->markerHolder = MakeHolder(refs->markerMapPrefab, Engine::Vector3(), parent, "MarkerHolder");
  map->RemoveMarker();
  map->assistantMarkerHolder =
      MakeHolder(refs->assistantMarkerMapPrefab, Engine::Vector3(), parent, "AssistantMarkerHolder");
  map->RemoveAssistantMarker();

  for (Data::LocationData* location : locationsData) {
    // Null entries in the authored list are skipped, as are kinds that match no branch below.
    if (!location) continue;
    const char* prefix = nullptr;
    Engine::GameObject* prefab = nullptr;
    if (dynamic_cast<Data::VehicleEventData*>(location)) {
      // Only races and parking events have progress records; another kind of vehicle event
      // would show and price a record that does not exist.
      if (!dynamic_cast<Data::RaceData*>(location) && !dynamic_cast<Data::ParkingData*>(location)) continue;
      prefix = "VehicleEventHolder_ID_";
      prefab = refs->vehicleEventMapPrefab;
    } else if (dynamic_cast<Data::VehicleSalesData*>(location)) {
      prefix = "VehicleSalesHolder_ID_";
      prefab = refs->vehicleSalesMapPrefab;
    } else if (dynamic_cast<Data::FuelStationData*>(location)) {
      prefix = "FuelStationHolder_ID_";
      prefab = refs->fuelStationMapPrefab;
    } else if (dynamic_cast<Data::ServiceStationData*>(location)) {
      prefix = "ServiceStationHolder_ID_";
      prefab = refs->serviceStationMapPrefab;
    } else if (dynamic_cast<Data::HospitalData*>(location)) {
      prefix = "HospitalHolder_ID_";
      prefab = refs->hospitalMapPrefab;
    } else if (dynamic_cast<Data::PropertyData*>(location)) {
      prefix = "PropertyHolder_ID_";
      prefab = refs->propertyMapPrefab;
    } else {
      continue;
    }
    // The name joins the kind's prefix and the authored index: a race with entityIndex 12 becomes
    // "VehicleEventHolder_ID_12". The holder is placed at the location's trigger point.
    Map::LocationHolder* holder =
        MakeHolder(prefab, location->eventTriggerLocation, parent, prefix + std::to_string(location->entityIndex));
    // A location whose holder could not be made gets no entry, so GetRuntimeLocationData and the
    // nearest queries will not find it.
    if (!holder) continue;
    // Only the location is set here. Until RefreshData binds a record, BestPosition gives 0 and
    // IsUnlocked gives false.
    holder->locationData = location;
    runtimeLocationsData.emplace_back(holder);
  }

  Interface::OptionsValues* options = Interface::OptionsValues::Instance();
  if (options && !options->navigationAssistant) map->RemoveAssistantMarker();
}

// Ends a running parking event and a running race, each only if its reference is still live. The
// event's own Reset runs first, through the raw pointer, and the reference is cleared after it.
// currentEventData and currentPropertyController are not touched.
void LocationsManager::ResetCurrentEvent() {
  if (Racing::ParkingEventBase* parking = currentParkingEvent.Get()) {
    parking->Reset();
    currentParkingEvent.Reset();
  }
  if (Racing::RaceEventBase* race = currentRacingEvent.Get()) {
    race->Reset();
    currentRacingEvent.Reset();
  }
  // Assets are owned by the content store for the life of the world: nothing else to unload.
}

// Rebinds the records of all live holders. Race and parking records depend on the current car's
// club, so this has to run again after the car changes; without a current car each holder logs an
// error and keeps its old record.
void LocationsManager::UpdateMapData() {
  for (auto& ref : runtimeLocationsData)
    if (Map::LocationHolder* holder = ref.Get()) holder->RefreshData();
}

// Linear search of the authored list in which the first match wins: if two locations of different
// kinds shared index 7, the earlier one would be returned.
const Data::LocationData* LocationsManager::FindLocation(int32_t index) const {
  for (const Data::LocationData* location : locationsData)
    if (location && location->entityIndex == index) return location;
  return nullptr;
}

std::optional<Data::WorldPosition> LocationsManager::GetVehicleSpawnPositionById(int32_t index) const {
  const Data::LocationData* location = FindLocation(index);
  // An unknown index gives an empty optional, which callers must check before reading the pose.
  if (!location) return std::nullopt;
  return Data::WorldPosition{location->eventVehicleSpawn.position, location->eventVehicleSpawn.rotation};
}

std::optional<Data::WorldPosition> LocationsManager::GetCharacterSpawnPositionById(int32_t index) const {
  const Data::LocationData* location = FindLocation(index);
  if (!location) return std::nullopt;
  return Data::WorldPosition{location->eventCharacterSpawn.position, location->eventCharacterSpawn.rotation};
}

Data::PropertyCustomizationData* LocationsManager::GetPropertyCustomizationByIndex(int32_t index) const {
  for (Data::PropertyCustomizationData* c : propertyCustomizationsData)
    if (c && c->entityIndex == index) return c;
  // defaultCustomization is not substituted on a miss; the caller gets null and chooses the
  // fallback.
  LocationsLog().Info("Couldn't find PropertyCustomizationData");
  return nullptr;
}

// Matches the authored entityIndex, not the holder's clubIndex: a race authored as 3 and bound to
// club record 23 is found by 3.
Map::LocationHolder* LocationsManager::GetRuntimeLocationData(int32_t index) const {
  for (const auto& ref : runtimeLocationsData) {
    Map::LocationHolder* holder = ref.Get();
    if (holder && holder->locationData && holder->locationData->entityIndex == index) return holder;
  }
  LocationsLog().Info("Couldn't find RuntimeEventData");
  return nullptr;
}

// Returns the nearest holder that passes the filter, or null when none does. Each query overwrites
// closestLocationHolder, _dist and _minDist, so that member holds the result of the latest query
// of whatever kind; keep the returned pointer if an earlier answer is still needed.
template <class Filter>
Map::LocationHolder* LocationsManager::Closest(const Engine::Vector3& point, Filter filter) {
  closestLocationHolder.Reset();
  // Starting at infinity lets the first passing holder at a finite distance win. With passing
  // holders at 40, 25 and 25, _minDist goes to 40, then 25, and the second holder is returned.
  _minDist = std::numeric_limits<float>::infinity();
  for (const auto& ref : runtimeLocationsData) {
    Map::LocationHolder* holder = ref.Get();
    if (!holder || !holder->locationData || !filter(*holder)) continue;
    // Measured to the authored trigger point, not to the holder's transform, so moving a holder
    // does not change the result.
    _dist = Engine::Vector3::Distance(point, holder->locationData->eventTriggerLocation);
    if (_minDist > _dist) {  // strictly nearer: the earlier holder keeps a tie
      closestLocationHolder = holder;
      _minDist = _dist;
    }
  }
  return closestLocationHolder.Get();
}

Map::LocationHolder* LocationsManager::GetClosestRace(const Engine::Vector3& point) {
  return Closest(point, [](const Map::LocationHolder& h) {
    // A best position of 0 also covers a race with no record bound, so before the first
    // UpdateMapData every race qualifies.
    return dynamic_cast<const Data::RaceData*>(h.locationData) && h.BestPosition() == 0;
  });
}

Map::LocationHolder* LocationsManager::GetClosestHouse(const Engine::Vector3& point) {
  return Closest(point, [](const Map::LocationHolder& h) {
    // A property without a record counts as locked, so no house is found until the records are
    // bound.
    return dynamic_cast<const Data::PropertyData*>(h.locationData) && h.IsUnlocked();
  });
}

// No progress condition here, nor in the two queries below: locked places count too. The lambda
// returns the cast pointer, which Closest tests as a boolean.
Map::LocationHolder* LocationsManager::GetClosestHospital(const Engine::Vector3& point) {
  return Closest(point,
                 [](const Map::LocationHolder& h) { return dynamic_cast<const Data::HospitalData*>(h.locationData); });
}

Map::LocationHolder* LocationsManager::GetClosestService(const Engine::Vector3& point) {
  return Closest(point, [](const Map::LocationHolder& h) {
    return dynamic_cast<const Data::ServiceStationData*>(h.locationData);
  });
}

Map::LocationHolder* LocationsManager::GetClosestFuelStation(const Engine::Vector3& point) {
  return Closest(
      point, [](const Map::LocationHolder& h) { return dynamic_cast<const Data::FuelStationData*>(h.locationData); });
}

}  // namespace GameAssets::Scripts::Managers
