#pragma once

#include <cstdint>
#include <string>

#include "mmo/messages/MmoPeerRecords.h"

namespace Varkendel::MMO {

// What an app server (a map server, the chat server, a map spawner) tells the central server
// about itself when it registers: where the central server is, where the app server is reached,
// its role-specific extra (a map server's map or instance id) and its kind.
class IAppServer {
 public:
  virtual ~IAppServer() = default;
  virtual std::string CentralNetworkAddress() const = 0;
  virtual int32_t CentralNetworkPort() const = 0;
  virtual std::string AppAddress() const = 0;
  virtual int32_t AppPort() const = 0;
  virtual std::string AppExtra() const = 0;
  virtual CentralServerPeerType PeerType() const = 0;
};

}  // namespace Varkendel::MMO
