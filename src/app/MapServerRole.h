#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/LanHostServer.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel::MMO {
class MapNetworkManager;
}

namespace Roadhaven {

// What `roadhaven-server --role map` runs with (the settings file's options and the spawner's
// arguments).
struct MapServerRoleSettings {
  std::string mapId;  // the map served
  uint16_t port = 7780;
  std::string bindAddress = "0.0.0.0";
  int32_t maxConnections = 100;
  std::string contentDir;
  std::string dataDir = "roadhaven-map-data";  // the engine's own state; no character files
  // Players reach the map server over TLS only: its certificate chain and key (PEM).
  std::string certificateFile;
  std::string privateKeyFile;
  // The authorities the central server's certificate is checked against (PEM).
  std::string centralAuthorityFile;
  std::string centralAddress = "127.0.0.1";
  int32_t centralPort = 6000;
  std::string registerSecret;
  std::string machineAddress = "127.0.0.1";  // where players reach this server; told to the central server
  // An instance of the map (empty: the map itself) and where its players arrive.
  std::string instanceId;
  Engine::Vector3 instancePosition;
  bool instanceOverrideRotation = false;
  Engine::Vector3 instanceRotation;
  // An instance ends itself once it has had no player for this long after its last one left.
  float instanceIdleSeconds = 60.0f;
  // ... and when its first player has not arrived this long after it started.
  float instanceFirstPlayerSeconds = 120.0f;
};

// Why these settings cannot serve (empty when they can): a missing map, TLS file or secret.
std::string MapServerSettingsProblem(const MapServerRoleSettings& settings);
// The dedicated host the map server's world is built as.
GameAssets::Scripts::Data::LanHostSettings MapHostSettings(const MapServerRoleSettings& settings);
// Makes the world's MapNetworkManager with the settings: TLS for its players, the register's
// way to the central server, the instance.
GameAssets::Scripts::Data::LanHostServer::ManagerFactory MapManagerFactory(const MapServerRoleSettings& settings);

// Checks each player who joins `manager` with the central server (the map or instance it
// registered as), spawns the confirmed character, refuses the rest, and saves characters back.
void WireAdmission(Varkendel::MMO::MapNetworkManager& manager, const std::string& registeredMap);
// Serves the map until `stopRequested` (or, for an instance, until it ended itself), registered at the central server;
// the process's exit code (1 when it cannot start, with a log line that says why).
int RunMapServer(const MapServerRoleSettings& settings, const std::function<bool()>& stopRequested);

}  // namespace Roadhaven
