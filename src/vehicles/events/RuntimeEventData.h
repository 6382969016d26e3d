#pragma once

#include <cstdint>

namespace GameAssets::Scripts::Progress {

// The profile's state of one location (kept by the profile's progress holder).
struct RuntimeEventData {
  int32_t eventBestPosition = 0;  // 0: never finished
  bool eventUnlocked = false;     // for a home: owned
};

}  // namespace GameAssets::Scripts::Progress
