#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "app/GameVersion.h"
#include "app/SettingsRefusal.h"
#include "engine/core/Log.h"

// NOLINTNEXTLINE(bugprone-exception-escape): only the fixed option table can throw before the guard
int main(int argc, char** argv) {
  CLI::App app{"Roadhaven server: a headless LAN host or a back-end role"};
  app.set_version_flag("--version", Roadhaven::GameVersion());
  std::string role = "lan-host";
  int port = 7770;
  int maxConnections = 4;
  // The settings file holds the same options, one "name = value" line each (INI or TOML).
  app.set_config("--config", "", "Settings file (INI or TOML: the options below by name)");
  app.add_option("--role", role, "lan-host, central, map, chat or map-spawner")
      ->check(CLI::IsMember({"lan-host", "central", "map", "chat", "map-spawner"}));
  app.add_option("--port", port, "Port to listen on")->check(CLI::Range(1, 65535));
  app.add_option("--max-connections", maxConnections, "Connection limit")->check(CLI::Range(1, 4096));
  CLI11_PARSE(app, argc, argv);
  if (const std::optional<std::string> refusal = Roadhaven::SettingsRefusal(app)) {
    std::cerr << "roadhaven-server: " << *refusal << "\n";
    return 2;
  }

  // No role runs in this build yet: every start is refused, with a non-zero exit, so a script
  // or a service manager never takes the server for running.
  try {
    Engine::Log::Error("roadhaven-server: the '" + role + "' role is not built yet (port " + std::to_string(port) +
                       ", " + std::to_string(maxConnections) + " connections asked for)");
  } catch (const std::exception& e) {
    std::cerr << "roadhaven-server: cannot start: " << e.what() << "\n";
  }
  return 1;
}
