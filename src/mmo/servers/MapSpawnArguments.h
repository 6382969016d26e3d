#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Varkendel::MMO {

struct RequestSpawnMapMessage;

// Where a spawned map server finds the central server, which address its clients use, its port,
// and whether it runs headless.
struct MapSpawnTarget {
  std::string centralAddress;
  int32_t centralPort = 6000;
  std::string machineAddress;
  int32_t mapPort = 8000;
  bool notSpawnInBatchMode = false;
};

// The map-server process's arguments as one line, as the spawner logs them: every item followed
// by one space, in the fixed order (the headless flags unless switched off, the map id, a
// request's instance items, the central address and port, the machine address, the map port and
// the start flag). `instance` is the request that asked for the spawn, or null.
std::string MapSpawnArgumentString(const MapSpawnTarget& target, const std::string& mapId,
                                   const RequestSpawnMapMessage* instance);
// The same items one argument each, as the process is started with them (no shell splits them).
std::vector<std::string> MapSpawnArgumentVector(const MapSpawnTarget& target, const std::string& mapId,
                                                const RequestSpawnMapMessage* instance);

// Why `path` is no map-server executable to start (it is missing, no regular file, not
// executable, or a shell or command runner), or nothing when it may be started.
std::optional<std::string> ExecutableRefusal(const std::string& path);

// The map server beside `ownExecutable`: "roadhaven-server" in its folder.
std::string MapServerBeside(const std::string& ownExecutable);
// This process's executable ("/proc/self/exe" resolved), empty when it cannot be read.
std::string OwnExecutablePath();

}  // namespace Varkendel::MMO
