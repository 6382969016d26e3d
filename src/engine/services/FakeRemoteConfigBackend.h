#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "engine/services/RemoteConfigBackend.h"

namespace Engine {

// Test backend: answers fetches from a script, in order, at once (on the fetching worker).
// With the script empty a fetch fails with an error. Thread-safe: the test keeps a pointer to it.
class FakeRemoteConfigBackend : public RemoteConfigBackend {
 public:
  void Push(RemoteFetchResult result);
  // The next fetch throws instead of answering (a faulted fetch).
  void PushThrow(std::string message);
  // While held, fetches wait (the status reads pending) until Release, at most `bound`.
  void Hold();
  void Release();
  int FetchCount() const;

  RemoteFetchResult Fetch() override;

  static constexpr std::chrono::seconds bound{10};

 private:
  struct Step {
    RemoteFetchResult result;
    bool throws = false;
  };
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::deque<Step> script_;
  bool held_ = false;
  int fetches_ = 0;
};

}  // namespace Engine
