#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace Varkendel::MMO {

// A first-in, first-out queue that several threads may push to and pop from at once: a deque
// behind a mutex, held only for one push, pop or clear.
template <class T>
class ConcurrentQueue {
 public:
  void Push(T value) {
    const std::lock_guard lock(mutex_);
    items_.push_back(std::move(value));
  }
  std::optional<T> TryPop() {
    const std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    T value = std::move(items_.front());
    items_.pop_front();
    return value;
  }
  void Clear() {
    std::deque<T> dropped;
    {
      const std::lock_guard lock(mutex_);
      dropped.swap(items_);
    }  // what was queued is destroyed outside the lock
  }
  bool Empty() const {
    const std::lock_guard lock(mutex_);
    return items_.empty();
  }
  size_t Size() const {
    const std::lock_guard lock(mutex_);
    return items_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<T> items_;
};

}  // namespace Varkendel::MMO
