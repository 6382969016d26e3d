#include "mmo/servers/PosixMapProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "mmo/servers/MapSpawnArguments.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere

namespace Varkendel::MMO {

namespace {

// The spawn attributes and file actions of one start, released with it.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawnattr_init(&attributes_);
    posix_spawn_file_actions_init(&files_);
    // Its own group, so that stopping it reaches what it starts too and a terminal's signals
    // meant for the spawner do not.
    posix_spawnattr_setpgroup(&attributes_, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int s : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD}) sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // The spawner's sockets and files stay its own.
    posix_spawn_file_actions_addclosefrom_np(&files_, 3);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&files_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  const posix_spawnattr_t* Attributes() const { return &attributes_; }
  const posix_spawn_file_actions_t* Files() const { return &files_; }

 private:
  posix_spawnattr_t attributes_{};
  posix_spawn_file_actions_t files_{};
};

}  // namespace

PosixMapProcessLauncher::PosixMapProcessLauncher(double terminateGraceSeconds) : grace_(terminateGraceSeconds) {}

PosixMapProcessLauncher::~PosixMapProcessLauncher() {
  {
    const std::lock_guard lock(mutex_);
    ++stopEpoch_;
    for (auto& [pid, child] : children_) Signal(pid, SIGKILL);
  }
  for (Worker& worker : workers_)
    if (worker.thread.joinable()) worker.thread.join();
}

bool PosixMapProcessLauncher::Launch(const MapProcessStart& start, MapProcessCallbacks callbacks) {
  uint64_t epoch = 0;
  {
    const std::lock_guard lock(mutex_);
    epoch = stopEpoch_;
  }
  auto done = std::make_shared<std::atomic<bool>>(false);
  try {
    std::thread thread([this, start, callbacks = std::move(callbacks), epoch, done] {
      Run(start, callbacks, epoch);
      done->store(true);
    });
    workers_.push_back(Worker{std::move(thread), done});
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void PosixMapProcessLauncher::Run(const MapProcessStart& start, const MapProcessCallbacks& callbacks,
                                  uint64_t stopEpoch) {
  const auto fail = [&callbacks](const std::string& error) {
    if (callbacks.failed) callbacks.failed(error);
    if (callbacks.ended) callbacks.ended(0);
  };
  if (const std::optional<std::string> refusal = ExecutableRefusal(start.path)) {
    fail(*refusal);
    return;
  }
  std::vector<std::string> items;
  items.reserve(start.arguments.size() + 1);
  items.push_back(start.path);
  items.insert(items.end(), start.arguments.begin(), start.arguments.end());
  std::vector<char*> argv;
  argv.reserve(items.size() + 1);
  for (std::string& item : items) argv.push_back(item.data());
  argv.push_back(nullptr);

  const SpawnSetup setup;
  pid_t pid = 0;
  int error = 0;
  {
    // Under the lock: a StopAll either sees this child or made this start give up first.
    const std::lock_guard lock(mutex_);
    if (stopEpoch != stopEpoch_) {
      error = ECANCELED;
    } else {
      error = posix_spawn(&pid, start.path.c_str(), setup.Files(), setup.Attributes(), argv.data(), environ);
      if (error == 0) children_[pid] = Child{};
    }
  }
  if (error != 0) {
    fail(error == ECANCELED ? std::string("the spawner stopped before it started") : std::strerror(error));
    return;
  }
  if (callbacks.started) callbacks.started(static_cast<int32_t>(pid));
  // Wait without reaping: until it is reaped below, its pid stays its own, so a signal sent under
  // the lock meanwhile can only reach it.
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  {
    const std::lock_guard lock(mutex_);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    children_.erase(pid);
  }
  if (callbacks.ended) callbacks.ended(static_cast<int32_t>(pid));
}

void PosixMapProcessLauncher::Signal(pid_t pid, int signal) {
  // The group first (the child and what it started); a child that left its group still gets it.
  if (kill(-pid, signal) != 0) kill(pid, signal);
}

void PosixMapProcessLauncher::StopAll() {
  const std::lock_guard lock(mutex_);
  ++stopEpoch_;
  const Clock::time_point now = Clock::now();
  for (auto& [pid, child] : children_) {
    if (child.terminating) continue;
    Signal(pid, SIGTERM);
    child.terminating = true;
    child.terminatedAt = now;
  }
}

void PosixMapProcessLauncher::Poll() {
  {
    const std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    for (auto& [pid, child] : children_) {
      if (!child.terminating || child.killed || now - child.terminatedAt < grace_) continue;
      Signal(pid, SIGKILL);
      child.killed = true;
    }
  }
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->done->load()) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

std::vector<int32_t> PosixMapProcessLauncher::Processes() const {
  const std::lock_guard lock(mutex_);
  std::vector<int32_t> pids;
  pids.reserve(children_.size());
  for (const auto& [pid, child] : children_) pids.push_back(static_cast<int32_t>(pid));
  return pids;
}

}  // namespace Varkendel::MMO
