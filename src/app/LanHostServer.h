#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace GameAssets::Scripts::Data {

// What a dedicated LAN host is started with: the server's settings file and flags.
struct LanHostSettings {
  std::string contentDir;
  std::string dataDir;  // the world, storage and character saves
  int port = 7770;
  int maxConnections = 4;
  std::string map = "OpenWorld";       // the map id the world is played on
  std::string worldName = "lan-host";  // the save name of the world's files and the name discovery answers with
  bool discovery = true;
  int discoveryPort = 7771;
  // Game-master commands for every player, not only for the host's own character (which a
  // dedicated host has none of).
  bool gmCommandsForEveryone = false;
};

// The `Host` start without a client of its own: the content, the managers and the player manager
// (the spawn points and templates) without any screen, the map's scene, the host announced by LAN
// discovery when asked, and a frame loop on real time until `stopRequested` holds. Then the
// world, the storages and every player's character are saved and the host stops. The log says
// who joined and who left. Returns the process's exit code: 0 after a clean stop, 1 when the
// host could not start.
class LanHostServer {
 public:
  static int Run(const LanHostSettings& settings, const std::function<bool()>& stopRequested);
};

}  // namespace GameAssets::Scripts::Data
