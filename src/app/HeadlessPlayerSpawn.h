#pragma once

#include <functional>
#include <string>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// The headless game's player spawn: the player manager (from its template) takes the loaded
// profile's car, avatar and character, an offline host starts on the character's map, and the
// session is stepped until the server has spawned the player's character and then the car at the
// poses of the location where the car is parked. Each spawn is printed with its pose as it
// happens; everything made is taken down again. The content and the profile must be loaded.
class HeadlessPlayerSpawn {
 public:
  // Runs at most `maxFrames` frames; returns one closing line.
  static std::string Run(Engine::World& world, int maxFrames, const std::function<void(const std::string&)>& print);
};

}  // namespace GameAssets::Scripts::Data
