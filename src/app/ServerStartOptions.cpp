/*
 * Reads the back-end settings from JSON, flags and the environment into one options struct, checks
 * them, and turns them into the settings of each role. A single table ties a setting's JSON key
 * and flag to a struct member, and the member's type decides how the value is parsed, so both
 * readers follow from the same row. Each reader overwrites only what its source provides, which
 * makes the order of the calls the order of precedence. Validation should follow the last reader
 * and come before the role conversions, which narrow ports to 16 bits. Bad input is reported by
 * throwing ConfigError, while unknown names only add warnings.
 */
#include "app/ServerStartOptions.h"

#include <filesystem>

#include <array>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <variant>

#include "app/CentralServerRole.h"
#include "app/ChatRole.h"
#include "app/MapServerRole.h"
#include "app/MapSpawnRole.h"
#include "mmo/servers/ConfigReader.h"
#include "mmo/servers/MMOServerConfigNames.h"

namespace Roadhaven {

namespace {

using Varkendel::MMO::ConfigError;
using Varkendel::MMO::ConfigReader;
using Names = Varkendel::MMO::MMOServerConfigNames;
using O = ServerStartOptions;

using Member = std::variant<std::string O::*, int32_t O::*, bool O::*, float O::*, std::vector<std::string> O::*>;

// How strictly HoldsSecret judges a setting. A row that names no level holds nothing secret.
enum class Secrecy : uint8_t {
  None,
  Always,      // never on the command line; in a file only when the file is protected
  IfPassword,  // a connection string: the same once it holds a password
};

// One row of the settings table. The key is the name in the JSON file and the flag includes its
// dash. The views own no text, so they must point at constants that live as long as the program.
struct Setting {
  std::string_view key;
  std::string_view flag;
  // The type held here selects the parser through std::visit and also tells whether the flag takes
  // a value. A setting of a new type needs that type added to the variant.
  Member member;
  Secrecy secrecy = Secrecy::None;
};

// Every setting the start-up reads: the 31 names, then the ones the roles need besides.
const std::array<Setting, 40>& Settings() {
  // The size must match the rows. One row too many does not compile, but one too few leaves an
  // entry with an empty key and a null member pointer, which the loops over the table would then
  // use. Raise the count, here and in the return type, with each row added.
  static const std::array<Setting, 40> kSettings{{
      {Names::CONFIG_DATABASE_OPTION_INDEX, Names::ARG_DATABASE_OPTION_INDEX, &O::databaseOptionIndex},
      {Names::CONFIG_CENTRAL_ADDRESS, Names::ARG_CENTRAL_ADDRESS, &O::centralAddress},
      {Names::CONFIG_CENTRAL_PORT, Names::ARG_CENTRAL_PORT, &O::centralPort},
      {Names::CONFIG_CENTRAL_MAX_CONNECTIONS, Names::ARG_CENTRAL_MAX_CONNECTIONS, &O::centralMaxConnections},
      {Names::CONFIG_MACHINE_ADDRESS, Names::ARG_MACHINE_ADDRESS, &O::machineAddress},
      {Names::CONFIG_MAP_SPAWN_PORT, Names::ARG_MAP_SPAWN_PORT, &O::mapSpawnPort},
      {Names::CONFIG_MAP_SPAWN_MAX_CONNECTIONS, Names::ARG_MAP_SPAWN_MAX_CONNECTIONS, &O::mapSpawnMaxConnections},
      {Names::CONFIG_SPAWN_EXE_PATH, Names::ARG_SPAWN_EXE_PATH, &O::spawnExePath},
      {Names::CONFIG_NOT_SPAWN_IN_BATCH_MODE, Names::ARG_NOT_SPAWN_IN_BATCH_MODE, &O::notSpawnInBatchMode},
      {Names::CONFIG_SPAWN_START_PORT, Names::ARG_SPAWN_START_PORT, &O::spawnStartPort},
      {Names::CONFIG_SPAWN_MAPS, Names::ARG_SPAWN_MAPS, &O::spawnMaps},
      {Names::CONFIG_MAP_PORT, Names::ARG_MAP_PORT, &O::mapPort},
      {Names::CONFIG_MAP_MAX_CONNECTIONS, Names::ARG_MAP_MAX_CONNECTIONS, &O::mapMaxConnections},
      {Names::CONFIG_MAP_ID, Names::ARG_MAP_ID, &O::mapId},
      {Names::CONFIG_INSTANCE_ID, Names::ARG_INSTANCE_ID, &O::instanceId},
      {Names::CONFIG_INSTANCE_POSITION_X, Names::ARG_INSTANCE_POSITION_X, &O::instancePositionX},
      {Names::CONFIG_INSTANCE_POSITION_Y, Names::ARG_INSTANCE_POSITION_Y, &O::instancePositionY},
      {Names::CONFIG_INSTANCE_POSITION_Z, Names::ARG_INSTANCE_POSITION_Z, &O::instancePositionZ},
      {Names::CONFIG_INSTANCE_OVERRIDE_ROTATION, Names::ARG_INSTANCE_OVERRIDE_ROTATION, &O::instanceOverrideRotation},
      {Names::CONFIG_INSTANCE_ROTATION_X, Names::ARG_INSTANCE_ROTATION_X, &O::instanceRotationX},
      {Names::CONFIG_INSTANCE_ROTATION_Y, Names::ARG_INSTANCE_ROTATION_Y, &O::instanceRotationY},
      {Names::CONFIG_INSTANCE_ROTATION_Z, Names::ARG_INSTANCE_ROTATION_Z, &O::instanceRotationZ},
      {Names::CONFIG_CHAT_PORT, Names::ARG_CHAT_PORT, &O::chatPort},
      {Names::CONFIG_CHAT_MAX_CONNECTIONS, Names::ARG_CHAT_MAX_CONNECTIONS, &O::chatMaxConnections},
      {Names::CONFIG_DATABASE_ADDRESS, Names::ARG_DATABASE_ADDRESS, &O::databaseManagerAddress},
      {Names::CONFIG_DATABASE_PORT, Names::ARG_DATABASE_PORT, &O::databaseManagerPort},
      {Names::CONFIG_START_CENTRAL_SERVER, Names::ARG_START_CENTRAL_SERVER, &O::startCentralServer},
      {Names::CONFIG_START_MAP_SPAWN_SERVER, Names::ARG_START_MAP_SPAWN_SERVER, &O::startMapSpawnServer},
      {Names::CONFIG_START_MAP_SERVER, Names::ARG_START_MAP_SERVER, &O::startMapServer},
      {Names::CONFIG_START_CHAT_SERVER, Names::ARG_START_CHAT_SERVER, &O::startChatServer},
      {Names::CONFIG_START_DATABASE_SERVER, Names::ARG_START_DATABASE_SERVER, &O::startDatabaseServer},
      {"bindAddress", "-bindAddress", &O::bindAddress},
      {"certificateFile", "-certificateFile", &O::certificateFile},
      {"privateKeyFile", "-privateKeyFile", &O::privateKeyFile},
      {"certificateAuthorityFile", "-certificateAuthorityFile", &O::certificateAuthorityFile},
      {"registerSecret", "-registerSecret", &O::registerSecret, Secrecy::Always},
      {"storeSqlite", "-storeSqlite", &O::storeSqlite},
      {"storePostgres", "-storePostgres", &O::storePostgres, Secrecy::IfPassword},
      {"startMap", "-startMap", &O::startMap},
      {"instanceIdleSeconds", "-instanceIdleSeconds", &O::instanceIdleSeconds},
  }};
  return kSettings;
}

// The match is exact and case-sensitive. Null means that the table has no such key, which
// ReadServerSettings turns into a warning.
const Setting* FindKey(std::string_view key) {
  for (const Setting& setting : Settings())
    if (setting.key == key) return &setting;
  return nullptr;
}

// Null is an ordinary answer here: the argument may be an unknown flag, one of the spawner's flags
// or a stray value, and ReadServerFlags sorts these out.
const Setting* FindFlag(std::string_view flag) {
  for (const Setting& setting : Settings())
    if (setting.flag == flag) return &setting;
  return nullptr;
}

bool HoldsSecret(const Setting& setting, const std::string& value) {
  switch (setting.secrecy) {
    // An empty secret is no secret, so a settings file with the field left blank passes in an
    // unprotected file.
    case Secrecy::Always: return !value.empty();
    // If taking the password out changes the connection string, there was one in it. A string
    // without a password may therefore come from anywhere.
    case Secrecy::IfPassword: return WithoutPassword(value) != value;
    case Secrecy::None: break;
  }
  return false;
}

// T is deduced from the member pointer, so one template serves all types in the table. The value
// is read into a temporary and moved over only on success; otherwise the option keeps what an
// earlier source gave it. The result tells the caller whether the file set this option, which the
// secret check depends on.
template <class T>
bool ReadConfigInto(const nlohmann::json& settings, const Setting& setting, T O::*member, O& options) {
  T value{};
  if (!ConfigReader::ReadConfigs(&settings, setting.key, value, options.*member)) return false;
  options.*member = std::move(value);
  return true;
}

// Whether a flag takes the argument after it (the booleans are flags without a value).
bool TakesValue(const Setting& setting) { return !std::holds_alternative<bool O::*>(setting.member); }

// Applies one row's flag if it is among the arguments. An absent flag leaves the option alone, so
// a value from the settings file survives.
void ReadFlagInto(const std::vector<std::string>& args, const Setting& setting, O& options) {
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(options.*member)>;
        if constexpr (std::is_same_v<T, bool>) {
          // Being present means true and there is no form for false, so a flag cannot switch off
          // what the settings file switched on.
          if (ConfigReader::IsArgsProvided(&args, setting.flag)) options.*member = true;
        } else {
          if (!ConfigReader::IsArgsProvided(&args, setting.flag)) return;
          // The value is read as text first, to tell a missing value from a malformed one and to
          // quote it in the error. For -centralPort abc this read succeeds, the typed read below
          // fails, and the message says that a whole number is wanted, not 'abc'.
          std::string text;
          if (!ConfigReader::ReadArgs(&args, setting.flag, text, std::string()))
            throw ConfigError(std::string(setting.flag) + " wants a value after it");
          T value{};
          if (!ConfigReader::ReadArgs(&args, setting.flag, value, options.*member))
            throw ConfigError(std::string(setting.flag) + " wants " +
                              (std::is_same_v<T, int32_t> ? "a whole number" : "a number") + ", not '" + text + "'");
          options.*member = std::move(value);
        }
      },
      setting.member);
}

// Decides only which warning an unknown argument gets. The letter after the dash keeps a negative
// number such as -5 from being called a flag. The cast is needed because isalpha is undefined for
// negative char values.
bool LooksLikeFlag(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-' && std::isalpha(static_cast<unsigned char>(arg[1])) != 0;
}

// The range also keeps the later casts to uint16_t exact: 65536 would turn into 0 there.
void CheckPort(std::string_view key, int32_t port) {
  if (port < 1 || port > 65535)
    throw ConfigError("the setting \"" + std::string(key) + "\" is " + std::to_string(port) +
                      "; a port is a number from 1 to 65535");
}

// There is no upper limit here; the 4096 of --max-connections applies to that option alone.
void CheckConnections(std::string_view key, int32_t connections) {
  if (connections < 1)
    throw ConfigError("the setting \"" + std::string(key) + "\" is " + std::to_string(connections) +
                      "; a connection limit is at least 1");
}

}  // namespace

// Fills the options in place, row by row. When it throws, the rows already read stay changed, so
// the options should not be used after an error.
void ReadServerSettings(const nlohmann::json& settings, ServerStartOptions& options, bool mayHoldSecrets,
                        std::vector<std::string>& warnings) {
  if (!settings.is_object()) throw ConfigError("the settings are no JSON object");
  // This pass looks for unknown names only, so that a misspelt key is reported instead of being
  // silently without effect. The values are read in the second loop.
  for (const auto& [key, value] : settings.items()) {
    if (!key.empty() && key[0] == '_') continue;  // a comment
    if (FindKey(key) == nullptr) warnings.push_back("there is no setting \"" + key + "\" (ignored)");
  }
  for (const Setting& setting : Settings()) {
    const bool read =
        std::visit([&](auto member) { return ReadConfigInto(settings, setting, member, options); }, setting.member);
    // Only a value that this file has just set is judged. A secret that was already in the options
    // from another source does not count against the file.
    if (!read || mayHoldSecrets) continue;
    // The inner star yields the member pointer and the outer one applies it to the options.
    // Settings that are not strings give null here and are passed over.
    if (const auto* text = std::get_if<std::string O::*>(&setting.member); text && HoldsSecret(setting, options.**text))
      throw ConfigError("the setting \"" + std::string(setting.key) +
                        "\" holds a secret, but the settings file is readable by its group or by others; let only "
                        "the server's user read it (chmod 600) or give the secret in the environment");
  }
}

void ReadServerSettingsFile(const std::string& path, ServerStartOptions& options, std::vector<std::string>& warnings) {
  std::ifstream in(path);
  if (!in) throw ConfigError("the settings file '" + path + "' cannot be read");
  // With exceptions turned off, the parser returns a discarded value for bad JSON, which becomes a
  // ConfigError naming the file.
  nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  if (settings.is_discarded()) throw ConfigError("the settings file '" + path + "' is no valid JSON");
  if (!settings.is_object()) throw ConfigError("the settings file '" + path + "' holds no JSON object");
  // An open file is not refused as such: it is still read, and only a secret found in it stops the
  // start.
  const bool protectedFile = !Varkendel::MMO::SecretFileRefusal(path).has_value();
  // Caught and thrown again to put the file's path in front, since ReadServerSettings does not
  // know it.
  try {
    ReadServerSettings(settings, options, protectedFile, warnings);
  } catch (const ConfigError& e) {
    throw ConfigError("the settings file '" + path + "': " + e.what());
  }
}

// Goes over the arguments twice: first to warn about what no row matches, then once per row to
// apply the values. The outcome therefore follows the table, not the order on the command line.
void ReadServerFlags(const std::vector<std::string>& args, ServerStartOptions& options,
                     std::vector<std::string>& warnings) {
  // Repeated here although main has already checked the full command line, so the rule also holds
  // for a caller that uses this function alone.
  if (std::optional<std::string> refusal = SecretOnCommandLine(args)) throw ConfigError(*refusal);
  for (size_t i = 0; i < args.size(); ++i) {
    const Setting* setting = FindFlag(args[i]);
    if (setting != nullptr) {
      // Steps over the value, so that 6000 in -centralPort 6000 is not reported as a stray
      // argument. If the flag is last, the loop just ends and ReadFlagInto throws for the missing
      // value.
      if (TakesValue(*setting)) ++i;
      continue;
    }
    // The headless flags a map spawner writes first: this server never opens a window anyway.
    if (args[i] == "-batchmode" || args[i] == "-nographics") continue;
    if (LooksLikeFlag(args[i])) warnings.push_back("there is no flag " + args[i] + " (ignored)");
    else warnings.push_back("the argument '" + args[i] + "' follows no flag (ignored)");
  }
  for (const Setting& setting : Settings()) ReadFlagInto(args, setting, options);
}

// Called last, so a secret in the environment replaces the one from a file. An unset or empty
// variable leaves the earlier one in place.
void ReadServerEnvironment(const Varkendel::MMO::EnvironmentLookup& environment, ServerStartOptions& options) {
  if (!environment) return;
  if (std::optional<std::string> secret = environment(kRegisterSecretVariable); secret && !secret->empty())
    options.registerSecret = std::move(*secret);
}

// Handles both the single-dash and the double-dash spellings, so it can be given the full command
// line or just the leftover flags. The texts it returns name the option but never repeat its
// value.
std::optional<std::string> SecretOnCommandLine(const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Empty for the last argument, which then counts as having no value.
    const std::string next = i + 1 < args.size() ? args[i + 1] : std::string();
    if (arg == "-registerSecret" || arg == "--register-secret" || arg.rfind("--register-secret=", 0) == 0)
      return "the registration secret cannot be given on the command line, where every user of the machine "
             "can read it; put \"registerSecret\" in a settings file only the server's user can read, or set " +
             std::string(kRegisterSecretVariable);
    std::string store;
    if (arg == "-storePostgres" || arg == "--store-postgres") store = next;
    // 17 is the length of "--store-postgres=", so the rest is the connection string itself.
    if (arg.rfind("--store-postgres=", 0) == 0) store = arg.substr(17);
    // A connection string without a password is allowed on the command line.
    if (!store.empty() && WithoutPassword(store) != store)
      return "the PostgreSQL connection string on the command line holds a password, which every user of the "
             "machine can read; leave it out and give it in PGPASSWORD or a ~/.pgpass file, or put the string "
             "in a settings file only the server's user can read";
  }
  return std::nullopt;
}

std::optional<std::string> ConfigFileSecretRefusal(const std::string& path, const CentralRoleSettings& central) {
  // Without a secret among the parsed values the file's permissions do not matter and are not
  // looked at.
  if (central.registerSecret.empty() && WithoutPassword(central.postgres) == central.postgres) return std::nullopt;
  if (std::optional<std::string> refusal = Varkendel::MMO::SecretFileRefusal(path))
    return "the settings file holds a secret: " + *refusal;
  return std::nullopt;
}

// Throws at the first bad value. The settings of roles that will not run are checked as well, so a
// wrong chatPort also stops a central server.
void ValidateServerOptions(const ServerStartOptions& options) {
  CheckPort(Names::CONFIG_CENTRAL_PORT, options.centralPort);
  CheckPort(Names::CONFIG_MAP_SPAWN_PORT, options.mapSpawnPort);
  CheckPort(Names::CONFIG_SPAWN_START_PORT, options.spawnStartPort);
  CheckPort(Names::CONFIG_MAP_PORT, options.mapPort);
  CheckPort(Names::CONFIG_CHAT_PORT, options.chatPort);
  CheckPort(Names::CONFIG_DATABASE_PORT, options.databaseManagerPort);
  CheckConnections(Names::CONFIG_CENTRAL_MAX_CONNECTIONS, options.centralMaxConnections);
  CheckConnections(Names::CONFIG_MAP_SPAWN_MAX_CONNECTIONS, options.mapSpawnMaxConnections);
  CheckConnections(Names::CONFIG_MAP_MAX_CONNECTIONS, options.mapMaxConnections);
  CheckConnections(Names::CONFIG_CHAT_MAX_CONNECTIONS, options.chatMaxConnections);
}

// Joins the roles switched on in the settings with the one from --role. The list follows the table
// below, whatever order the user wrote them in, and a role named both ways appears once: --role
// map with -startMapServer gives just "map".
std::vector<std::string> ChosenRoles(const ServerStartOptions& options, const std::optional<std::string>& role) {
  const std::array<std::pair<bool, const char*>, 5> named{{
      {options.startCentralServer, "central"},
      {options.startMapSpawnServer, "map-spawner"},
      {options.startMapServer, "map"},
      {options.startChatServer, "chat"},
      {options.startDatabaseServer, "database"},
  }};
  std::vector<std::string> roles;
  for (const auto& [chosen, name] : named)
    if (chosen || (role && *role == name)) roles.emplace_back(name);
  // An explicit lan-host has no row in the table, so anything already in the list was switched on
  // by a setting and conflicts with it.
  if (role && *role == "lan-host") {
    if (!roles.empty())
      throw ConfigError("the lan-host role runs alone; it cannot start beside the " + roles.front() + " role");
    roles.emplace_back("lan-host");
  }
  // Nothing was chosen at all, so the default applies.
  if (roles.empty()) roles.emplace_back("lan-host");
  return roles;
}

// The reverse of the copying in SeededOptions of ServerMain.cpp. A new field has to be added in
// both places, or its double-dash option is lost on the way. The port cast relies on
// ValidateServerOptions having run.
CentralRoleSettings CentralSettingsOf(const ServerStartOptions& options) {
  CentralRoleSettings central;
  central.port = static_cast<uint16_t>(options.centralPort);
  central.bindAddress = options.bindAddress;
  central.maxConnections = options.centralMaxConnections;
  central.certificateFile = options.certificateFile;
  central.privateKeyFile = options.privateKeyFile;
  central.sqlitePath = options.storeSqlite;
  central.postgres = options.storePostgres;
  central.registerSecret = options.registerSecret;
  central.startMap = options.startMap;
  return central;
}

// The chat server presents its own certificate and key to those who connect, while the authority
// file belongs to its connection to the central server. Both of its ports need validating before
// the casts.
ChatRoleSettings ChatSettingsOf(const ServerStartOptions& options) {
  ChatRoleSettings chat;
  chat.port = static_cast<uint16_t>(options.chatPort);
  chat.bindAddress = options.bindAddress;
  chat.maxConnections = options.chatMaxConnections;
  chat.certificateFile = options.certificateFile;
  chat.privateKeyFile = options.privateKeyFile;
  chat.centralAuthorityFile = options.certificateAuthorityFile;
  chat.centralAddress = options.centralAddress;
  chat.centralPort = static_cast<uint16_t>(options.centralPort);
  chat.registerSecret = options.registerSecret;
  chat.machineAddress = options.machineAddress;
  return chat;
}

// The data folder is named after the instance id if there is one, else after the map: mapId
// "Meadow" without an instance gives "roadhaven-map-Meadow". Several instances of one map on a
// machine therefore need ids of their own.
MapServerRoleSettings MapServerSettingsOf(const ServerStartOptions& options, const std::string& contentDir) {
  MapServerRoleSettings map;
  map.mapId = options.mapId;
  map.port = static_cast<uint16_t>(options.mapPort);
  map.bindAddress = options.bindAddress;
  map.maxConnections = options.mapMaxConnections;
  map.contentDir = contentDir;
  map.certificateFile = options.certificateFile;
  map.privateKeyFile = options.privateKeyFile;
  map.centralAuthorityFile = options.certificateAuthorityFile;
  map.centralAddress = options.centralAddress;
  map.centralPort = options.centralPort;
  map.registerSecret = options.registerSecret;
  map.machineAddress = options.machineAddress;
  map.instanceId = options.instanceId;
  map.instancePosition = {options.instancePositionX, options.instancePositionY, options.instancePositionZ};
  map.instanceOverrideRotation = options.instanceOverrideRotation;
  map.instanceRotation = {options.instanceRotationX, options.instanceRotationY, options.instanceRotationZ};
  map.instanceIdleSeconds = options.instanceIdleSeconds;
  // Each map server of a machine keeps its engine state apart from the others'.
  map.dataDir = "roadhaven-map-" + (map.instanceId.empty() ? map.mapId : map.instanceId);
  return map;
}

// The map servers' extra arguments carry the path of the settings file and none of its values. The
// path is made absolute against the folder the spawner was started in. Without a settings file no
// arguments are added.
MapSpawnRoleSettings MapSpawnSettingsOf(const ServerStartOptions& options, const std::string& settingsFile) {
  MapSpawnRoleSettings spawn;
  spawn.centralAddress = options.centralAddress;
  spawn.centralPort = static_cast<uint16_t>(options.centralPort);
  spawn.authorityFile = options.certificateAuthorityFile;
  spawn.registerSecret = options.registerSecret;
  spawn.machineAddress = options.machineAddress;
  spawn.port = static_cast<uint16_t>(options.mapSpawnPort);
  spawn.exePath = options.spawnExePath;
  spawn.startPort = options.spawnStartPort;
  spawn.maps = options.spawnMaps;
  spawn.notSpawnInBatchMode = options.notSpawnInBatchMode;
  // The map servers start in the spawner's folder; the path is made whole for them anyway.
  if (!settingsFile.empty())
    spawn.mapServerArguments = {"--settings", std::filesystem::absolute(settingsFile).string()};
  return spawn;
}

int32_t RolePort(const ServerStartOptions& options, const std::string& role) {
  if (role == "central") return options.centralPort;
  if (role == "map-spawner") return options.mapSpawnPort;
  if (role == "map") return options.mapPort;
  if (role == "chat") return options.chatPort;
  if (role == "database") return options.databaseManagerPort;
  // Covers lan-host and unknown names. Validated ports start at 1, so 0 cannot be mistaken for
  // one.
  return 0;
}

int32_t RoleMaxConnections(const ServerStartOptions& options, const std::string& role) {
  if (role == "central") return options.centralMaxConnections;
  if (role == "map-spawner") return options.mapSpawnMaxConnections;
  if (role == "map") return options.mapMaxConnections;
  if (role == "chat") return options.chatMaxConnections;
  // The database role ends up here too, as it has a port but no connection limit among the
  // settings.
  return 0;
}

// The result is written to the log, so the registration secret appears only as set or not set and
// the connection string without its password. A new secret setting must be masked in the same way.
std::string DescribeServerOptions(const ServerStartOptions& options) {
  std::ostringstream out;
  out << "central " << options.centralAddress << ":" << options.centralPort << ", machine " << options.machineAddress
      << ", map spawner port " << options.mapSpawnPort << " (maps from port " << options.spawnStartPort << ":";
  // For the maps Meadow and Highlands this adds " 'Meadow', 'Highlands'" after the colon; an empty
  // list adds nothing.
  for (size_t i = 0; i < options.spawnMaps.size(); ++i) out << (i == 0 ? " '" : ", '") << options.spawnMaps[i] << "'";
  out << "), map '" << options.mapId << "' on port " << options.mapPort << ", chat port " << options.chatPort
      << ", certificate '" << options.certificateFile << "', authorities '" << options.certificateAuthorityFile
      << "', registration secret " << (options.registerSecret.empty() ? "not set" : "set") << ", store ";
  // A PostgreSQL string takes precedence over the SQLite file, as the help of --store-postgres
  // says.
  if (options.storePostgres.empty()) out << "SQLite '" << options.storeSqlite << "'";
  else out << "PostgreSQL (" << WithoutPassword(options.storePostgres) << ")";
  return out.str();
}

}  // namespace Roadhaven
