/*
 * Ties component names to their C++ types in the content registry, so that a template naming one
 * can be built. The racing components are registered first through their own function, then those
 * of the events, once per process. A new event component needs its header included here and a line
 * in the list.
 */
#include "systems/events/EventComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "systems/events/CheckPoints.h"
#include "systems/events/EventRows.h"
#include "systems/events/ParkingEvent.h"
#include "systems/events/ParkingTarget.h"
#include "systems/events/RaceEvent.h"
#include "systems/events/RaceInformationHud.h"
#include "systems/events/RaceInformationLapTimes.h"
#include "systems/events/RaceStandings.h"
#include "systems/events/RaceStandingsItem.h"
#include "systems/events/RaceTotalTime.h"
#include "systems/events/VehicleEventScreen.h"
#include "systems/racing/RaceManager.h"
#include "systems/racing/RacingComponentKinds.h"

namespace GameAssets::Scripts::Racing {

void RegisterEventComponentKinds() {
  // Stands outside the once-guard, so it runs on every call and has to bear repeats itself.
  RegisterRacingComponentKinds();
  static std::once_flag once;
  // Concurrent callers wait here until the first has finished, so none returns with the list half
  // registered. If the list throws, the flag stays unset and the next call tries again.
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<RaceEvent>("RaceEvent");
    Content::RegisterComponent<CheckPoints>("CheckPoints");
    Content::RegisterComponent<ParkingEvent>("ParkingEvent");
    Content::RegisterComponent<ParkingTarget>("ParkingTarget");
    Content::RegisterComponent<ParkingTrigger>("ParkingTrigger");
    // This type lives in the Interface namespace, but its registered name carries no namespace.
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
