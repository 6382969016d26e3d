/*
 * Ties class-name strings to the map's component types in one run-once call, with the engine's
 * interface types registered ahead of them.
 */
#include "progress/map/MapComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/ui/UiComponentTypes.h"
#include "progress/map/EventDetailedInfo.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapController.h"
#include "progress/map/MapIcon.h"
#include "progress/map/MapManager.h"
#include "progress/map/ScreenMarker.h"

namespace GameAssets::Scripts::Map {

void RegisterMapComponentKinds() {
  static std::once_flag once;
  // call_once makes a second caller on another thread wait until the first has finished, so no
  // caller returns with the list half registered.
  std::call_once(once, [] {
    using Engine::Content;
    Engine::RegisterUiComponentTypes();  // the map's templates are interface objects
    Content::RegisterComponent<Managers::LocationsManager>("LocationsManager");
    Content::RegisterComponent<LocationHolder>("LocationHolder");
    Content::RegisterComponent<MapManager>("MapManager");
    Content::RegisterComponent<MapController>("MapController");
    Content::RegisterComponent<EventDetailedInfo>("EventDetailedInfo");
    Content::RegisterComponent<ScreenMarker>("ScreenMarker");
    Content::RegisterComponent<MapIcon>("MapIcon");
    // This kind and the next three share the base LockableMapIcon, which has no entry of its own.
    // Registration goes by concrete type, so a new icon class needs its own line here before a
    // template can carry it.
    Content::RegisterComponent<FuelStationMapIcon>("FuelStationMapIcon");
    Content::RegisterComponent<ServiceStationMapIcon>("ServiceStationMapIcon");
    Content::RegisterComponent<HospitalMapIcon>("HospitalMapIcon");
    Content::RegisterComponent<VehicleSalesMapIcon>("VehicleSalesMapIcon");
    Content::RegisterComponent<PropertyMapIcon>("PropertyMapIcon");
    Content::RegisterComponent<VehicleEventMapIcon>("VehicleEventMapIcon");
    Content::RegisterComponent<MarkerMapIcon>("MarkerMapIcon");
    Content::RegisterComponent<AiDriverMapIcon>("AiDriverMapIcon");
  });
}

}  // namespace GameAssets::Scripts::Map
