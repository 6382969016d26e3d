#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class World;
}

namespace Varkendel::MMO {
class ChatNetworkManager;
}

namespace Roadhaven {

// What `roadhaven-server --role chat` runs with (the settings file's options).
struct ChatRoleSettings {
  uint16_t port = 6001;
  std::string bindAddress = "0.0.0.0";
  int32_t maxConnections = 100;      // map servers
  std::string certificateFile;       // PEM: the chat server's certificate, then its issuers
  std::string privateKeyFile;        // PEM
  std::string centralAuthorityFile;  // PEM: the authorities the central server's certificate is checked with
  std::string centralAddress = "127.0.0.1";
  uint16_t centralPort = 6000;
  std::string registerSecret;
  std::string machineAddress = "127.0.0.1";  // where map servers reach this chat server
};

// The chat server in `world` (the world's scope is entered here), listening and registering at the
// central server; null when it cannot start, with a log line that names what is missing.
Varkendel::MMO::ChatNetworkManager* StartChatRole(Engine::World& world, const ChatRoleSettings& settings);

// Runs the chat server until `stopRequested`; the process's exit code (1 when it cannot start).
int RunChatServer(const ChatRoleSettings& settings, const std::function<bool()>& stopRequested);

}  // namespace Roadhaven
