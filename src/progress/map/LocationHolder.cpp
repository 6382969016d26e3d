/*
 * Ties one world location to its icons on the two map views and to its progress record. Awake gets
 * an icon from each view that is not switched off, RefreshData picks the record by the location's
 * kind and passes it on through RefreshIconsState, and OnDestroy takes the icons down again.
 * Either icon reference may be empty, so the loops test each one before use.
 */
#include "progress/map/LocationHolder.h"

#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ServiceStationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehicleSalesData.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "progress/map/IMapServices.h"
#include "progress/map/MapController.h"
#include "progress/map/MapIcon.h"
#include "progress/map/MapManager.h"

namespace GameAssets::Scripts::Map {

// With no MapManager only cacheTransform is set; the icon references stay empty and the later
// methods skip them.
void LocationHolder::Awake() {
  cacheTransform = &GetTransform();
  MapManager* map = MapManager::Instance();
  if (!map) return;
  if (!noMiniMapIcon)
    if (MapController* view = map->miniMapController.Get()) miniMapIcon = view->CreateMapItem(*this);
  if (!noMainMapIcon)
    if (MapController* view = map->mainMapController.Get()) mainMapIcon = view->CreateMapItem(*this);
}

void LocationHolder::OnDestroy() {
  for (Engine::Ref<MapIcon>* ref : {&miniMapIcon, &mainMapIcon}) {
    MapIcon* icon = ref->Get();
    // The raw pointer is read before this, since clearing the reference would lose the icon that
    // still has to be removed.
    ref->Reset();
    if (!icon) continue;
    // The view is told to remove the icon while the icon still exists; only then is its object
    // destroyed, unless that has already happened.
    if (icon->mapController) icon->mapController->RemoveMapItem(icon);
    if (!icon->GetGameObject().IsDestroyed()) GetWorld().Destroy(&icon->GetGameObject());
  }
}

void LocationHolder::ShowMapIcons(bool show) {
  for (const Engine::Ref<MapIcon>* ref : {&miniMapIcon, &mainMapIcon})
    if (MapIcon* icon = ref->Get()) icon->GetGameObject().SetActive(show);
}

void LocationHolder::SetWorldCoordinates(const Engine::Vector3& position) { GetTransform().SetPosition(position); }

Engine::Vector3 LocationHolder::GetWorldCoordinates() const { return GetTransform().Position(); }

void LocationHolder::RefreshData() {
  // Without the map's services (a process without the player's map) there is nothing to bind.
  IMapServices* services = IMapServices::Instance();
  if (!services) return;
  const Data::VehicleData* car = services->CurrentVehicleData();
  // Leaving here keeps the record, clubIndex and icon state from the previous refresh.
  if (!car) {
    Engine::Log::Error("No current vehicle data loaded can't define race data");
    return;
  }
  if (Data::LocationData* data = locationData) {
    const int32_t index = data->entityIndex;
    if (dynamic_cast<Data::PropertyData*>(data)) {
      runtimeData = services->RuntimeRecord(MapRecordKind::Property, index);
    } else if (dynamic_cast<Data::RaceData*>(data)) {
      // Events are looked up by the club's index, not the authored one: if ClubRaceIndex turns 3
      // into 23, both clubIndex and the record lookup use 23. A change to a car of another club
      // therefore needs a new refresh.
      clubIndex = services->ClubRaceIndex(car->racingClubType, index);
      runtimeData = services->RuntimeRecord(MapRecordKind::Race, clubIndex);
    } else if (dynamic_cast<Data::ParkingData*>(data)) {
      clubIndex = services->ClubParkingIndex(car->racingClubType, index);
      runtimeData = services->RuntimeRecord(MapRecordKind::Parking, clubIndex);
    } else if (dynamic_cast<Data::FuelStationData*>(data)) {
      runtimeData = services->RuntimeRecord(MapRecordKind::FuelStation, index);
    } else if (dynamic_cast<Data::ServiceStationData*>(data)) {
      runtimeData = services->RuntimeRecord(MapRecordKind::ServiceStation, index);
    } else if (dynamic_cast<Data::HospitalData*>(data)) {
      runtimeData = services->RuntimeRecord(MapRecordKind::Hospital, index);
    } else if (dynamic_cast<Data::VehicleSalesData*>(data)) {
      runtimeData = services->RuntimeRecord(MapRecordKind::VehicleSales, index);
    }
  }
  // Also reached without a location; runtimeData is then left as it was.
  RefreshIconsState();
}

void LocationHolder::RefreshIconsState() {
  for (const Engine::Ref<MapIcon>* ref : {&miniMapIcon, &mainMapIcon}) {
    MapIcon* icon = ref->Get();
    if (!icon) continue;
    // The icon's class picks the branch, not the location's kind. A location of another kind, or
    // none, makes the inner cast null, and that null is passed on.
    if (auto* event = dynamic_cast<VehicleEventMapIcon*>(icon)) {
      event->SetMapItemData(dynamic_cast<Data::VehicleEventData*>(locationData), runtimeData);
    } else if (auto* property = dynamic_cast<PropertyMapIcon*>(icon)) {
      property->SetMapItemData(dynamic_cast<Data::PropertyData*>(locationData), runtimeData);
    } else if (auto* station = dynamic_cast<LockableMapIcon*>(icon)) {
      // A missing record counts as locked.
      station->SetMapItemData(runtimeData && runtimeData->eventUnlocked);
    }
  }
}

}  // namespace GameAssets::Scripts::Map
