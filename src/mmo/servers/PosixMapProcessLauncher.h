#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "mmo/servers/IMapProcessLauncher.h"

namespace Varkendel::MMO {

// Starts each map server with posix_spawn: the executable itself (no shell, no search of PATH)
// with an argument vector, in a process group of its own, with the signals a server stops on at
// their defaults and no descriptor of this process but the standard three. A thread per process
// waits for that process only (waitid on its pid) and reaps it.
//
// StopAll sends SIGTERM to the group of every child it started that is not reaped yet; a child
// still there terminateGraceSeconds later gets SIGKILL (from Poll). A child is signalled only
// while its waiting thread has not reaped it, under the same lock, so its pid is never one that
// another process has taken over. The destructor kills what is left with SIGKILL and joins every
// thread.
class PosixMapProcessLauncher : public IMapProcessLauncher {
 public:
  explicit PosixMapProcessLauncher(double terminateGraceSeconds = 3.0);
  ~PosixMapProcessLauncher() override;
  PosixMapProcessLauncher(const PosixMapProcessLauncher&) = delete;
  PosixMapProcessLauncher& operator=(const PosixMapProcessLauncher&) = delete;

  bool Launch(const MapProcessStart& start, MapProcessCallbacks callbacks) override;
  void StopAll() override;
  void Poll() override;
  std::vector<int32_t> Processes() const override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Child {
    bool terminating = false;
    bool killed = false;
    Clock::time_point terminatedAt;
  };
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  void Run(const MapProcessStart& start, const MapProcessCallbacks& callbacks, uint64_t stopEpoch);
  // With mutex_ held.
  static void Signal(pid_t pid, int signal);

  std::chrono::duration<double> grace_;
  mutable std::mutex mutex_;
  std::map<pid_t, Child> children_;  // started and not yet reaped
  uint64_t stopEpoch_ = 0;           // StopAll's count: a thread of an earlier one starts nothing
  std::vector<Worker> workers_;      // main loop only
};

}  // namespace Varkendel::MMO
