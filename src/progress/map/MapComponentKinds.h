#pragma once

#include <mutex>

#include "engine/assets/Content.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/LocationsManager.h"

namespace GameAssets::Scripts::Map {

// Registers the map's scene components by class name, so templates and scenes can carry them.
// Call before content loads; repeat calls do nothing.
inline void RegisterMapComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Engine::Content;
    Content::RegisterComponent<Managers::LocationsManager>("LocationsManager");
    Content::RegisterComponent<LocationHolder>("LocationHolder");
  });
}

}  // namespace GameAssets::Scripts::Map
