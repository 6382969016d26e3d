#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class World;
}
namespace GameAssets::Scripts::Avatar::LanGame::Networking {
class NetworkManager;
}

namespace GameAssets::Scripts::Data {

// What a dedicated LAN host is started with: the server's settings file and flags.
struct LanHostSettings {
  std::string contentDir;
  std::string dataDir;  // the world, storage and character saves
  int port = 7770;
  std::string bindAddress = "0.0.0.0";  // every interface; tests bind 127.0.0.1
  int maxConnections = 4;
  std::string map = "OpenWorld";       // the map id the world is played on
  std::string worldName = "lan-host";  // the save name of the world's files and the name discovery answers with
  bool discovery = true;
  int discoveryPort = 7771;
  // Game-master commands for every player, not only for the host's own character (which a
  // dedicated host has none of).
  bool gmCommandsForEveryone = false;
};

class NullGraphicsDevice;
class SinglePlayerGameSession;

// The `Host` start without a client of its own: the content, the managers and the player manager
// (the spawn points and templates) without any screen, the map's scene, the host announced by LAN
// discovery when asked, and frames until it is stopped. Then the world, the storages and every
// player's character are saved and the host stops. The log says who joined and who left.
class LanHostServer {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // Makes the host's network manager; unset, the LAN manager from its template.
  using ManagerFactory = std::function<Avatar::LanGame::Networking::NetworkManager*(Engine::World&)>;

  explicit LanHostServer(LanHostSettings settings, ManagerFactory createManager = {});
  ~LanHostServer();
  LanHostServer(const LanHostServer&) = delete;
  LanHostServer& operator=(const LanHostServer&) = delete;

  // Loads, spawns the scene and starts the host; false (and the reason logged) when it could not.
  bool Start();
  // One frame of `seconds` of the world's clock.
  void Step(float seconds = kFrameSeconds);
  // Saves the world, the storages and the players' characters, then stops the host.
  void Stop();

  Engine::World& World() { return *world_; }
  Avatar::LanGame::Networking::NetworkManager* Manager() const { return manager_; }

  // Runs a host on real time until `stopRequested` holds. Returns the process's exit code: 0
  // after a clean stop, 1 when the host could not start.
  static int Run(const LanHostSettings& settings, const std::function<bool()>& stopRequested);
  // Starts, steps on real time until `stopRequested` holds and stops; the exit code as Run's.
  int Serve(const std::function<bool()>& stopRequested);

 private:
  LanHostSettings settings_;
  ManagerFactory createManager_;
  std::unique_ptr<Engine::World> world_;
  std::unique_ptr<NullGraphicsDevice> device_;
  std::unique_ptr<SinglePlayerGameSession> session_;
  Avatar::LanGame::Networking::NetworkManager* manager_ = nullptr;
  bool allowed_ = false;
  bool started_ = false;
};

}  // namespace GameAssets::Scripts::Data
