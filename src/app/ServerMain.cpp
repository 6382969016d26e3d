#include <CLI/CLI.hpp>

#include <string>

#include "app/GameVersion.h"
#include "engine/core/Log.h"

// NOLINTNEXTLINE(bugprone-exception-escape): an exception that escapes ends the program
int main(int argc, char** argv) {
  CLI::App app{"Roadhaven server: a headless LAN host or a back-end role"};
  app.set_version_flag("--version", Roadhaven::GameVersion());
  std::string config;
  std::string role = "lan-host";
  int port = 7770;
  int maxConnections = 4;
  app.add_option("--config", config, "Settings file")->check(CLI::ExistingFile);
  app.add_option("--role", role, "lan-host, central, map, chat or map-spawner")
      ->check(CLI::IsMember({"lan-host", "central", "map", "chat", "map-spawner"}));
  app.add_option("--port", port, "Port to listen on")->check(CLI::Range(1, 65535));
  app.add_option("--max-connections", maxConnections, "Connection limit")->check(CLI::Range(1, 4096));
  CLI11_PARSE(app, argc, argv);

  Engine::Log::Error("roadhaven-server: the '" + role + "' role is not built yet");
  return 1;
}
