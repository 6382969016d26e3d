#pragma once

// The settings of a map server role (`roadhaven-server --role map`) for tests in one process:
// the shipped content, a free port on 127.0.0.1, and the TLS files, port and secret of the real
// central server (RealCentralWorld).

#include <string>

#include "app/MapServerRole.h"
#include "engine/core/BuildPaths.h"
#include "support/RealCentralWorld.h"

namespace TestSupport {

inline Roadhaven::MapServerRoleSettings MapRoleSettings(const RealCentralWorld& central, const std::string& map,
                                                        const std::string& dataDir) {
  Roadhaven::MapServerRoleSettings settings;
  settings.mapId = map;
  settings.port = 0;
  settings.bindAddress = "127.0.0.1";
  settings.contentDir = Engine::BuildContentDir();
  settings.dataDir = dataDir;
  central.PointRoleHere(settings);
  return settings;
}

}  // namespace TestSupport
