#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"

namespace Engine {

// Ordered listeners. Listeners added during Invoke wait for the next Invoke; removal during
// Invoke takes effect at once (a removed listener is not called afterwards). A listener that
// throws is logged and the others are still called.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Handle = uint64_t;

  Handle Add(Listener listener) {
    Handle h = ++nextHandle_;
    listeners_.push_back({h, std::move(listener)});
    return h;
  }
  bool Remove(Handle handle) {
    for (auto& l : listeners_) {
      if (l.handle == handle) {
        l.handle = 0;
        l.fn = nullptr;
        if (depth_ == 0) Compact();
        return true;
      }
    }
    return false;
  }
  void Clear() {
    for (auto& l : listeners_) {
      l.handle = 0;
      l.fn = nullptr;
    }
    if (depth_ == 0) listeners_.clear();
  }
  size_t Count() const {
    size_t n = 0;
    for (const auto& l : listeners_) n += l.handle != 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) {
    ++depth_;
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n; ++i) {
      if (listeners_[i].handle == 0) continue;
      Listener fn = listeners_[i].fn;  // a copy: the listener may remove itself
      Guarded(nullptr, "An event listener", [&] { fn(args...); });
    }
    if (--depth_ == 0) Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }
  Handle operator+=(Listener listener) { return Add(std::move(listener)); }

 private:
  struct Entry {
    Handle handle;
    Listener fn;
  };
  void Compact() {
    std::erase_if(listeners_, [](const Entry& e) { return e.handle == 0; });
  }
  std::vector<Entry> listeners_;
  Handle nextHandle_ = 0;
  int depth_ = 0;
};

}  // namespace Engine
