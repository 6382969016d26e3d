/*
 * Starts the server program: it turns the command line and settings files into one set of options,
 * picks the role and runs it until it ends or a signal asks it to stop. Double-dash options are
 * parsed first and seed the back-end options; the JSON settings file, the single-dash flags and
 * the environment are then laid over them in that order, so the later source wins. Refused input
 * exits with 2 before a role starts, while a role that cannot start exits with 1. The signal
 * handler and the running role share a single flag, which the role polls through the function it
 * is handed.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CentralServerRole.h"
#include "app/ChatRole.h"
#include "app/GameVersion.h"
#include "app/LanHostServer.h"
#include "app/MapServerRole.h"
#include "app/MapSpawnRole.h"
#include "app/ServerStartOptions.h"
#include "app/SettingsRefusal.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/HeapPolicy.h"
#include "engine/core/Log.h"
#include "mmo/servers/ConfigReader.h"
#include "mmo/servers/ProtectedSecret.h"

namespace {

// Zero means no signal has arrived; otherwise it holds the signal's number. A handler may portably
// write to a volatile sig_atomic_t, which is why this is no bool or string.
volatile std::sig_atomic_t stopSignal = 0;

// SIGTERM and SIGINT only ask the frame loop to stop: the save and the stop run on the main loop.
extern "C" void RequestStop(int signal) { stopSignal = signal; }

constexpr const char* kHelpFooter =
    "Roles: lan-host (a LAN game's host, the default), central (logins and characters), map-spawner (starts a\n"
    "map server per map), map (serves one map), chat (relays chat between map servers). --role picks one; the\n"
    "settings \"startCentralServer\", \"startMapSpawnServer\", \"startMapServer\", \"startChatServer\" and\n"
    "\"startDatabaseServer\" (true in the --settings file, or the flags -startCentralServer ...) add more.\n"
    "The --settings file is a JSON object of the back-end settings (content/server/roadhaven-server.json.sample);\n"
    "single-dash flags of the same names (-centralPort 6000, -spawnMaps \"Meadow|Highlands\") override it. The\n"
    "registration secret comes from that file (readable by its owner only) or ROADHAVEN_REGISTER_SECRET, never\n"
    "from the command line.";

// The back-end settings: the double-dash options first, for the role they name.
Roadhaven::ServerStartOptions SeededOptions(const CLI::App& app, const std::string& role,
                                            const Roadhaven::CentralRoleSettings& central,
                                            const GameAssets::Scripts::Data::LanHostSettings& host) {
  // The fields below are copied whether or not their options were given, so the defaults of
  // CentralRoleSettings replace those of ServerStartOptions. A later source can still override
  // them.
  Roadhaven::ServerStartOptions options;
  options.centralPort = central.port;
  options.centralMaxConnections = central.maxConnections;
  options.bindAddress = central.bindAddress;
  options.certificateFile = central.certificateFile;
  options.privateKeyFile = central.privateKeyFile;
  options.storeSqlite = central.sqlitePath;
  options.storePostgres = central.postgres;
  options.registerSecret = central.registerSecret;
  options.startMap = central.startMap;
  // --port and --max-connections are shared by the roles, so these point at the pair of fields
  // that belongs to the named role. For lan-host both stay null, because that role reads its
  // values straight from the host settings.
  int32_t* port = nullptr;
  int32_t* connections = nullptr;
  if (role == "central") port = &options.centralPort, connections = &options.centralMaxConnections;
  if (role == "map") port = &options.mapPort, connections = &options.mapMaxConnections;
  if (role == "chat") port = &options.chatPort, connections = &options.chatMaxConnections;
  if (role == "map-spawner") port = &options.mapSpawnPort, connections = &options.mapSpawnMaxConnections;
  // Copied only when the option was really given, since host.port otherwise holds the LAN host's
  // default and would overwrite the role's own. With --role chat --port 7000 chatPort becomes
  // 7000; without --port it keeps its value.
  if (port && app.get_option("--port")->count() > 0) *port = host.port;
  if (connections && app.get_option("--max-connections")->count() > 0) *connections = host.maxConnections;
  return options;
}

// Installs the handlers before the role starts, then blocks until the role returns. The role has
// to poll the function it gets, because a signal does nothing but set the flag. The exit code is
// the role's own, also after a signal.
int RunUntilSignal(const std::function<int(const std::function<bool()>&)>& run) {
  std::signal(SIGTERM, RequestStop);
  std::signal(SIGINT, RequestStop);
  const int code = run([] { return stopSignal != 0; });
  // Only two signals are handled, so one that is not SIGTERM must be SIGINT.
  if (stopSignal != 0)
    Engine::Log::Info(std::string("roadhaven-server: stopped by ") + (stopSignal == SIGTERM ? "SIGTERM" : "SIGINT"));
  return code;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only the fixed option table can throw before the guard
int main(int argc, char** argv) {
  Engine::KeepFreedHeap();
  CLI::App app{"Roadhaven server: a headless LAN host or a back-end role"};
  app.footer(kHelpFooter);
  // The single-dash flags of the back-end settings pass through to their reader.
  app.allow_extras();
  app.set_version_flag("--version", Roadhaven::GameVersion());
  // Stays "lan-host" when --role is absent; whether the user chose it is asked of the option
  // itself further down.
  std::string role = "lan-host";
  GameAssets::Scripts::Data::LanHostSettings host;
  host.contentDir = Engine::BuildContentDir();
  host.dataDir = "roadhaven-lan-host";
  // The settings file holds the same options, one "name = value" line each (INI or TOML).
  app.set_config("--config", "", "Settings file (INI or TOML: the options below by name)");
  app.add_option("--role", role, "lan-host, central, map, chat or map-spawner")
      ->check(CLI::IsMember({"lan-host", "central", "map", "chat", "map-spawner"}));
  // The lower bound is 1, so port 0, which would let the system pick one, is refused here.
  app.add_option("--port", host.port, "Port to listen on")->check(CLI::Range(1, 65535));
  app.add_option("--max-connections", host.maxConnections, "Connection limit")->check(CLI::Range(1, 4096));
  app.add_option("--map", host.map, "lan-host: the map (its id) the world is played on");
  app.add_option("--data,--data-dir", host.dataDir, "lan-host: folder of the world, storage and character saves");
  app.add_option("--content", host.contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
  // A CLI11 check returns an empty string to accept the value and the error text to refuse it.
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
  std::string settingsFile;
  app.add_option("--settings", settingsFile,
                 "JSON settings file of the back-end roles (every role's settings; single-dash flags override it)")
      ->check(CLI::ExistingFile);
  // The macro returns from main on a parse error, and also after --help or --version, so the code
  // below runs with parsed values only.
  CLI11_PARSE(app, argc, argv);
  if (const std::optional<std::string> refusal = Roadhaven::SettingsRefusal(app)) {
    std::cerr << "roadhaven-server: " << *refusal << "\n";
    return 2;
  }

  // A secret in the --config file is kept from the machine's other users too.
  if (const CLI::Option* config = app.get_config_ptr(); config != nullptr && config->count() > 0) {
    // Looked at only when a --config file was named. The check needs the parsed values in central
    // to know whether there is a secret to protect, so it cannot come before the parse.
    if (const std::optional<std::string> refusal =
            Roadhaven::ConfigFileSecretRefusal(config->as<std::string>(), central)) {
      std::cerr << "roadhaven-server: " << *refusal << "\n";
      return 2;
    }
  }
  // The raw arguments are searched, because the parsed options no longer tell whether a value came
  // from the command line or from the --config file.
  const std::vector<std::string> commandLine(argv + 1, argv + argc);
  if (const std::optional<std::string> refusal = Roadhaven::SecretOnCommandLine(commandLine)) {
    std::cerr << "roadhaven-server: " << *refusal << "\n";
    return 2;
  }
  // What CLI11 did not recognise ends up here, in the order it was given.
  const std::vector<std::string> flags = app.remaining();
  for (const std::string& flag : flags) {
    // rfind at position 0 is a prefix test. A leftover with two dashes is a mistyped option, such
    // as --prot, and stops the start; the others go on to ReadServerFlags, which warns about those
    // it does not know.
    if (flag.rfind("--", 0) != 0) continue;
    std::cerr << "roadhaven-server: there is no option " << flag << "\nRun with --help for more information.\n";
    return 2;
  }
  Roadhaven::ServerStartOptions options = SeededOptions(app, role, central, host);
  std::vector<std::string> roles;
  std::vector<std::string> warnings;
  // The order of the reads sets which source wins, and validation comes last so that it judges the
  // final values: a bad port in the file is no error once a flag has replaced it.
  try {
    if (!settingsFile.empty()) Roadhaven::ReadServerSettingsFile(settingsFile, options, warnings);
    Roadhaven::ReadServerFlags(flags, options, warnings);
    Roadhaven::ReadServerEnvironment(Varkendel::MMO::EnvironmentOfProcess(), options);
    Roadhaven::ValidateServerOptions(options);
    // Tells a chosen lan-host from the default one. With -startChatServer alone the chat role
    // runs, but adding --role lan-host makes ChosenRoles throw, as that role runs alone.
    const bool roleGiven = app.get_option("--role")->count() > 0;
    roles = Roadhaven::ChosenRoles(options, roleGiven ? std::optional<std::string>(role) : std::nullopt);
  } catch (const Varkendel::MMO::ConfigError& e) {
    std::cerr << "roadhaven-server: " << e.what() << "\n";
    return 2;
  }
  // Held back until the settings are accepted, so a refused start prints its error without them.
  for (const std::string& warning : warnings) Engine::Log::Warning("roadhaven-server: " + warning);

  try {
    // The LAN host runs from the double-dash values in host; the back-end options were read and
    // validated but are not passed to it.
    if (roles == std::vector<std::string>{"lan-host"}) {
      return RunUntilSignal([&host](const std::function<bool()>& stop) {
        return GameAssets::Scripts::Data::LanHostServer::Run(host, stop);
      });
    }
    Engine::Log::Info("roadhaven-server: " + Roadhaven::DescribeServerOptions(options));
    // One role per process, each with its own frame loop; a role not built yet is refused with a
    // non-zero exit before anything starts, so a script or a service manager never takes the
    // server for running.
    if (roles.size() > 1) {
      // For example, --role central with -startChatServer gives two roles and ends here.
      Engine::Log::Error(
          "roadhaven-server: one role per process: start each of the chosen roles in a process of its own");
      return 1;
    }
    // ChosenRoles falls back to lan-host when nothing is chosen, so the list is never empty.
    const std::string& chosen = roles.front();
    if (chosen == "central") {
      // The lambda may hold this local by reference, because RunUntilSignal does not return before
      // the role has ended. The other roles below rely on the same.
      const Roadhaven::CentralRoleSettings settings = Roadhaven::CentralSettingsOf(options);
      return RunUntilSignal([&settings](const auto& stop) { return Roadhaven::RunCentralServer(settings, stop); });
    }
    if (chosen == "chat") {
      const Roadhaven::ChatRoleSettings settings = Roadhaven::ChatSettingsOf(options);
      return RunUntilSignal([&settings](const auto& stop) { return Roadhaven::RunChatServer(settings, stop); });
    }
    if (chosen == "map") {
      // A map server's tick walks all its map's entities each frame: their heap on 2 MiB pages.
      Engine::UseLargePageHeap();
      // The content folder is passed beside the options because it is a double-dash option with no
      // entry among the back-end settings.
      const Roadhaven::MapServerRoleSettings settings = Roadhaven::MapServerSettingsOf(options, host.contentDir);
      return RunUntilSignal([&settings](const auto& stop) { return Roadhaven::RunMapServer(settings, stop); });
    }
    if (chosen == "map-spawner") {
      // The settings file's path goes along so that the spawner can hand it to the map servers it
      // starts.
      const Roadhaven::MapSpawnRoleSettings settings = Roadhaven::MapSpawnSettingsOf(options, settingsFile);
      return RunUntilSignal([&settings](const auto& stop) { return Roadhaven::RunMapSpawner(settings, stop); });
    }
    // The database role holds settings only: there is nothing to serve.
    Engine::Log::Error("roadhaven-server: the '" + chosen + "' role is not built yet (port " +
                       std::to_string(Roadhaven::RolePort(options, chosen)) + ", " +
                       std::to_string(Roadhaven::RoleMaxConnections(options, chosen)) + " connections asked for)");
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "roadhaven-server: cannot start: " << e.what() << "\n";
  }
  // Reached only after a caught exception, since each path through the block above returns.
  return 1;
}
