/*
 * Makes the building components known to the content system under fixed names, so that content can
 * refer to each one by its string; this happens once per process, whichever caller comes first.
 */
#include "entities/building/BuildingEntityKinds.h"

#include <mutex>

#include "definitions/items/BaseItem.h"
#include "engine/assets/Content.h"
#include "entities/building/BuildingArea.h"
#include "entities/building/BuildingMaterial.h"
#include "entities/building/CampFireEntity.h"
#include "entities/building/DoorEntity.h"
#include "entities/building/GameBuildingEntity.h"
#include "entities/building/PlacementDetector.h"
#include "entities/building/StorageEntity.h"
#include "entities/building/WorkbenchEntity.h"

namespace Varkendel {

void RegisterBuildingEntityKinds() {
  static std::once_flag once;
  // Threads that call at the same time wait here until the first has finished, so on return the
  // names are registered for each of them.
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<GameBuildingEntity>("GameBuildingEntity");
    Content::RegisterComponent<StorageEntity>("StorageEntity");
    Content::RegisterComponent<DoorEntity>("DoorEntity");
    Content::RegisterComponent<CampFireEntity>("CampFireEntity");
    Content::RegisterComponent<WorkbenchEntity>("WorkbenchEntity");
    Content::RegisterComponent<BuildingArea>("BuildingArea");
    Content::RegisterComponent<BuildingMaterial>("BuildingMaterial");
    Content::RegisterComponent<PlacementDetector>("PlacementDetector");
  });
}

}  // namespace Varkendel
