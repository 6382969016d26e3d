#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "mmo/accounts/PasswordHasher.h"

namespace Varkendel::MMO {

// Hashes and verifies passwords on worker threads, so the tick that asks never waits for Argon2.
// A job goes in with Submit; its result comes out of a later Poll, on the caller's thread. The
// password's bytes are wiped from the job once it is done.
class PasswordWorker {
 public:
  enum class JobKind : uint8_t { Hash, Verify };
  struct Result {
    uint64_t ticket = 0;
    JobKind kind = JobKind::Hash;
    bool ok = false;      // verified, or hashed
    std::string encoded;  // Hash: the encoded hash
  };

  explicit PasswordWorker(PasswordHasher hasher, int threads = 1);
  ~PasswordWorker();
  PasswordWorker(const PasswordWorker&) = delete;
  PasswordWorker& operator=(const PasswordWorker&) = delete;

  uint64_t SubmitHash(std::string password);
  uint64_t SubmitVerify(std::string encoded, std::string password);
  // Every result finished since the last poll (in no fixed order).
  std::vector<Result> Poll();
  // Blocks until every submitted job is finished (shutdown, benchmarks; never on a tick).
  void WaitIdle();
  size_t Pending() const;
  const PasswordHasher& Hasher() const { return hasher_; }

 private:
  struct Job {
    uint64_t ticket = 0;
    JobKind kind = JobKind::Hash;
    std::string encoded;
    std::string password;
  };
  uint64_t Submit(Job job);
  void Run();

  PasswordHasher hasher_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  std::vector<Result> done_;
  size_t running_ = 0;
  uint64_t nextTicket_ = 1;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace Varkendel::MMO
