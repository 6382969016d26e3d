#pragma once

#include <string>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// The headless game's single-player session: the network manager (from its template) starts an
// offline host on the player's map with the player's character as the selected one, and the
// session is stepped until the world has been spawned and the players' queue drained; every step
// is logged as it happens. The world's content and game instance must be loaded.
class HeadlessSession {
 public:
  // Runs at most `maxFrames` frames; returns one closing line.
  static std::string RunSinglePlayer(Engine::World& world, const std::string& characterName, int maxFrames);
};

}  // namespace GameAssets::Scripts::Data
