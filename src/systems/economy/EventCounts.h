#pragma once

#include <cstdint>

namespace GameAssets::Scripts::Economy {

// The race and parking locations of the location registry, counted when the economy is made.
struct EventCounts {
  int32_t totalRacesNumber = 0;
  int32_t totalParkingNumber = 0;
};

}  // namespace GameAssets::Scripts::Economy
