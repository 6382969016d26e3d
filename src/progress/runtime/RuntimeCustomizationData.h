#pragma once

#include <cstdint>

namespace GameAssets::Scripts::Progress {

// The profile's state of one paint, vinyl or wheel part; a part bought once serves every car.
// Engines and turbos have no such record.
struct RuntimeCustomizationData {
  int32_t customizationIndex = 0;
  bool customizationOwned = false;

  bool operator==(const RuntimeCustomizationData&) const = default;
};

}  // namespace GameAssets::Scripts::Progress
