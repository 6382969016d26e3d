#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "progress/map/services/BigMapScreen.h"
#include "progress/map/services/GameMapServices.h"

namespace GameAssets::Scripts::Map {

// Registers the big map's screen and the map's game services by class name, so templates can
// carry them. Call before content loads; repeat calls do nothing.
inline void RegisterMapServicesKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<BigMapScreen>("BigMapScreen");
    Engine::Content::RegisterComponent<GameMapServices>("GameMapServices");
  });
}

}  // namespace GameAssets::Scripts::Map
