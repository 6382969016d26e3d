/*
 * Makes the racing, autopilot and car-colour components known to the content system under fixed
 * names, after the vehicle components have been registered. The registration block runs once per
 * process, however often it is requested.
 */
#include "systems/racing/RacingComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/autopilot/CarObstacleSensor.h"
#include "systems/autopilot/Obstacle.h"
#include "systems/autopilot/RandomCarColor.h"
#include "systems/racing/RaceConfiguration.h"
#include "systems/racing/RaceCountDownTimer.h"
#include "systems/racing/RaceLineRenderer.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/RacePlaceCars.h"
#include "systems/racing/RaceRoad.h"
#include "systems/racing/RaceStatistics.h"
#include "systems/racing/WayPoint.h"
#include "systems/racing/WayPointsManager.h"
#include "systems/racing/WorldRoad.h"
#include "systems/vehicles/VehicleComponentKinds.h"

namespace GameAssets::Scripts::Racing {

void RegisterRacingComponentKinds() {
  // This call sits outside the once-guard, so it runs on every request and relies on the vehicle
  // registration tolerating repeats.
  Vehicles::RegisterVehicleComponentKinds();
  static std::once_flag once;
  // Callers arriving together wait here until the first has finished, so none returns with a
  // half-filled list. If the block throws, the flag stays unset and the next call tries again.
  std::call_once(once, [] {
    using Engine::Content;
    // The string is independent of the C++ type: renaming a class does not rename its entry, and
    // changing the string breaks templates that use the old one. Names carry no namespace, so a
    // new entry must not reuse one listed here.
    Content::RegisterComponent<WayPointsManager>("WayPointsManager");
    Content::RegisterComponent<WayPoint>("WayPoint");
    Content::RegisterComponent<WayPointMarker>("WayPointMarker");
    Content::RegisterComponent<RaceManager>("RaceManager");
    Content::RegisterComponent<RacePlaceCars>("RacePlaceCars");
    Content::RegisterComponent<RaceStatistics>("RaceStatistics");
    Content::RegisterComponent<RaceCountDownTimer>("RaceCountDownTimer");
    Content::RegisterComponent<RaceLineRenderer>("RaceLineRenderer");
    Content::RegisterComponent<RaceRoad>("RaceRoad");
    Content::RegisterComponent<WorldRoad>("WorldRoad");
    Content::RegisterComponent<RaceSettings>("RaceSettings");
    Content::RegisterComponent<PlayerSettings>("PlayerSettings");
    Content::RegisterComponent<ControlAssignment>("ControlAssignment");
    Content::RegisterComponent<AiCarDriver>("AiCarDriver");
    Content::RegisterComponent<AutoPilot::AiCarController>("AiCarController");
    Content::RegisterComponent<AutoPilot::Obstacle>("Obstacle");
    Content::RegisterComponent<AutoPilot::CarObstacleSensor>("CarObstacleSensor");
    Content::RegisterComponent<Traffic::RandomCarColor>("RandomCarColor");
  });
}

}  // namespace GameAssets::Scripts::Racing
