// The player's side of a map server's connection: the login identity in the ready message and
// the warp to another map server.

#include <arpa/inet.h>

#include <cctype>
#include <exception>

#include "engine/net/NetReader.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/messages/MmoRelayMessages.h"
#include "mmo/servers/MapNetworkManager.h"

namespace Varkendel::MMO {

namespace {

bool IsIpLiteral(const std::string& address) {
  in_addr v4{};
  in6_addr v6{};
  return inet_pton(AF_INET, address.c_str(), &v4) == 1 || inet_pton(AF_INET6, address.c_str(), &v6) == 1;
}

// Labels of letters, digits and "-" (not at either end), 1 to 63 bytes, joined by single dots.
bool IsHostName(const std::string& address) {
  size_t labelLength = 0;
  char previous = '.';
  for (const char c : address) {
    if (c == '.') {
      if (labelLength == 0 || previous == '-') return false;
      labelLength = 0;
    } else {
      const bool alnum = std::isalnum(static_cast<unsigned char>(c)) != 0;
      if (!alnum && c != '-') return false;
      if (c == '-' && labelLength == 0) return false;
      if (++labelLength > 63) return false;
    }
    previous = c;
  }
  return labelLength > 0 && previous != '-';
}

}  // namespace

std::string MapNetworkManager::WarpTargetProblem(const std::string& address, int32_t port) {
  if (port < 1 || port > 65535) return "the port " + std::to_string(port) + " is no port";
  if (address.empty()) return "it names no address";
  if (address.size() > kMaxWarpAddressBytes) return "the address is longer than a host name may be";
  for (const char c : address)
    if (std::iscntrl(static_cast<unsigned char>(c)) != 0 || c == ' ')
      return "the address holds spaces or control characters";
  if (!IsIpLiteral(address) && !IsHostName(address)) return "the address is no host name or IP address";
  return {};
}

void MapNetworkManager::SerializeClientReadyExtra(Engine::NetWriter& writer) {
  MapLoginIdentity{MMOClientInstance::UserId, MMOClientInstance::AccessToken, MMOClientInstance::SelectCharacterId}
      .Serialize(writer);
}

void MapNetworkManager::HandleWarpAtClient(Engine::NetMessage& message) {
  MMOWarpMessage warp;
  try {
    warp.Deserialize(message.reader);
  } catch (const std::exception&) {
    log.Warning(std::string(kLogTag) + "A warp message that does not read was ignored");
    return;
  }
  // The address is logged only once it is known to be a plain host name or IP address.
  if (const std::string problem = WarpTargetProblem(warp.networkAddress, warp.networkPort); !problem.empty()) {
    log.Warning(std::string(kLogTag) + "A warp was ignored: " + problem);
    return;
  }
  if (tls.authorityFile.empty()) {
    log.Warning(std::string(kLogTag) + "A warp to " + warp.networkAddress + ":" + std::to_string(warp.networkPort) +
                " was ignored: there is no authority to check the map server's certificate");
    return;
  }
  // Stopping the client inside its own message pump would pull the transport from under it: the
  // reconnect waits for the end of this frame's messages.
  pendingWarps_.push_back({warp.networkAddress, static_cast<uint16_t>(warp.networkPort)});
}

void MapNetworkManager::WarpToMapServer(const PendingWarp& warp) {
  log.Info(std::string(kLogTag) + "Warping to the map server at " + warp.address + ":" + std::to_string(warp.port));
  const std::string scene = onlineScene;
  // Stopping the client must not load the offline scene: the game goes on on the next server.
  offlineScene.clear();
  StopClient();
  onlineScene = scene;
  tls.enabled = true;
  tls.hostName = warp.address;
  StartClient(warp.address, warp.port);
}

}  // namespace Varkendel::MMO
