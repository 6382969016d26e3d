#pragma once

#include <string>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// What the headless game tells of the player's controls once the open world is up: the input
// manager with the named actions of its input map, the gameplay camera with its mode and
// whether it can run, and the audio manager with what its listener follows.
class HeadlessControls {
 public:
  // One line; a part that is missing is named as missing.
  static std::string Describe(Engine::World& world);
};

}  // namespace GameAssets::Scripts::Data
