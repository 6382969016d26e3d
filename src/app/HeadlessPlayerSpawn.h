#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace GameAssets::Scripts::Data {

// The headless game's player spawn, in a world of its own on the same content and data folder:
// the managers and the player manager (from their templates) load the profile with its car,
// avatar and character, an offline host starts on the character's map, and the session is
// stepped until the server has spawned the player's character and then the car at the poses of
// the location where the car is parked. Each spawn is printed with its pose as it happens.
class HeadlessPlayerSpawn {
 public:
  // Runs at most `maxFrames` frames; returns one closing line.
  static std::string Run(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder,
                         const std::string& profile, int maxFrames,
                         const std::function<void(const std::string&)>& print);
};

}  // namespace GameAssets::Scripts::Data
