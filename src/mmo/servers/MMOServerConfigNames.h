/*
 * Gives each setting one spelling, shared by the code that writes a flag and the code that reads
 * it. `ConfigReader` looks up a `CONFIG_` name as a dictionary key and an `ARG_` name as a whole
 * argument, and answers a name it does not find with false and the default. In each pair the flag
 * is the key with a dash in front. `MMOServerInstance` inherits the struct, so its code can use
 * the names unqualified, while `kAll` lets code walk the pairs.
 */
#pragma once

#include <array>
#include <string_view>

namespace Varkendel::MMO {

// The fixed names of a server process's settings: CONFIG_<name> is the key in the settings
// dictionary, ARG_<name> the command-line flag. The map spawner writes some of the flags for the
// map-server processes it starts; the start-up reads them all.
struct MMOServerConfigNames {
  // Zero-based, as `DatabaseNetworkManager::SelectDatabaseOption` counts: 0 is the first entry of
  // `databaseOptions`, and an index past the end leaves the database in use unchanged.
  static constexpr std::string_view CONFIG_DATABASE_OPTION_INDEX = "databaseOptionIndex";
  static constexpr std::string_view ARG_DATABASE_OPTION_INDEX = "-databaseOptionIndex";
  static constexpr std::string_view CONFIG_CENTRAL_ADDRESS = "centralAddress";
  static constexpr std::string_view ARG_CENTRAL_ADDRESS = "-centralAddress";
  // The two sources fail differently for an integer. A dictionary value "6000" in quotes is text
  // and throws `ConfigError`, while an argument such as `60x0` gives false and 0, not the default,
  // so the caller has to look at the returned flag.
  static constexpr std::string_view CONFIG_CENTRAL_PORT = "centralPort";
  static constexpr std::string_view ARG_CENTRAL_PORT = "-centralPort";
  static constexpr std::string_view CONFIG_CENTRAL_MAX_CONNECTIONS = "centralMaxConnections";
  static constexpr std::string_view ARG_CENTRAL_MAX_CONNECTIONS = "-centralMaxConnections";
  static constexpr std::string_view CONFIG_MACHINE_ADDRESS = "machineAddress";
  static constexpr std::string_view ARG_MACHINE_ADDRESS = "-machineAddress";
  static constexpr std::string_view CONFIG_MAP_SPAWN_PORT = "mapSpawnPort";
  static constexpr std::string_view ARG_MAP_SPAWN_PORT = "-mapSpawnPort";
  static constexpr std::string_view CONFIG_MAP_SPAWN_MAX_CONNECTIONS = "mapSpawnMaxConnections";
  static constexpr std::string_view ARG_MAP_SPAWN_MAX_CONNECTIONS = "-mapSpawnMaxConnections";
  // A path with spaces has to arrive as one argument, since only the argument right after the flag
  // is taken.
  static constexpr std::string_view CONFIG_SPAWN_EXE_PATH = "spawnExePath";
  static constexpr std::string_view ARG_SPAWN_EXE_PATH = "-spawnExePath";
  // `ConfigReader` reads a boolean from the dictionary but has no boolean `ReadArgs`. Tested with
  // `IsArgsProvided`, the flag counts by its presence alone, so `-notSpawnInBatchMode false` would
  // still switch it on.
  static constexpr std::string_view CONFIG_NOT_SPAWN_IN_BATCH_MODE = "notSpawnInBatchMode";
  static constexpr std::string_view ARG_NOT_SPAWN_IN_BATCH_MODE = "-notSpawnInBatchMode";
  static constexpr std::string_view CONFIG_SPAWN_START_PORT = "spawnStartPort";
  static constexpr std::string_view ARG_SPAWN_START_PORT = "-spawnStartPort";
  // As a list, this is a JSON array of texts in the dictionary but a single argument on the
  // command line: `-spawnMaps A|B` gives "A" and "B". A shell needs quotes around the bar.
  static constexpr std::string_view CONFIG_SPAWN_MAPS = "spawnMaps";
  static constexpr std::string_view ARG_SPAWN_MAPS = "-spawnMaps";
  static constexpr std::string_view CONFIG_MAP_PORT = "mapPort";
  static constexpr std::string_view ARG_MAP_PORT = "-mapPort";
  static constexpr std::string_view CONFIG_MAP_MAX_CONNECTIONS = "mapMaxConnections";
  static constexpr std::string_view ARG_MAP_MAX_CONNECTIONS = "-mapMaxConnections";
  static constexpr std::string_view CONFIG_MAP_ID = "mapId";
  static constexpr std::string_view ARG_MAP_ID = "-mapId";
  static constexpr std::string_view CONFIG_INSTANCE_ID = "instanceId";
  static constexpr std::string_view ARG_INSTANCE_ID = "-instanceId";
  // `ConfigReader` has no vector reader, so a position travels as three numbers. A negative value
  // is no problem: in `-instancePositionX -12.5` the argument after the flag is taken whatever it
  // starts with, giving -12.5.
  static constexpr std::string_view CONFIG_INSTANCE_POSITION_X = "instancePositionX";
  static constexpr std::string_view ARG_INSTANCE_POSITION_X = "-instancePositionX";
  static constexpr std::string_view CONFIG_INSTANCE_POSITION_Y = "instancePositionY";
  static constexpr std::string_view ARG_INSTANCE_POSITION_Y = "-instancePositionY";
  static constexpr std::string_view CONFIG_INSTANCE_POSITION_Z = "instancePositionZ";
  static constexpr std::string_view ARG_INSTANCE_POSITION_Z = "-instancePositionZ";
  static constexpr std::string_view CONFIG_INSTANCE_OVERRIDE_ROTATION = "instanceOverrideRotation";
  static constexpr std::string_view ARG_INSTANCE_OVERRIDE_ROTATION = "-instanceOverrideRotation";
  static constexpr std::string_view CONFIG_INSTANCE_ROTATION_X = "instanceRotationX";
  static constexpr std::string_view ARG_INSTANCE_ROTATION_X = "-instanceRotationX";
  static constexpr std::string_view CONFIG_INSTANCE_ROTATION_Y = "instanceRotationY";
  static constexpr std::string_view ARG_INSTANCE_ROTATION_Y = "-instanceRotationY";
  static constexpr std::string_view CONFIG_INSTANCE_ROTATION_Z = "instanceRotationZ";
  static constexpr std::string_view ARG_INSTANCE_ROTATION_Z = "-instanceRotationZ";
  static constexpr std::string_view CONFIG_CHAT_PORT = "chatPort";
  static constexpr std::string_view ARG_CHAT_PORT = "-chatPort";
  static constexpr std::string_view CONFIG_CHAT_MAX_CONNECTIONS = "chatMaxConnections";
  static constexpr std::string_view ARG_CHAT_MAX_CONNECTIONS = "-chatMaxConnections";
  // The stored spelling says `databaseManager`, unlike the constant's name, so a dictionary entry
  // called `databaseAddress` is not found.
  static constexpr std::string_view CONFIG_DATABASE_ADDRESS = "databaseManagerAddress";
  static constexpr std::string_view ARG_DATABASE_ADDRESS = "-databaseManagerAddress";
  static constexpr std::string_view CONFIG_DATABASE_PORT = "databaseManagerPort";
  static constexpr std::string_view ARG_DATABASE_PORT = "-databaseManagerPort";
  // These five role switches are spelled differently from the `start...OnAwake` fields of
  // `MMOServerInstance`, so the names cannot be swapped between the two.
  static constexpr std::string_view CONFIG_START_CENTRAL_SERVER = "startCentralServer";
  static constexpr std::string_view ARG_START_CENTRAL_SERVER = "-startCentralServer";
  static constexpr std::string_view CONFIG_START_MAP_SPAWN_SERVER = "startMapSpawnServer";
  static constexpr std::string_view ARG_START_MAP_SPAWN_SERVER = "-startMapSpawnServer";
  static constexpr std::string_view CONFIG_START_MAP_SERVER = "startMapServer";
  static constexpr std::string_view ARG_START_MAP_SERVER = "-startMapServer";
  static constexpr std::string_view CONFIG_START_CHAT_SERVER = "startChatServer";
  static constexpr std::string_view ARG_START_CHAT_SERVER = "-startChatServer";
  static constexpr std::string_view CONFIG_START_DATABASE_SERVER = "startDatabaseServer";
  static constexpr std::string_view ARG_START_DATABASE_SERVER = "-startDatabaseServer";

  // Both views point at string literals, which last as long as the program, so a copied pair stays
  // valid. A new setting needs its own entry in `kAll` and a higher array size: an entry too many
  // does not compile, but a size raised alone leaves a last pair of empty names.
  struct Pair {
    std::string_view config;
    std::string_view arg;
  };
  // Every pair, in the order above.
  static constexpr std::array<Pair, 31> kAll{{
      {CONFIG_DATABASE_OPTION_INDEX, ARG_DATABASE_OPTION_INDEX},
      {CONFIG_CENTRAL_ADDRESS, ARG_CENTRAL_ADDRESS},
      {CONFIG_CENTRAL_PORT, ARG_CENTRAL_PORT},
      {CONFIG_CENTRAL_MAX_CONNECTIONS, ARG_CENTRAL_MAX_CONNECTIONS},
      {CONFIG_MACHINE_ADDRESS, ARG_MACHINE_ADDRESS},
      {CONFIG_MAP_SPAWN_PORT, ARG_MAP_SPAWN_PORT},
      {CONFIG_MAP_SPAWN_MAX_CONNECTIONS, ARG_MAP_SPAWN_MAX_CONNECTIONS},
      {CONFIG_SPAWN_EXE_PATH, ARG_SPAWN_EXE_PATH},
      {CONFIG_NOT_SPAWN_IN_BATCH_MODE, ARG_NOT_SPAWN_IN_BATCH_MODE},
      {CONFIG_SPAWN_START_PORT, ARG_SPAWN_START_PORT},
      {CONFIG_SPAWN_MAPS, ARG_SPAWN_MAPS},
      {CONFIG_MAP_PORT, ARG_MAP_PORT},
      {CONFIG_MAP_MAX_CONNECTIONS, ARG_MAP_MAX_CONNECTIONS},
      {CONFIG_MAP_ID, ARG_MAP_ID},
      {CONFIG_INSTANCE_ID, ARG_INSTANCE_ID},
      {CONFIG_INSTANCE_POSITION_X, ARG_INSTANCE_POSITION_X},
      {CONFIG_INSTANCE_POSITION_Y, ARG_INSTANCE_POSITION_Y},
      {CONFIG_INSTANCE_POSITION_Z, ARG_INSTANCE_POSITION_Z},
      {CONFIG_INSTANCE_OVERRIDE_ROTATION, ARG_INSTANCE_OVERRIDE_ROTATION},
      {CONFIG_INSTANCE_ROTATION_X, ARG_INSTANCE_ROTATION_X},
      {CONFIG_INSTANCE_ROTATION_Y, ARG_INSTANCE_ROTATION_Y},
      {CONFIG_INSTANCE_ROTATION_Z, ARG_INSTANCE_ROTATION_Z},
      {CONFIG_CHAT_PORT, ARG_CHAT_PORT},
      {CONFIG_CHAT_MAX_CONNECTIONS, ARG_CHAT_MAX_CONNECTIONS},
      {CONFIG_DATABASE_ADDRESS, ARG_DATABASE_ADDRESS},
      {CONFIG_DATABASE_PORT, ARG_DATABASE_PORT},
      {CONFIG_START_CENTRAL_SERVER, ARG_START_CENTRAL_SERVER},
      {CONFIG_START_MAP_SPAWN_SERVER, ARG_START_MAP_SPAWN_SERVER},
      {CONFIG_START_MAP_SERVER, ARG_START_MAP_SERVER},
      {CONFIG_START_CHAT_SERVER, ARG_START_CHAT_SERVER},
      {CONFIG_START_DATABASE_SERVER, ARG_START_DATABASE_SERVER},
  }};
};

}  // namespace Varkendel::MMO
