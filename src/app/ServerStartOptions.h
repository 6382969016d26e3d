#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "mmo/servers/ProtectedSecret.h"

namespace Roadhaven {

struct CentralRoleSettings;
struct ChatRoleSettings;
struct MapServerRoleSettings;
struct MapSpawnRoleSettings;

// Everything roadhaven-server's back-end roles start with: one field per settings name of
// MMOServerConfigNames (the key in the JSON settings file and the single-dash flag), and the
// files, secret and store the roles need besides. The start-up fills it in this order, each step
// overriding the one before for what it gives: the defaults below, the double-dash options
// (--config and the command line), the JSON settings file (--settings), the single-dash flags,
// and for the registration secret the environment.
struct ServerStartOptions {
  // The roles the start names choose (see ChosenRoles).
  bool startCentralServer = false;
  bool startMapSpawnServer = false;
  bool startMapServer = false;
  bool startChatServer = false;
  bool startDatabaseServer = false;

  int32_t databaseOptionIndex = 0;
  // Where the central server is: the central role listens on centralPort, every app server
  // connects to centralAddress:centralPort over TLS.
  std::string centralAddress = "127.0.0.1";
  int32_t centralPort = 6000;
  int32_t centralMaxConnections = 1000;
  // The address app servers announce to the central server (the one players reach them at).
  std::string machineAddress = "127.0.0.1";
  int32_t mapSpawnPort = 6001;
  int32_t mapSpawnMaxConnections = 16;
  std::string spawnExePath;  // the map servers' executable; empty: this roadhaven-server
  bool notSpawnInBatchMode = false;
  int32_t spawnStartPort = 8000;
  std::vector<std::string> spawnMaps;
  int32_t mapPort = 7800;
  int32_t mapMaxConnections = 200;
  std::string mapId;
  std::string instanceId;
  float instancePositionX = 0.0f;
  float instancePositionY = 0.0f;
  float instancePositionZ = 0.0f;
  bool instanceOverrideRotation = false;
  float instanceRotationX = 0.0f;
  float instanceRotationY = 0.0f;
  float instanceRotationZ = 0.0f;
  int32_t chatPort = 6002;
  int32_t chatMaxConnections = 64;
  std::string databaseManagerAddress = "127.0.0.1";
  int32_t databaseManagerPort = 6003;  // not the LAN game's 7770

  // Beyond the names.
  std::string bindAddress = "0.0.0.0";   // what the roles listen on
  std::string certificateFile;           // PEM: this server's certificate chain (TLS)
  std::string privateKeyFile;            // PEM: its key
  std::string certificateAuthorityFile;  // PEM: the authorities the app servers trust for the central server
  std::string registerSecret;            // from a protected settings file or the environment only
  std::string storeSqlite = "roadhaven-central.sqlite";
  std::string storePostgres;  // a libpq connection string; used instead of the SQLite file when set
  std::string startMap = "Meadow";
  float instanceIdleSeconds = 60.0f;  // how long an instance stays up with no player after its last one left
};

// The environment variable a registration secret may come from (it wins over the file's).
inline constexpr const char* kRegisterSecretVariable = "ROADHAVEN_REGISTER_SECRET";

// Reads the JSON settings object into `options` (missing keys keep their values; keys starting
// with "_" are comments). Throws Varkendel::MMO::ConfigError for a value of the wrong shape, for
// a secret in settings that `mayHoldSecrets` does not allow; adds a warning for an unknown key.
void ReadServerSettings(const nlohmann::json& settings, ServerStartOptions& options, bool mayHoldSecrets,
                        std::vector<std::string>& warnings);
// The same from a file, which may hold secrets only when no one but its owner can read it.
// Throws ConfigError naming the file when it cannot be read or is no JSON object.
void ReadServerSettingsFile(const std::string& path, ServerStartOptions& options, std::vector<std::string>& warnings);
// Reads the single-dash flags (the ones CLI11 passed on) into `options`. A value flag whose value
// does not parse throws ConfigError; a flag that is no setting adds a warning.
void ReadServerFlags(const std::vector<std::string>& args, ServerStartOptions& options,
                     std::vector<std::string>& warnings);
// The registration secret of the environment, when set.
void ReadServerEnvironment(const Varkendel::MMO::EnvironmentLookup& environment, ServerStartOptions& options);

// Why the command line cannot be taken: it names a secret (the registration secret, a database
// password), which every user of the machine could read in the process list. Nothing when it
// names none.
std::optional<std::string> SecretOnCommandLine(const std::vector<std::string>& args);

// Why the --config file `path` cannot give the central role's secrets: it holds the registration
// secret or a store password but others may read it. Nothing when it holds none or is protected.
std::optional<std::string> ConfigFileSecretRefusal(const std::string& path, const CentralRoleSettings& central);

// Throws ConfigError for a port outside 1 to 65535 or a connection limit below 1.
void ValidateServerOptions(const ServerStartOptions& options);

// The roles to start: `role` (--role, when given) and every start name set, in the order central,
// map-spawner, map, chat, database; "lan-host" when neither names any. Throws ConfigError when
// lan-host is asked for beside a back-end role (it runs alone).
std::vector<std::string> ChosenRoles(const ServerStartOptions& options, const std::optional<std::string>& role);

// The central role's settings.
CentralRoleSettings CentralSettingsOf(const ServerStartOptions& options);
// The chat role's settings.
ChatRoleSettings ChatSettingsOf(const ServerStartOptions& options);
// The map server's settings, its world's content read from `contentDir`.
MapServerRoleSettings MapServerSettingsOf(const ServerStartOptions& options, const std::string& contentDir);
// The map spawner's settings; the map servers it starts read `settingsFile` (when given) too.
MapSpawnRoleSettings MapSpawnSettingsOf(const ServerStartOptions& options, const std::string& settingsFile);
// The port and connection limit of `role` ("central", "map", ...).
int32_t RolePort(const ServerStartOptions& options, const std::string& role);
int32_t RoleMaxConnections(const ServerStartOptions& options, const std::string& role);

// One line for the log: the roles' addresses and files, whether a secret is set, and the store
// without its password. No secret is written.
std::string DescribeServerOptions(const ServerStartOptions& options);

}  // namespace Roadhaven
