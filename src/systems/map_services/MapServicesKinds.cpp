/*
 * Makes the two map components available to content by class name, once per process.
 */
#include "systems/map_services/MapServicesKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "systems/map_services/BigMapScreen.h"
#include "systems/map_services/GameMapServices.h"

namespace GameAssets::Scripts::Map {

void RegisterMapServicesKinds() {
  static std::once_flag once;
  // Threads arriving together wait here until the first has finished, so both names are registered
  // on return.
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<BigMapScreen>("BigMapScreen");
    Engine::Content::RegisterComponent<GameMapServices>("GameMapServices");
  });
}

}  // namespace GameAssets::Scripts::Map
