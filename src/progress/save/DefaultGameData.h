#pragma once

namespace GameAssets::Scripts::Progress {

// The default of every profile-name key; the empty name marks a profile slot that holds no profile.
class DefaultGameData {
 public:
  static constexpr const char* ProfileName = "";
};

}  // namespace GameAssets::Scripts::Progress
