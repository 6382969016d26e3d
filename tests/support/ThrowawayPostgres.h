#pragma once

#include <fcntl.h>
#include <glob.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/FreeUdpPort.h"

extern char** environ;

namespace TestSupport {

// A PostgreSQL server of its own for a test: initdb into a temporary folder, pg_ctl on a loopback
// port picked free, stopped and removed with the object. Run as root, the server runs as `nobody`
// (PostgreSQL refuses root), through runuser. When it cannot start, Ok() is false and Why() says
// why, for the test's skip message.
class ThrowawayPostgres {
 public:
  ThrowawayPostgres() {
    const std::string bin = FindBinaries();
    if (bin.empty()) {
      why_ = "no PostgreSQL server programs under /usr/lib/postgresql (scripts/bootstrap installs postgresql)";
      return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "roadhaven-postgres-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      why_ = "cannot make a temporary folder";
      return;
    }
    folder_ = pattern;
    asNobody_ = ::geteuid() == 0;
    if (asNobody_ && ::chown(folder_.c_str(), 65534, 65534) != 0) {
      why_ = "cannot hand the temporary folder to nobody";
      return;
    }
    data_ = folder_ + "/data";
    pgCtl_ = bin + "/pg_ctl";
    if (Run({bin + "/initdb", "-D", data_, "-U", "roadhaven", "-A", "trust", "-E", "UTF8", "--no-locale", "--no-sync"},
            "initdb.log") != 0) {
      why_ = "initdb failed: " + Tail("initdb.log");
      return;
    }
    // A port picked free can be taken before the server binds it: try a few.
    for (int attempt = 0; attempt < 3 && !ok_; ++attempt) {
      port_ = FreeTcpPort();
      const std::string options = "-p " + std::to_string(port_) + " -k " + folder_ +
                                  " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=40";
      ok_ = Run({pgCtl_, "-D", data_, "-l", folder_ + "/server.log", "-w", "-t", "30", "-o", options, "start"},
                "pg_ctl.log") == 0;
    }
    if (!ok_) why_ = "pg_ctl could not start the server: " + Tail("server.log");
  }
  ~ThrowawayPostgres() {
    if (ok_) Run({pgCtl_, "-D", data_, "-m", "immediate", "-w", "stop"}, "pg_ctl-stop.log");
    if (!folder_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(folder_, ec);
    }
  }
  ThrowawayPostgres(const ThrowawayPostgres&) = delete;
  ThrowawayPostgres& operator=(const ThrowawayPostgres&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Why() const { return why_; }
  uint16_t Port() const { return port_; }
  std::string ConnectionString(const std::string& database = "postgres") const {
    return "host=127.0.0.1 port=" + std::to_string(port_) + " user=roadhaven dbname=" + database;
  }

 private:
  static std::string FindBinaries() {
    glob_t found{};
    std::vector<std::string> folders;
    if (::glob("/usr/lib/postgresql/*/bin/initdb", 0, nullptr, &found) == 0)
      for (size_t i = 0; i < found.gl_pathc; ++i)
        folders.push_back(std::filesystem::path(found.gl_pathv[i]).parent_path().string());
    ::globfree(&found);
    if (folders.empty()) return {};
    std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return folders.back();
  }

  // Runs a program (as nobody when we are root) in the folder, its output into `logName`; its
  // exit code, or -1.
  int Run(std::vector<std::string> args, const std::string& logName) const {
    if (asNobody_) args.insert(args.begin(), {"/usr/sbin/runuser", "-u", "nobody", "--"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
    const std::string log = folder_ + "/" + logName;
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Tail(const std::string& logName) const {
    std::ifstream in(folder_ + "/" + logName);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    if (all.size() > 600) all = all.substr(all.size() - 600);
    return all.empty() ? "(no output)" : all;
  }

  std::string folder_;
  std::string data_;
  std::string pgCtl_;
  bool asNobody_ = false;
  bool ok_ = false;
  std::string why_;
  uint16_t port_ = 0;
};

}  // namespace TestSupport
