#include <CLI/CLI.hpp>

#include <csignal>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "app/CentralServerRole.h"
#include "app/GameVersion.h"
#include "app/LanHostServer.h"
#include "app/SettingsRefusal.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Log.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

// SIGTERM and SIGINT only ask the frame loop to stop: the save and the stop run on the main loop.
extern "C" void RequestStop(int signal) { stopSignal = signal; }

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only the fixed option table can throw before the guard
int main(int argc, char** argv) {
  CLI::App app{"Roadhaven server: a headless LAN host or a back-end role"};
  app.set_version_flag("--version", Roadhaven::GameVersion());
  std::string role = "lan-host";
  GameAssets::Scripts::Data::LanHostSettings host;
  host.contentDir = Engine::BuildContentDir();
  host.dataDir = "roadhaven-lan-host";
  // The settings file holds the same options, one "name = value" line each (INI or TOML).
  app.set_config("--config", "", "Settings file (INI or TOML: the options below by name)");
  app.add_option("--role", role, "lan-host, central, map, chat or map-spawner")
      ->check(CLI::IsMember({"lan-host", "central", "map", "chat", "map-spawner"}));
  app.add_option("--port", host.port, "Port to listen on")->check(CLI::Range(1, 65535));
  app.add_option("--max-connections", host.maxConnections, "Connection limit")->check(CLI::Range(1, 4096));
  app.add_option("--map", host.map, "lan-host: the map (its id) the world is played on");
  app.add_option("--data,--data-dir", host.dataDir, "lan-host: folder of the world, storage and character saves");
  app.add_option("--content", host.contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
  app.add_option("--world", host.worldName, "lan-host: name of the world's saves and of the host on the LAN")
      ->check([](const std::string& name) { return name.empty() ? std::string("an empty name holds no world") : ""; });
  app.add_option("--discovery", host.discovery, "lan-host: answer LAN discovery (true or false)");
  app.add_option("--gm-commands-for-everyone", host.gmCommandsForEveryone,
                 "lan-host: every player may use the game-master commands (true or false; default false)");
  app.add_option("--discovery-port", host.discoveryPort, "lan-host: the port LAN discovery listens on")
      ->check(CLI::Range(1, 65535));
  Roadhaven::CentralRoleSettings central;
  app.add_option("--bind", central.bindAddress, "central: the address to listen on");
  app.add_option("--certificate", central.certificateFile, "central: PEM file of the TLS certificate chain")
      ->check(CLI::ExistingFile);
  app.add_option("--private-key", central.privateKeyFile, "central: PEM file of the TLS private key")
      ->check(CLI::ExistingFile);
  app.add_option("--store-sqlite", central.sqlitePath, "central: the SQLite file of users and characters");
  app.add_option("--store-postgres", central.postgres,
                 "central: a PostgreSQL connection string; used instead of the SQLite file when set");
  app.add_option("--register-secret", central.registerSecret,
                 "central: the secret app servers sign their registration with (keep it in the settings file)");
  app.add_option("--start-map", central.startMap, "central: the map new characters start on");
  CLI11_PARSE(app, argc, argv);
  if (const std::optional<std::string> refusal = Roadhaven::SettingsRefusal(app)) {
    std::cerr << "roadhaven-server: " << *refusal << "\n";
    return 2;
  }

  try {
    if (role == "lan-host") {
      std::signal(SIGTERM, RequestStop);
      std::signal(SIGINT, RequestStop);
      const int code = GameAssets::Scripts::Data::LanHostServer::Run(host, [] { return stopSignal != 0; });
      if (stopSignal != 0)
        Engine::Log::Info(std::string("roadhaven-server: stopped by ") +
                          (stopSignal == SIGTERM ? "SIGTERM" : "SIGINT"));
      return code;
    }
    if (role == "central") {
      std::signal(SIGTERM, RequestStop);
      std::signal(SIGINT, RequestStop);
      if (app.get_option("--port")->count() > 0) central.port = host.port;
      if (app.get_option("--max-connections")->count() > 0) central.maxConnections = host.maxConnections;
      const int code = Roadhaven::RunCentralServer(central, [] { return stopSignal != 0; });
      if (stopSignal != 0)
        Engine::Log::Info(std::string("roadhaven-server: stopped by ") +
                          (stopSignal == SIGTERM ? "SIGTERM" : "SIGINT"));
      return code;
    }
    // The other back-end roles are refused with a non-zero exit, so a script or a service manager never
    // takes the server for running.
    Engine::Log::Error("roadhaven-server: the '" + role + "' role is not built yet (port " + std::to_string(host.port) +
                       ", " + std::to_string(host.maxConnections) + " connections asked for)");
  } catch (const std::exception& e) {
    std::cerr << "roadhaven-server: cannot start: " << e.what() << "\n";
  }
  return 1;
}
