/*
 * Checks how server start options are put together from JSON settings, command-line flags and the
 * environment, and which input is refused on the way. Most table rows go through Read(), which
 * applies settings and then flags to one options object, so the later source wins. Tests on real
 * files set the permission bits, because a secret is accepted from a file closed to group and
 * others. The last test carries a settings file through flags, role choice and conversion into a
 * running central server, then connects to it over loopback.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/CentralServerRole.h"
#include "app/ServerStartOptions.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"
#include "mmo/servers/ConfigReader.h"
#include "support/FreeUdpPort.h"
#include "support/TestCertificates.h"

namespace Roadhaven {
namespace {

using Varkendel::MMO::ConfigError;
using Args = std::vector<std::string>;

// Shared by the tests that search messages and log entries for a leak. One row of the refusal
// table spells the same text out inside a raw JSON literal, so the two must be changed together,
// or that row's leak check would look for the wrong text.
constexpr const char* kSecret = "s3cr3t-registration-key-for-tests";

// A settings file in a folder of its own, with the permissions given.
std::string WriteFile(const TempFolder& folder, const std::string& name, const std::string& text, mode_t mode) {
  const std::string path = (folder.Path() / name).string();
  // The stream is a temporary that is destroyed at the end of this statement, so the text is
  // flushed and the file closed before its mode changes and a reader opens it.
  std::ofstream(path) << text;
  ::chmod(path.c_str(), mode);
  return path;
}

// Builds options the way the table tests need them: defaults first, then settings, then flags,
// with warnings from both readers gathered in that order. A ConfigError from either reader passes
// through to the caller.
ServerStartOptions Read(const std::string& settings, const Args& flags, std::vector<std::string>& warnings) {
  ServerStartOptions options;
  // Empty text stands for no settings file and must skip the parser, which throws on empty input.
  // With false as the third argument a registerSecret in the settings is refused as coming from a
  // readable file, which the last refusal row depends on.
  if (!settings.empty()) ReadServerSettings(nlohmann::json::parse(settings), options, false, warnings);
  // Has to follow the settings, since a flag overwrites the field that the file filled.
  ReadServerFlags(flags, options, warnings);
  return options;
}

// One row of input and the options expected from it. The member initialisers repeat the defaults
// of ServerStartOptions, so a row names just the fields it changes, and a changed default must be
// changed here too. Designated initialisers have to keep the order in which the members are
// declared.
struct Case {
  const char* what;
  const char* settings;
  // Holds the arguments alone, without a program name in front.
  Args flags;
  // What the options hold afterwards, compared field by field below.
  int32_t centralPort = 6000;
  std::string centralAddress = "127.0.0.1";
  int32_t mapPort = 7800;
  std::string mapId{};
  std::vector<std::string> spawnMaps{};
  bool startMapServer = false;
  bool instanceOverrideRotation = false;
  float instancePositionY = 0.0f;
  int32_t databaseManagerPort = 6003;
};

class ServerOptionsFromFileAndFlags : public ::testing::TestWithParam<Case> {};

// Compares each expected field on every row, so a setting that spills into a neighbouring field
// fails as well as one that is lost.
TEST_P(ServerOptionsFromFileAndFlags, FlagsWinAndMissingKeysKeepTheirDefaults) {
  const Case& c = GetParam();
  std::vector<std::string> warnings;
  const ServerStartOptions o = Read(c.settings, c.flags, warnings);
  EXPECT_EQ(o.centralPort, c.centralPort) << c.what;
  EXPECT_EQ(o.centralAddress, c.centralAddress) << c.what;
  EXPECT_EQ(o.mapPort, c.mapPort) << c.what;
  EXPECT_EQ(o.mapId, c.mapId) << c.what;
  EXPECT_EQ(o.spawnMaps, c.spawnMaps) << c.what;
  EXPECT_EQ(o.startMapServer, c.startMapServer) << c.what;
  EXPECT_EQ(o.instanceOverrideRotation, c.instanceOverrideRotation) << c.what;
  EXPECT_FLOAT_EQ(o.instancePositionY, c.instancePositionY) << c.what;
  EXPECT_EQ(o.databaseManagerPort, c.databaseManagerPort) << c.what;
  // Shows that flags with no field compared above, such as -batchmode, -nographics and
  // -machineAddress, are known to the reader, and that keys beginning with an underscore are
  // passed over silently.
  EXPECT_TRUE(warnings.empty()) << c.what << ": " << (warnings.empty() ? "" : warnings.front());
}

// In the row with flags over the file, mapPort is 8100 in the file and 8001 in the flags, so 8001
// stays, while centralPort has no flag and keeps the file's 6100. A value flag takes the next
// argument even if it starts with a dash, as "-2.25" does for -instancePositionY. The list flag
// splits at each bar and keeps empty parts, so "a|b||c" gives four entries, and it replaces the
// file's list instead of adding to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerOptionsFromFileAndFlags,
    ::testing::Values(
        Case{.what = "nothing: the defaults", .settings = "", .flags = {}},
        Case{.what = "the file only",
             .settings = R"({"centralPort": 6100, "mapId": "Harbor", "spawnMaps": ["Meadow", "Harbor"]})",
             .flags = {},
             .centralPort = 6100,
             .mapId = "Harbor",
             .spawnMaps = {"Meadow", "Harbor"}},
        Case{.what = "flags over the file",
             .settings = R"({"centralPort": 6100, "mapPort": 8100, "mapId": "Harbor", "centralAddress": "10.0.0.5"})",
             .flags = {"-mapPort", "8001", "-mapId", "Meadow"},
             .centralPort = 6100,
             .centralAddress = "10.0.0.5",
             .mapPort = 8001,
             .mapId = "Meadow"},
        Case{.what = "flags only, as the map spawner writes them",
             .settings = "",
             .flags = {"-batchmode",
                       "-nographics",
                       "-centralAddress",
                       "10.0.0.9",
                       "-centralPort",
                       "6200",
                       "-machineAddress",
                       "10.0.0.9",
                       "-mapPort",
                       "8002",
                       "-mapId",
                       "Meadow",
                       "-instanceId",
                       "i-1",
                       "-instancePositionX",
                       "1.5",
                       "-instancePositionY",
                       "-2.25",
                       "-instancePositionZ",
                       "3",
                       "-instanceOverrideRotation",
                       "-startMapServer"},
             .centralPort = 6200,
             .centralAddress = "10.0.0.9",
             .mapPort = 8002,
             .mapId = "Meadow",
             .startMapServer = true,
             .instanceOverrideRotation = true,
             .instancePositionY = -2.25f},
        Case{.what = "a list flag over the file's list",
             .settings = R"({"spawnMaps": ["Meadow"]})",
             .flags = {"-spawnMaps", "a|b||c"},
             .spawnMaps = {"a", "b", "", "c"}},
        Case{.what = "a start flag turns a role on over the file",
             .settings = R"({"startMapServer": false})",
             .flags = {"-startMapServer"},
             .startMapServer = true},
        Case{.what = "comments are no settings",
             .settings = R"({"_comment": "x", "_ports": ["y"], "databaseManagerPort": 6300})",
             .flags = {},
             .databaseManagerPort = 6300}));

// One row of input that must end in a ConfigError. The rows are filled by position, so the order
// of the members matters.
struct Refusal {
  const char* what;
  const char* settings;
  Args flags;
  const char* message;  // text the error holds
};

class ServerOptionsRefused : public ::testing::TestWithParam<Refusal> {};

// Expects a throw on each row. Another exception type is not caught here and fails the test, so a
// bare JSON error would not pass for a clear refusal.
TEST_P(ServerOptionsRefused, WithAClearError) {
  const Refusal& c = GetParam();
  std::vector<std::string> warnings;
  try {
    Read(c.settings, c.flags, warnings);
    // Reached when Read() returns normally, which would otherwise let the row pass without a
    // check.
    ADD_FAILURE() << c.what << ": taken";
  } catch (const ConfigError& e) {
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    // Checked on every row, though it matters for those that carry the secret: the error may name
    // the flag or key but must not repeat the value.
    EXPECT_EQ(std::string(e.what()).find(kSecret), std::string::npos) << c.what;
  }
}

// JSON types are strict: the text "6000" is refused for a port and not converted. A value flag at
// the end of the arguments, like -centralAddress here, has nothing to take and is an error. The
// secret is refused in both the single-dash and the double-dash spelling, and -storePostgres is
// refused for the password inside its connection string.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerOptionsRefused,
    ::testing::Values(
        Refusal{"a port as text", R"({"centralPort": "6000"})", {}, "\"centralPort\" holds text where an integer"},
        Refusal{"a map list as text", R"({"spawnMaps": "Meadow|Harbor"})", {}, "\"spawnMaps\" holds text where a list"},
        Refusal{"a start choice as text", R"({"startChatServer": "yes"})", {}, "\"startChatServer\" holds text"},
        Refusal{
            "a position that is no number", R"({"instancePositionX": "1"})", {}, "\"instancePositionX\" holds text"},
        Refusal{"a port flag that is no number", "", {"-mapPort", "abc"}, "-mapPort wants a whole number, not 'abc'"},
        Refusal{
            "a position flag that is no number", "", {"-instancePositionZ", "up"}, "-instancePositionZ wants a number"},
        Refusal{
            "a value flag given last", "", {"-mapId", "Meadow", "-centralAddress"}, "-centralAddress wants a value"},
        Refusal{"the secret as a flag", "", {"-registerSecret", kSecret}, "cannot be given on the command line"},
        Refusal{"the secret as a double-dash option",
                "",
                {"--register-secret", kSecret},
                "cannot be given on the command line"},
        Refusal{"a store password as a flag",
                "",
                {"-storePostgres", std::string("host=db password=") + kSecret},
                "holds a password"},
        Refusal{"a secret in a file others may read",
                R"({"registerSecret": "s3cr3t-registration-key-for-tests"})",
                {},
                "\"registerSecret\" holds a secret, but the settings file is readable"}));

// Unknown names are reported and skipped, unlike values of the wrong type, which throw. The valid
// chatPort next to the misspelt key still has to arrive.
TEST(ServerOptions, WarnsOfWhatIsNoSettingAndGoesOn) {
  std::vector<std::string> warnings;
  const ServerStartOptions o = Read(R"({"mapPrt": 8001, "chatPort": 6500})", {"-chatPrt", "1", "stray"}, warnings);
  EXPECT_EQ(o.chatPort, 6500);
  // The order is part of the check: settings come first, then flags from left to right. An unknown
  // flag does not swallow the argument after it, so "-chatPrt", "1" gives two warnings, one for
  // the flag and one for the stray value.
  EXPECT_EQ(warnings,
            (std::vector<std::string>{"there is no setting \"mapPrt\" (ignored)", "there is no flag -chatPrt (ignored)",
                                      "the argument '1' follows no flag (ignored)",
                                      "the argument 'stray' follows no flag (ignored)"}));
}

TEST(ServerOptions, ChecksPortsAndConnectionLimits) {
  ServerStartOptions o;
  EXPECT_NO_THROW(ValidateServerOptions(o));
  // Fits the 32-bit field but lies above 65535, the highest port number, so the range has to be
  // checked separately from the parsing.
  o.chatPort = 70000;
  EXPECT_THROW(ValidateServerOptions(o), ConfigError);
  // Back in range, so that the next throw can come from the connection limit alone.
  o.chatPort = 6002;
  o.mapMaxConnections = 0;
  EXPECT_THROW(ValidateServerOptions(o), ConfigError);
}

// The shipped sample: every role's settings, read with no warning, none of them a secret.
TEST(ServerOptions, TheSampleSettingsFileParsesWithNoWarning) {
  const std::string sample =
      (std::filesystem::path(Engine::BuildContentDir()) / "server" / "roadhaven-server.json.sample").string();
  ServerStartOptions o;
  std::vector<std::string> warnings;
  ReadServerSettingsFile(sample, o, warnings);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(o.centralPort, 6000);
  EXPECT_EQ(o.spawnMaps, (std::vector<std::string>{"Meadow", "Highlands"}));
  EXPECT_EQ(o.spawnStartPort, 8000);
  EXPECT_EQ(o.chatPort, 6002);
  // The sample names a PostgreSQL store, and reading it raised no refusal, so its connection
  // string counts as free of a password.
  EXPECT_FALSE(o.storePostgres.empty());
  EXPECT_TRUE(o.registerSecret.empty());
  EXPECT_NO_THROW(ValidateServerOptions(o));
}

TEST(ServerOptions, ASecretComesFromAProtectedFileOrTheEnvironmentAndIsNeverLogged) {
  TempFolder folder;
  // The secret appears twice, as registerSecret and inside the store password, so one search for
  // kSecret later covers both leaks.
  const std::string text = std::string(R"({"registerSecret": ")") + kSecret +
                           R"(", "storePostgres": "host=db user=roadhaven password=pg-)" + kSecret + R"("})";
  std::vector<std::string> warnings;

  ServerStartOptions open;
  // Mode 0644 lets group and others read the file, which is enough for a refusal when the text
  // holds a secret.
  const std::string readable = WriteFile(folder, "open.json", text, 0644);
  try {
    ReadServerSettingsFile(readable, open, warnings);
    ADD_FAILURE() << "a secret in a readable file was taken";
  } catch (const ConfigError& e) {
    // The message has to name the file and the command that cures the problem, so an operator can
    // act on it.
    EXPECT_NE(std::string(e.what()).find("open.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("chmod 600"), std::string::npos) << e.what();
  }

  ServerStartOptions guarded;
  // The same text as before with mode 0600, so the permission bits alone decide between refusal
  // and acceptance.
  ReadServerSettingsFile(WriteFile(folder, "guarded.json", text, 0600), guarded, warnings);
  EXPECT_EQ(guarded.registerSecret, kSecret);

  // The environment wins over the file.
  const std::map<std::string, std::string> environment{{kRegisterSecretVariable, "from-the-environment"}};
  // Runs on options already filled from the file, as the environment wins by overwriting them. The
  // lookup is passed in as a function, so the test does not touch the real process environment.
  ReadServerEnvironment(
      [&environment](const std::string& name) -> std::optional<std::string> {
        const auto it = environment.find(name);
        return it == environment.end() ? std::nullopt : std::optional<std::string>(it->second);
      },
      guarded);
  EXPECT_EQ(guarded.registerSecret, "from-the-environment");

  // The environment's value replaced the secret above. It is put back so that the options
  // described below hold the very text the log is searched for.
  guarded.registerSecret = kSecret;
  // Created before the Info call so that the entry is there to inspect.
  Engine::LogCapture log;
  const std::string line = DescribeServerOptions(guarded);
  Engine::Log::Info(line);
  // The description may tell that a secret is set, but not what it is.
  EXPECT_NE(line.find("registration secret set"), std::string::npos) << line;
  for (const Engine::LogEntry& entry : log.Entries())
    EXPECT_EQ(entry.message.find(kSecret), std::string::npos) << entry.message;
}

// The older --config file is held to the same rule once it gives the central role a secret.
TEST(ServerOptions, AConfigFileWithASecretMustBeProtected) {
  // Walks one settings object through several states against a shared and a private file. The
  // files hold no secret themselves, so the answer rests on the settings passed in together with
  // the mode of the file.
  TempFolder folder;
  const std::string shared = WriteFile(folder, "central.ini", "role = central\n", 0644);
  const std::string own = WriteFile(folder, "own.ini", "role = central\n", 0600);
  CentralRoleSettings central;
  EXPECT_EQ(ConfigFileSecretRefusal(shared, central), std::nullopt);
  central.postgres = "host=db user=roadhaven";
  // A connection string without a password is no secret, so a readable file is still accepted.
  EXPECT_EQ(ConfigFileSecretRefusal(shared, central), std::nullopt);
  central.postgres = "host=db user=roadhaven password=pg";
  EXPECT_TRUE(ConfigFileSecretRefusal(shared, central).has_value());
  // Cleared so that the next refusal is due to the registration secret and not to the store
  // password.
  central.postgres.clear();
  central.registerSecret = kSecret;
  const std::optional<std::string> refusal = ConfigFileSecretRefusal(shared, central);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_NE(refusal->find("central.ini' is readable by its group or by others"), std::string::npos) << *refusal;
  EXPECT_EQ(refusal->find(kSecret), std::string::npos);
  // The secret is still set; the 0600 file makes the difference.
  EXPECT_EQ(ConfigFileSecretRefusal(own, central), std::nullopt);
}

// Covers the default, the explicit role and their mix with the start choices. With neither given,
// the result is lan-host.
TEST(ServerOptions, RolesComeFromTheRoleOptionAndTheStartNames) {
  ServerStartOptions o;
  using Roles = std::vector<std::string>;
  EXPECT_EQ(ChosenRoles(o, std::nullopt), Roles{"lan-host"});
  EXPECT_EQ(ChosenRoles(o, std::string("lan-host")), Roles{"lan-host"});
  EXPECT_EQ(ChosenRoles(o, std::string("chat")), Roles{"chat"});
  o.startChatServer = true;
  o.startCentralServer = true;
  // Chat was switched on before central, yet central comes first: the list has a fixed order and
  // does not follow the order of the choices.
  EXPECT_EQ(ChosenRoles(o, std::nullopt), (Roles{"central", "chat"}));
  // The role option adds to the start choices, and map-spawner takes its place between central and
  // chat.
  EXPECT_EQ(ChosenRoles(o, std::string("map-spawner")), (Roles{"central", "map-spawner", "chat"}));
  // Chat is chosen twice here, by option and by start choice, and is listed once.
  EXPECT_EQ(ChosenRoles(o, std::string("chat")), (Roles{"central", "chat"}));
  // lan-host cannot be joined with the start choices, so the mix is an error and neither side
  // silently wins.
  EXPECT_THROW(ChosenRoles(o, std::string("lan-host")), ConfigError);
}

// Tells whether something listens on the loopback port by opening one TCP connection and closing
// it again. The kernel completes the handshake for a listening socket, so the call need not wait
// for the server to accept. If no socket can be made, fd is -1, connect fails and the result is
// false.
bool Accepts(uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Port and address go into the structure in network byte order, hence htons and htonl.
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return connected;
}

// The settings file reaches the real central server as the start-up runs it: it listens on the
// file's port with the file's certificate and opens the file's store.
TEST(ServerOptions, TheCentralRoleRunsOnTheFilesSettings) {
  TempFolder folder;
  TestSupport::TestCertificates certificates;
  const uint16_t port = TestSupport::FreeTcpPort();
  // Binding to port 0 would let the system choose a port, and the connection attempt below would
  // not know which one.
  ASSERT_NE(port, 0);
  const std::string store = (folder.Path() / "central.sqlite").string();
  nlohmann::json settings{{"centralPort", port},
                          {"bindAddress", "127.0.0.1"},
                          {"certificateFile", certificates.server.certificateFile},
                          {"privateKeyFile", certificates.server.keyFile},
                          {"storeSqlite", store},
                          {"storePostgres", ""},
                          {"startCentralServer", true}};
  ServerStartOptions o;
  std::vector<std::string> warnings;
  ReadServerSettingsFile(WriteFile(folder, "central.json", settings.dump(), 0600), o, warnings);
  // Applied after the file, as at start-up; the value 12 is then followed through
  // CentralSettingsOf to show that flags reach the role's own settings.
  ReadServerFlags({"-centralMaxConnections", "12"}, o, warnings);
  // No role option is passed, so startCentralServer in the file is what selects the role.
  ASSERT_EQ(ChosenRoles(o, std::nullopt), std::vector<std::string>{"central"});
  const CentralRoleSettings central = CentralSettingsOf(o);
  EXPECT_EQ(central.maxConnections, 12);

  int frames = 0;
  bool accepted = false;
  // The server calls this function again and again and stops once it returns true. The first call
  // just counts, the second tries the connection and the third ends the run, so frames goes 1, 2,
  // 3.
  const int code = RunCentralServer(central, [&] {
    if (++frames == 2) accepted = Accepts(port);
    return frames >= 3;
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(accepted);
  // The test itself does not create this file, so its presence shows that the server opened the
  // store named in the settings.
  EXPECT_TRUE(std::filesystem::exists(store));
}

}  // namespace
}  // namespace Roadhaven
