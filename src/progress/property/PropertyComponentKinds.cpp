/*
 * Registers the component kinds of homes, interiors and doors with the content, each under a
 * string equal to its class name.
 */
#include "progress/property/PropertyComponentKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "progress/property/DoorController.h"
#include "progress/property/DoorTrigger.h"
#include "progress/property/PropertyController.h"
#include "progress/property/VisitableEntity.h"
#include "progress/property/VisitableEntityController.h"
#include "progress/property/VisitableEntityTrigger.h"

namespace GameAssets::Scripts::Property {

void RegisterPropertyComponentKinds() {
  static std::once_flag once;
  // The flag is shared by all callers, so the registrations run once even when several threads
  // call at the same time, and a second caller returns only after they are done.
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<PropertyController>("PropertyController");
    Content::RegisterComponent<VisitableEntity>("VisitableEntity");
    Content::RegisterComponent<VisitableEntityTrigger>("VisitableEntityTrigger");
    Content::RegisterComponent<VisitableEntityController>("VisitableEntityController");
    Content::RegisterComponent<DoorController>("DoorController");
    Content::RegisterComponent<DoorTrigger>("DoorTrigger");
  });
}

}  // namespace GameAssets::Scripts::Property
