#pragma once

// An app server's description with nothing behind it, for tests that register at the central
// server: a map server of `mapId` on 127.0.0.1:`appPort` by default.

#include <cstdint>
#include <string>

#include "mmo/servers/IAppServer.h"

namespace TestSupport {

struct FakeAppServer : Varkendel::MMO::IAppServer {
  int32_t centralPort = 0;
  int32_t appPort = 0;
  std::string mapId;  // the extra it registers with
  Varkendel::MMO::CentralServerPeerType type = Varkendel::MMO::CentralServerPeerType::MapServer;

  std::string CentralNetworkAddress() const override { return "127.0.0.1"; }
  int32_t CentralNetworkPort() const override { return centralPort; }
  std::string AppAddress() const override { return "127.0.0.1"; }
  int32_t AppPort() const override { return appPort; }
  std::string AppExtra() const override { return mapId; }
  Varkendel::MMO::CentralServerPeerType PeerType() const override { return type; }
};

}  // namespace TestSupport
