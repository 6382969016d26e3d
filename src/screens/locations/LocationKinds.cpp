/*
 * Registers both trigger components with the content system under their class names; call_once
 * lets a single call do it and makes concurrent callers wait until it is done.
 */
#include "screens/locations/LocationKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "screens/locations/CustomizationScreenTrigger.h"
#include "screens/locations/LocationTrigger.h"

namespace GameAssets::Scripts::Locations {

void RegisterLocationComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<LocationTrigger>("LocationTrigger");
    Engine::Content::RegisterComponent<CustomizationScreenTrigger>("CustomizationScreenTrigger");
  });
}

}  // namespace GameAssets::Scripts::Locations
