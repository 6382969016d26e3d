#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Roadhaven {

// What `roadhaven-server --role central` runs with (the settings file's options).
struct CentralRoleSettings {
  uint16_t port = 6000;
  std::string bindAddress = "0.0.0.0";
  int32_t maxConnections = 1000;
  std::string certificateFile;  // PEM: the server's certificate, then its issuers
  std::string privateKeyFile;   // PEM
  std::string sqlitePath = "roadhaven-central.sqlite";
  std::string postgres;  // a libpq connection string; when set, used instead of the SQLite file
  std::string registerSecret;
  std::string startMap = "Meadow";
};

// Runs the central server until `stopRequested`; the process's exit code (1 when it cannot
// start, with a log line that names what is missing).
int RunCentralServer(const CentralRoleSettings& settings, const std::function<bool()>& stopRequested);

// The connection string with its password replaced, for the log.
std::string WithoutPassword(const std::string& connection);

}  // namespace Roadhaven
