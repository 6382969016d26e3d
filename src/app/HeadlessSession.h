#pragma once

#include <functional>
#include <string>

namespace GameAssets::Scripts::Avatar::LanGame::Networking {
class NetworkManager;
}

namespace GameAssets::Scripts::Data {

// What the headless game tells of a session as it happens: the ready message queued, the world
// spawn from its first band to its end, the players allowed in, and a world that starts without
// its unreadable save. The lines go to `print` while the manager lives.
class HeadlessSession {
 public:
  static void ReportProgress(Avatar::LanGame::Networking::NetworkManager& manager,
                             const std::function<void(const std::string&)>& print);
};

}  // namespace GameAssets::Scripts::Data
