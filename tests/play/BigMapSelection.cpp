#include "play/BigMapSelection.h"

#include "definitions/driving/LocationData.h"
#include "progress/map/EventDetailedInfo.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/MapController.h"
#include "progress/map/MapIcon.h"
#include "progress/map/MapManager.h"
#include "support/EventTestWorld.h"

namespace Testing {

using namespace GameAssets::Scripts;

bool ShowOnTheBigMap(TestSupport::EventTestWorld& w, const Data::LocationData& record,
                     const std::function<bool(Map::EventDetailedInfo&)>& blockUp) {
  Map::MapManager* map = Map::MapManager::Instance();
  Map::LocationHolder* holder = w.locations->GetRuntimeLocationData(record.entityIndex);
  if (!map || !holder || !map->mainMapController || !map->eventDetailedInfo) return false;
  // The holders bind the progress of the current car's club, as after the car is set.
  w.locations->UpdateMapData();
  if (!holder->runtimeData) return false;
  map->OpenBigMap();
  w.Seconds(Map::MapManager::FocusTimer + 0.2f);  // the map's own focus on the player runs out
  map->selectedHolder = holder;
  map->mainMapController->forceFollowSelected = true;
  const bool selected = w.Until([&] {
    return map->selectedIcon && map->selectedIcon->locationHolder.Get() == holder &&
           blockUp(*map->eventDetailedInfo.Get());
  });
  map->mainMapController->forceFollowSelected = false;
  w.Frames(2);
  return selected;
}

}  // namespace Testing
