#pragma once

#include <array>
#include <string_view>

#include "definitions/driving/WorldPosition.h"

namespace GameAssets::Scripts::Data {

// The 32 seat poses of a car: for each seat i (0 is the driver) where the character sits, gets
// out, the door handle, the door, and the hand and foot targets while seated. They are authored
// as flat fields "passenger0", "exit0", ... "rightFootPos3".
struct VehicleSeatPoses {
  static constexpr int kSeats = 4;
  std::array<WorldPosition, kSeats> passenger{};
  std::array<WorldPosition, kSeats> exit{};
  std::array<WorldPosition, kSeats> handle{};
  std::array<WorldPosition, kSeats> door{};
  std::array<WorldPosition, kSeats> leftHandPos{};
  std::array<WorldPosition, kSeats> rightHandPos{};
  std::array<WorldPosition, kSeats> leftFootPos{};
  std::array<WorldPosition, kSeats> rightFootPos{};

  template <class V>
  void Fields(V& v) {
    static constexpr std::array<std::array<std::string_view, 8>, kSeats> names{{
        {"passenger0", "exit0", "handle0", "door0", "leftHandPos0", "rightHandPos0", "leftFootPos0", "rightFootPos0"},
        {"passenger1", "exit1", "handle1", "door1", "leftHandPos1", "rightHandPos1", "leftFootPos1", "rightFootPos1"},
        {"passenger2", "exit2", "handle2", "door2", "leftHandPos2", "rightHandPos2", "leftFootPos2", "rightFootPos2"},
        {"passenger3", "exit3", "handle3", "door3", "leftHandPos3", "rightHandPos3", "leftFootPos3", "rightFootPos3"},
    }};
    for (int i = 0; i < kSeats; ++i) {
      const auto& n = names[static_cast<size_t>(i)];
      const auto s = static_cast<size_t>(i);
      v(n[0], passenger[s]);
      v(n[1], exit[s]);
      v(n[2], handle[s]);
      v(n[3], door[s]);
      v(n[4], leftHandPos[s]);
      v(n[5], rightHandPos[s]);
      v(n[6], leftFootPos[s]);
      v(n[7], rightFootPos[s]);
    }
  }
};

}  // namespace GameAssets::Scripts::Data
