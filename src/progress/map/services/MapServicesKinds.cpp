/*
 * Registers two component types with the content system under fixed names; the once flag lets
 * repeated or concurrent calls through without registering them again.
 */
#include "progress/map/services/MapServicesKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "progress/map/services/BigMapScreen.h"
#include "progress/map/services/GameMapServices.h"

namespace GameAssets::Scripts::Map {

void RegisterMapServicesKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<BigMapScreen>("BigMapScreen");
    Engine::Content::RegisterComponent<GameMapServices>("GameMapServices");
  });
}

}  // namespace GameAssets::Scripts::Map
