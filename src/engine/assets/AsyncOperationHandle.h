#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"

namespace Engine {

enum class AsyncOperationStatus : uint8_t { None = 0, Succeeded = 1, Failed = 2 };

namespace detail {

// A scene object result is held weakly, so a destroyed instance reads as null.
template <class T>
struct AsyncResultSlot {
  T value{};
  T Get() const { return value; }
  void Set(T v) { value = std::move(v); }
};
template <class T>
  requires std::is_base_of_v<Object, T>
struct AsyncResultSlot<T*> {
  Ref<T> value;
  T* Get() const { return value.Get(); }
  void Set(T* v) { value = Ref<T>(v); }
};

struct AsyncOperationStateBase {
  AsyncOperationStatus status = AsyncOperationStatus::None;
  bool done = false;
  bool valid = true;
  float progress = 0.0f;
  std::string error;
  // What releasing does (destroy the instance, unload the scene); run once.
  std::function<void()> onRelease;
  std::vector<std::function<void()>> completed;

  void Finish(bool ok, std::string why = {}) {
    if (done) return;
    done = true;
    progress = 1.0f;
    status = ok ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    error = std::move(why);
    auto listeners = std::move(completed);
    completed.clear();
    for (auto& fn : listeners) Guarded(nullptr, "A load's completion listener", fn);
  }
  void Release() {
    if (!valid) return;
    valid = false;
    if (auto fn = std::exchange(onRelease, nullptr)) fn();
  }
};

template <class T>
struct AsyncOperationState : AsyncOperationStateBase {
  AsyncResultSlot<T> result;
};

}  // namespace detail

// A handle to an asynchronous load. Copies share one operation. The operation completes on the
// world's frame loop, in a later frame than the request; it either succeeds with a result or
// fails with a reason, never both, and never stays pending forever.
// Releasing (through the loader that made it, or Release()) destroys what it made; every copy
// then reads as invalid.
template <class T>
class AsyncOperationHandle {
 public:
  using State = detail::AsyncOperationState<T>;

  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ && state_->valid; }
  bool IsDone() const { return state_ && state_->done; }
  AsyncOperationStatus Status() const { return state_ ? state_->status : AsyncOperationStatus::None; }
  bool Succeeded() const { return Status() == AsyncOperationStatus::Succeeded; }
  bool Failed() const { return Status() == AsyncOperationStatus::Failed; }
  float PercentComplete() const { return state_ ? state_->progress : 0.0f; }
  // The result once succeeded (a default/null value before, after failure or after release).
  T Result() const { return state_ && IsValid() && Succeeded() ? state_->result.Get() : T{}; }
  const std::string& Error() const {
    static const std::string none;
    return state_ ? state_->error : none;
  }
  // Called when the operation completes (at once when it already has).
  void Completed(std::function<void(const AsyncOperationHandle&)> fn) const {
    if (!state_ || !fn) return;
    if (state_->done) {
      fn(*this);
      return;
    }
    std::weak_ptr<State> weak = state_;  // no cycle through the state's own listener list
    state_->completed.push_back([weak, fn = std::move(fn)] {
      if (auto s = weak.lock()) fn(AsyncOperationHandle(s));
    });
  }
  void Release() const {
    if (state_) state_->Release();
  }

  // For the loaders that drive the operation.
  const std::shared_ptr<State>& GetState() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Engine
