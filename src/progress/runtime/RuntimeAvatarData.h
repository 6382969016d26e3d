#pragma once

#include <cstdint>

namespace GameAssets::Scripts::Progress {

// The profile's state of one avatar. A free avatar counts as owned whatever `avatarOwned` says.
struct RuntimeAvatarData {
  int32_t avatarIndex = 0;
  bool avatarOwned = false;

  bool operator==(const RuntimeAvatarData&) const = default;
};

}  // namespace GameAssets::Scripts::Progress
