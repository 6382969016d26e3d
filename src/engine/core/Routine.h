/*
 * Makes coroutines into routines that a scheduler resumes over many frames. A Routine owns its
 * suspended frame until Release hands it over, and its body runs only after a first resume from
 * outside. In the body, await_transform turns a wait into a WaitAwaiter, which records in the
 * shared RoutineState what is waited for and which handle to resume. An awaited child takes over
 * its parent's state, so one state serves the whole chain of nested routines.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class Behaviour;
namespace detail {
struct RoutineState;
}

// Waits a routine can make. `co_await WaitForSeconds(0.5f);`
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

enum class RoutineWait : uint8_t { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, FixedUpdate, Until, While };

// A resumable routine on a C++20 coroutine. Started on a host behaviour with StartCoroutine, it
// runs synchronously up to its first wait; the world resumes it in the frame loop. Awaiting
// another routine runs that one in place and continues when it ends.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    promise_type* promise;
    RoutineWait kind;
    // Read only for the two timed waits; the others pass 0.
    float seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct NestedAwaiter {
    // Not owned: the awaited Routine keeps the child's frame. As a temporary it lives inside the
    // parent's frame, so destroying the parent frees the child too.
    Handle child;
    // An empty or finished child is skipped and the parent goes on without suspending.
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };

  struct FinalAwaiter {
    // Suspending at the end keeps the frame alive, so Done can still read it and its owner
    // destroys it.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::RoutineState* state = nullptr;
    // The parent to resume when this routine ends; empty for a routine that none awaits.
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    // Leaves time to set `state` before the body runs; a wait made without it is never recorded.
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    WaitAwaiter await_transform(WaitForNextFrame) { return {this, RoutineWait::NextFrame, 0, {}}; }
    WaitAwaiter await_transform(WaitForEndOfFrame) { return {this, RoutineWait::EndOfFrame, 0, {}}; }
    WaitAwaiter await_transform(WaitForFixedUpdate) { return {this, RoutineWait::FixedUpdate, 0, {}}; }
    WaitAwaiter await_transform(WaitForSeconds w) { return {this, RoutineWait::Seconds, w.seconds, {}}; }
    WaitAwaiter await_transform(WaitForSecondsRealtime w) {
      return {this, RoutineWait::SecondsRealtime, w.seconds, {}};
    }
    WaitAwaiter await_transform(WaitUntil w) { return {this, RoutineWait::Until, 0, std::move(w.predicate)}; }
    WaitAwaiter await_transform(WaitWhile w) { return {this, RoutineWait::While, 0, std::move(w.predicate)}; }
    NestedAwaiter await_transform(Routine&& r) { return {r.handle_}; }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // Gives up the frame without destroying it, which becomes the caller's duty.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Names a started routine so it can be stopped or waited on. 0 names nothing.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Engine
