// The multi-server road as a player or a script runs it headless: the central server, the chat
// server and a map spawner in this process, the spawner's two map servers children of the
// project's own roadhaven-server, and the real `roadhaven --mmo --headless` started as a child
// of its own (posix_spawn, an argument vector, no shell) with the test's throw-away certificate
// authority and a password file only this user may read. The run's exit code and its progress
// lines on the standard output tell what it did; the password never shows in what it wrote.
//
// The children run on their own clocks, so this process's worlds are stepped as real time goes
// by (the loop never sleeps; it yields between frames) and every wait is bounded in frames and
// in time.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/storage/TempFolder.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/servers/MapSpawnNetworkManager.h"
#include "support/CapturedLog.h"
#include "support/MapProcessesWorld.h"
#include "support/MapSpawnerWorld.h"
#include "support/RealCentralPlayer.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): posix_spawn hands it on

namespace Varkendel::MMO {
namespace {

// One child process of this test with its standard output and error in files; ended when it is
// still running as the test ends.
class ChildProcess {
 public:
  ChildProcess(std::vector<std::string> args, const std::filesystem::path& out, const std::filesystem::path& err)
      : out_(out), err_(err) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ChildProcess() {
    if (pid_ == 0 || exit_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ != 0; }
  // The exit code once the child ended (-1 for a signal), nothing while it runs.
  std::optional<int> Exited() {
    if (pid_ == 0 || exit_) return exit_;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exit_;
  }
  std::string Out() const { return Read(out_); }
  std::string Err() const { return Read(err_); }

 private:
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path out_;
  std::filesystem::path err_;
  pid_t pid_ = 0;
  std::optional<int> exit_;
};

class HeadlessMmoClientProcessTest : public ::testing::Test {
 protected:
  static constexpr const char* kPassword = "river-stone-42";

  TestSupport::MapProcessesWorld back;
  TestSupport::MapSpawnerWorld& w = back.spawner;
  TempFolder& folder = back.folder;
  std::string passwordFile;

  void SetUp() override { ASSERT_TRUE(back.Start(ROADHAVEN_SERVER_EXE)); }
  void TearDown() override { back.Stop(); }

  void Step() { back.Step(); }
  bool Until(const std::function<bool()>& done, int seconds) { return back.Until(done, seconds); }
  bool MapServersUp() const {
    const auto& registry = *w.central.server->Registry();
    return registry.Find(CentralServerPeerType::MapServer, "Meadow") &&
           registry.Find(CentralServerPeerType::MapServer, "Highlands");
  }

  // A password file holding `password`, readable by this user only.
  std::string PasswordFile(const std::string& password) {
    const std::string path = (folder.Path() / "password").string();
    {
      std::ofstream out(path);
      out << password << "\n";
    }
    EXPECT_EQ(::chmod(path.c_str(), 0600), 0);
    return path;
  }
  // `roadhaven --mmo --headless` against this process's central server as `user`, with `extra`
  // options after the common ones.
  std::vector<std::string> ClientArgs(const std::string& user, const std::string& password,
                                      const std::vector<std::string>& extra) {
    std::vector<std::string> args = {ROADHAVEN_CLIENT_EXE,
                                     "--mmo",
                                     "--headless",
                                     "--data",
                                     (folder.Path() / ("client-" + user)).string(),
                                     "--central",
                                     "127.0.0.1:" + std::to_string(w.central.Port()),
                                     "--certificate-authority",
                                     w.central.certificates.authorityFile,
                                     "--user",
                                     user,
                                     "--password-file",
                                     PasswordFile(password)};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
  // Steps this process's worlds until the child ends (bounded); its exit code, or nothing.
  std::optional<int> RunToTheEnd(ChildProcess& child, int seconds) {
    Until([&] { return child.Exited().has_value(); }, seconds);
    return child.Exited();
  }
};

// A new player registers, logs in, gets a character made, plays it on Meadow's child once that
// child checked the login's token with the central server, walks, takes the Warden's warp to
// Highlands' child, logs out and ends with 0.
TEST_F(HeadlessMmoClientProcessTest, TheClientLogsInPlaysOnMeadowWarpsToHighlandsAndLogsOut) {
  ASSERT_TRUE(w.Serve());
  ASSERT_TRUE(Until([&] { return MapServersUp(); }, 120)) << "the map servers did not register";
  TestSupport::CapturedLog log;
  ChildProcess client(ClientArgs("fern", kPassword, {"--register", "--character", "Fern", "--warp"}),
                      folder.Path() / "fern.out", folder.Path() / "fern.err");
  ASSERT_TRUE(client.Started());
  const std::optional<int> exit = RunToTheEnd(client, 240);
  const std::string out = client.Out();
  const std::string err = client.Err();
  ASSERT_TRUE(exit.has_value()) << "the client did not end\n" << out << err;
  EXPECT_EQ(*exit, 0) << out << err;
  const std::vector<std::string> road = {
      "Mmo: connected to the central server at 127.0.0.1:",
      "Mmo: registered 'fern'",
      "Mmo: logged in as 'fern'",
      "Mmo: no character yet; creating 'Fern'",
      "Mmo: characters: Fern",
      "Mmo: selected 'Fern': map 'Meadow' at 127.0.0.1:" + std::to_string(w.spawner->startPort),
      "Mmo: spawned on Meadow as 'Fern'",
      "Mmo: walked from",
      "Mmo: walked up to the Warden",
      "Mmo: warped to Highlands as 'Fern'",
      "Mmo: left the map server",
      "Mmo: logged out",
  };
  size_t at = 0;
  for (const std::string& line : road) {
    const size_t found = out.find(line, at);
    EXPECT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << out;
    if (found != std::string::npos) at = found;
  }
  EXPECT_NE(out.find("(map server port " + std::to_string(w.spawner->startPort + 1) + ", TLS on)"), std::string::npos)
      << out;
  // Meadow's child spawned the character only once the central server confirmed the login.
  EXPECT_TRUE(log.Has("map \"Meadow\" admits user ")) << out;
  EXPECT_EQ(out.find(kPassword), std::string::npos);
  EXPECT_EQ(err.find(kPassword), std::string::npos);
}

// A wrong password ends the run non-zero with the central server's refusal, before any map
// server hears of it.
TEST_F(HeadlessMmoClientProcessTest, AWrongPasswordEndsTheRunWithTheRefusal) {
  TestSupport::RealCentralPlayer gil(w.central, [this] { Step(); });
  w.clock.Add(gil.world);
  ASSERT_TRUE(gil.SignUpWith("gil", "Gil"));
  const std::string wrong = "not-the-password";
  ChildProcess client(ClientArgs("gil", wrong, {}), folder.Path() / "gil.out", folder.Path() / "gil.err");
  ASSERT_TRUE(client.Started());
  const std::optional<int> exit = RunToTheEnd(client, 120);
  const std::string out = client.Out();
  const std::string err = client.Err();
  ASSERT_TRUE(exit.has_value()) << "the client did not end\n" << out << err;
  EXPECT_NE(*exit, 0);
  EXPECT_NE(out.find("Mmo: failed: the central server refused the login of 'gil': wrong user name or password"),
            std::string::npos)
      << out << err;
  EXPECT_EQ(out.find("Mmo: logged in"), std::string::npos);
  EXPECT_EQ(out.find(wrong), std::string::npos);
  EXPECT_EQ(err.find(wrong), std::string::npos);
}

}  // namespace
}  // namespace Varkendel::MMO
