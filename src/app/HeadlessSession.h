#pragma once

#include <functional>
#include <string>

#include "definitions/driving/WorldPosition.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {
class NetworkManager;
}

namespace GameAssets::Scripts::Data {

// What the headless game tells of a session as it happens: the ready message queued, the world
// spawn from its first band to its end, the players allowed in, a world that starts without its
// unreadable save, the player's character and car spawned with their poses, and the controls, camera and sound
// then up. The lines go to
// `print` while the manager lives.
class HeadlessSession {
 public:
  static void ReportProgress(Avatar::LanGame::Networking::NetworkManager& manager,
                             const std::function<void(const std::string&)>& print);
  // "(x, y, z) rotated (x, y, z) degrees", to one decimal.
  static std::string Describe(const WorldPosition& pose);
};

}  // namespace GameAssets::Scripts::Data
