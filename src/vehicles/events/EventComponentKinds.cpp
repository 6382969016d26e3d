/*
 * Makes the component types of races, parking events and their screens known to the content
 * system, each under a string name. The racing kinds are registered first, and a once flag keeps
 * the event kinds from being registered twice.
 */
#include "vehicles/events/EventComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "vehicles/events/CheckPoints.h"
#include "vehicles/events/EventRows.h"
#include "vehicles/events/ParkingEvent.h"
#include "vehicles/events/ParkingTarget.h"
#include "vehicles/events/RaceEvent.h"
#include "vehicles/events/RaceInformationHud.h"
#include "vehicles/events/RaceInformationLapTimes.h"
#include "vehicles/events/RaceStandings.h"
#include "vehicles/events/RaceStandingsItem.h"
#include "vehicles/events/RaceTotalTime.h"
#include "vehicles/events/VehicleEventScreen.h"
#include "vehicles/racing/RaceManager.h"
#include "vehicles/racing/RacingComponentKinds.h"

namespace GameAssets::Scripts::Racing {

void RegisterEventComponentKinds() {
  // Stands outside the once flag because the racing registration guards itself with a flag of its
  // own.
  RegisterRacingComponentKinds();
  static std::once_flag once;
  // A thread that calls during the first run waits here until the registrations are done, so each
  // caller returns with all the names in place.
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<RaceEvent>("RaceEvent");
    Content::RegisterComponent<CheckPoints>("CheckPoints");
    Content::RegisterComponent<ParkingEvent>("ParkingEvent");
    Content::RegisterComponent<ParkingTarget>("ParkingTarget");
    Content::RegisterComponent<ParkingTrigger>("ParkingTrigger");
    // The name leaves out the namespace, so it must be unique among all registered kinds, not just
    // within Interface.
    Content::RegisterComponent<Interface::VehicleEventScreen>("VehicleEventScreen");
    Content::RegisterComponent<RaceInformationHud>("RaceInformationHud");
    Content::RegisterComponent<RaceStandings>("RaceStandings");
    Content::RegisterComponent<RaceStandingsItem>("RaceStandingsItem");
    Content::RegisterComponent<RaceTotalTime>("RaceTotalTime");
    Content::RegisterComponent<RaceInformationLapTimes>("RaceInformationLapTimes");
    Content::RegisterComponent<InfoLapTime>("InfoLapTime");
    Content::RegisterComponent<InfoFinalStandings>("InfoFinalStandings");
    Content::RegisterComponent<InfoRacerInformation>("InfoRacerInformation");
  });
}

}  // namespace GameAssets::Scripts::Racing
