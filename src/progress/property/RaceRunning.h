#pragma once

#include "progress/map/LocationsManager.h"

namespace GameAssets::Scripts::Property {

// Doors and entries ignore everything while a race runs.
inline bool RaceRunning() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  return locations && locations->currentRacingEvent;
}

}  // namespace GameAssets::Scripts::Property
