#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/messages/MmoPeerRecords.h"

namespace Varkendel::MMO {

// The app servers registered at the central server, by peer type and extra (a map server's map
// id); map spawners, which all register with an empty extra, each under the address it serves at. A registration counts
// only when its hash is the deployment's signature of what it registers (AppServerRegisterHmac), its time is within the
// window of the central server's own time value, and the same signature has not been seen before.
class AppServerRegistry {
 public:
  using TimeNow = std::function<int32_t()>;  // the registration time value (AppServerRegisterTimeNow)

  // `secret` empty refuses every registration.
  AppServerRegistry(std::string secret, int32_t windowMilliseconds, TimeNow timeNow);

  using Error = ResponseAppServerRegisterMessage::Error;
  // Registers the peer of `connection`; the message's `peerInfo.connectionId` is replaced by it.
  Error Register(int64_t connection, const RequestAppServerRegisterMessage& request);
  // Forgets every registration of `connection` (it went away).
  void Remove(int64_t connection);
  // The first registered of that type and extra.
  std::optional<CentralServerPeerInfo> Find(CentralServerPeerType type, const std::string& extra) const;
  // Every one registered of that type and extra, the earliest connection first.
  std::vector<CentralServerPeerInfo> FindAll(CentralServerPeerType type, const std::string& extra) const;
  bool IsRegistered(int64_t connection) const;
  // What `connection` registered as (empty when nothing).
  std::vector<CentralServerPeerInfo> PeersOf(int64_t connection) const;
  size_t Count() const { return peers_.size(); }

 private:
  // Type, extra, and for map spawners where they serve ("address:port"; else empty): a spawner
  // registering again from a new connection replaces its old entry.
  using Key = std::tuple<uint8_t, std::string, std::string>;
  void ForgetOldSignatures(int32_t now);

  std::string secret_;
  int32_t windowMilliseconds_;
  TimeNow timeNow_;
  std::map<Key, CentralServerPeerInfo> peers_;
  std::map<std::string, int32_t> seenSignatures_;  // signature -> its time value
};

}  // namespace Varkendel::MMO
