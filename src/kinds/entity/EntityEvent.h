#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guarded.h"

namespace Varkendel {

// A multicast event of an entity. Adding and removing a subscriber swap the whole subscriber
// list by compare-and-exchange, so any code may subscribe at any time; raising reads the list
// without a lock (raising happens on the main loop only). An event without subscribers costs a
// flag read.
template <class... Args>
class EntityEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Handle = uint64_t;

  EntityEvent() = default;
  EntityEvent(const EntityEvent&) = delete;
  EntityEvent& operator=(const EntityEvent&) = delete;

  Handle Add(Listener listener) {
    const Handle handle = nextHandle_.fetch_add(1) + 1;
    Swap([&](List& list) {
      list.push_back({handle, listener});
      return true;
    });
    return handle;
  }
  Handle operator+=(Listener listener) { return Add(std::move(listener)); }

  bool Remove(Handle handle) {
    return Swap(
        [&](List& list) { return std::erase_if(list, [&](const Entry& e) { return e.handle == handle; }) > 0; });
  }
  void Clear() {
    list_.store(nullptr);
    any_.store(false);
  }
  bool Empty() const { return !any_.load(std::memory_order_acquire); }

  void Invoke(Args... args) const {
    if (!any_.load(std::memory_order_acquire)) return;
    const std::shared_ptr<const List> list = list_.load();
    if (!list) return;
    for (const Entry& e : *list) Engine::Guarded(nullptr, "An entity event subscriber", [&] { e.fn(args...); });
  }

 private:
  struct Entry {
    Handle handle;
    Listener fn;
  };
  using List = std::vector<Entry>;

  // Applies `change` to a copy of the list and publishes it; retried when another thread
  // published first.
  template <class Change>
  bool Swap(Change&& change) {
    std::shared_ptr<const List> current = list_.load();
    for (;;) {
      auto next = std::make_shared<List>(current ? *current : List{});
      if (!change(*next)) return false;
      const bool empty = next->empty();
      std::shared_ptr<const List> published = empty ? nullptr : std::shared_ptr<const List>(std::move(next));
      if (list_.compare_exchange_weak(current, published)) {
        any_.store(!empty);
        // A subscriber published by another thread between the swap and the flag keeps the flag up.
        if (empty && list_.load()) any_.store(true);
        return true;
      }
    }
  }

  std::atomic<std::shared_ptr<const List>> list_;
  std::atomic<bool> any_{false};
  std::atomic<Handle> nextHandle_{0};
};

}  // namespace Varkendel
