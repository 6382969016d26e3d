#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class World;
}
namespace Varkendel::MMO {
class IMapProcessLauncher;
class MapSpawnNetworkManager;
}  // namespace Varkendel::MMO

namespace Roadhaven {

// What `roadhaven-server --role map-spawner` runs with (the settings file's options).
struct MapSpawnRoleSettings {
  std::string centralAddress = "127.0.0.1";
  uint16_t centralPort = 6000;
  std::string authorityFile;                 // PEM: the authorities the central server's certificate is checked against
  std::string registerSecret;                // the deployment's registration secret (keep it in the settings file)
  std::string machineAddress = "127.0.0.1";  // the address clients reach this machine's map servers at
  uint16_t port = 6010;                      // the spawner's own port (0: a free one)
  std::string exePath;                       // empty: the roadhaven-server beside this executable
  int32_t startPort = 8000;                  // the first map server's port
  std::vector<std::string> maps;             // the map ids to serve
  bool notSpawnInBatchMode = false;
  std::vector<std::string> mapServerArguments;  // after "--role map": the map servers' settings file
};

// The map spawner's pieces: a world with the spawner in it, serving and registering at the
// central server. The caller steps it.
class MapSpawnRole {
 public:
  // Null, with a log line naming what is wrong, when the settings cannot serve. `launcher`
  // replaces the POSIX one when given.
  static std::unique_ptr<MapSpawnRole> Start(const MapSpawnRoleSettings& settings,
                                             std::unique_ptr<Varkendel::MMO::IMapProcessLauncher> launcher = {});
  ~MapSpawnRole();
  MapSpawnRole(const MapSpawnRole&) = delete;
  MapSpawnRole& operator=(const MapSpawnRole&) = delete;

  Engine::World& World() { return *world_; }
  Varkendel::MMO::MapSpawnNetworkManager& Spawner() { return *spawner_; }
  void Step(float seconds);
  // Stops serving: every map server is ended and none is started again.
  void Stop();
  // Whether no map server it started is left unreaped.
  bool ChildrenGone() const;

 private:
  MapSpawnRole();

  std::unique_ptr<Engine::World> world_;
  Varkendel::MMO::MapSpawnNetworkManager* spawner_ = nullptr;
};

// Runs the map spawner until `stopRequested`, then ends its map servers; the process's exit code
// (1 when it cannot start).
int RunMapSpawner(const MapSpawnRoleSettings& settings, const std::function<bool()>& stopRequested);

}  // namespace Roadhaven
