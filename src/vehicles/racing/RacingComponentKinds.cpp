/*
 * Makes the component types of races, their waypoints and the computer-driven cars known to the
 * content system by name. The general vehicle kinds are registered first on every call, while a
 * once flag limits the racing kinds to a single registration.
 */
#include "vehicles/racing/RacingComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "vehicles/VehicleComponentKinds.h"
#include "vehicles/autopilot/AiCarController.h"
#include "vehicles/autopilot/CarObstacleSensor.h"
#include "vehicles/autopilot/Obstacle.h"
#include "vehicles/autopilot/RandomCarColor.h"
#include "vehicles/racing/RaceConfiguration.h"
#include "vehicles/racing/RaceCountDownTimer.h"
#include "vehicles/racing/RaceLineRenderer.h"
#include "vehicles/racing/RaceManager.h"
#include "vehicles/racing/RacePlaceCars.h"
#include "vehicles/racing/RaceStatistics.h"
#include "vehicles/racing/WayPoint.h"
#include "vehicles/racing/WayPointsManager.h"

namespace GameAssets::Scripts::Racing {

void RegisterRacingComponentKinds() {
  Vehicles::RegisterVehicleComponentKinds();
  static std::once_flag once;
  // Should a registration throw, the flag stays unset and the next call runs the whole list again
  // from the top.
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<WayPointsManager>("WayPointsManager");
    Content::RegisterComponent<WayPoint>("WayPoint");
    Content::RegisterComponent<WayPointMarker>("WayPointMarker");
    Content::RegisterComponent<RaceManager>("RaceManager");
    Content::RegisterComponent<RacePlaceCars>("RacePlaceCars");
    Content::RegisterComponent<RaceStatistics>("RaceStatistics");
    Content::RegisterComponent<RaceCountDownTimer>("RaceCountDownTimer");
    Content::RegisterComponent<RaceLineRenderer>("RaceLineRenderer");
    Content::RegisterComponent<RaceSettings>("RaceSettings");
    Content::RegisterComponent<PlayerSettings>("PlayerSettings");
    Content::RegisterComponent<ControlAssignment>("ControlAssignment");
    Content::RegisterComponent<AiCarDriver>("AiCarDriver");
    // The AutoPilot and Traffic types are registered here under their bare names, without the
    // namespace, so no other kind may use the same name.
    Content::RegisterComponent<AutoPilot::AiCarController>("AiCarController");
    Content::RegisterComponent<AutoPilot::Obstacle>("Obstacle");
    Content::RegisterComponent<AutoPilot::CarObstacleSensor>("CarObstacleSensor");
    Content::RegisterComponent<Traffic::RandomCarColor>("RandomCarColor");
  });
}

}  // namespace GameAssets::Scripts::Racing
