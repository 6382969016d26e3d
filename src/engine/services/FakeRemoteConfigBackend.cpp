/*
 * Plays scripted answers to a fetching thread while the test steers it from another. One mutex
 * guards the script, the hold flag and the count.
 */
#include "engine/services/FakeRemoteConfigBackend.h"

#include <stdexcept>

namespace Engine {

void FakeRemoteConfigBackend::Push(RemoteFetchResult result) {
  std::lock_guard lock(mutex_);
  script_.push_back({std::move(result), false});
}

void FakeRemoteConfigBackend::PushThrow(std::string message) {
  std::lock_guard lock(mutex_);
  script_.push_back({RemoteFetchResult::Failed(std::move(message)), true});
}

void FakeRemoteConfigBackend::Hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void FakeRemoteConfigBackend::Release() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  // Notified after the lock is dropped, so the woken fetch can take the mutex at once.
  released_.notify_all();
}

int FakeRemoteConfigBackend::FetchCount() const {
  std::lock_guard lock(mutex_);
  return fetches_;
}

RemoteFetchResult FakeRemoteConfigBackend::Fetch() {
  std::unique_lock lock(mutex_);
  // Counted before the wait, so a test can see that a held fetch has begun.
  ++fetches_;
  // Waiting gives up the mutex, so Push and Release can get in. A timeout leaves the script
  // untouched.
  if (!released_.wait_for(lock, bound, [this] { return !held_; })) {
    return RemoteFetchResult::Failed("the test never released the fetch");
  }
  if (script_.empty()) return RemoteFetchResult::Failed("no scripted answer");
  Step step = std::move(script_.front());
  script_.pop_front();
  if (step.throws) throw std::runtime_error(step.result.message);
  return step.result;
}

}  // namespace Engine
