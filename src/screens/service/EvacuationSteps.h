#pragma once

#include <functional>

#include "screens/framework/LoadingScreenState.h"

namespace GameAssets::Scripts::Map {
class LocationHolder;
}

namespace GameAssets::Scripts::Interface {

// What both evacuation screens share once their place is found and paid: the car's active
// location, the loading screen's art, what the screen does to the character (`beforeTeleport`),
// the teleport to the place's spawn poses, the emergency sound, the big map closed and the save.
struct EvacuationSteps {
  static void Finish(const Map::LocationHolder& place, LoadingScreenState art,
                     const std::function<void()>& beforeTeleport);
  static void PlayFailed();
  static void PlayClick();
  static void Fade();
};

}  // namespace GameAssets::Scripts::Interface
