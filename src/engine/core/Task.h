#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Cancellation.h"
#include "engine/core/TaskScheduler.h"

namespace Engine {

class World;

namespace detail {

struct TaskStateBase {
  bool done = false;
  std::exception_ptr error;
  std::coroutine_handle<> continuation;
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct TaskPromiseBase;

// Ends a task: wakes the awaiter and frees the task's own frame.
struct TaskFinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    auto state = h.promise().state;  // keep the state alive past the frame
    std::coroutine_handle<> next = std::exchange(state->continuation, {});
    state->done = true;
    h.destroy();
    return next ? next : std::noop_coroutine();
  }
  void await_resume() const noexcept {}
};

template <class T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  bool forgotten = false;

  std::suspend_never initial_suspend() noexcept { return {}; }
  TaskFinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept;
  ~TaskPromiseBase() {
    // A frame destroyed before it finished (its world went away) takes its awaiter with it.
    if (!state->done) {
      if (auto c = std::exchange(state->continuation, {})) c.destroy();
    }
  }
};

void LogForgottenTaskError(std::exception_ptr error);

template <class T>
void TaskPromiseBase<T>::unhandled_exception() noexcept {
  state->error = std::current_exception();
  if (forgotten) LogForgottenTaskError(state->error);
}

}  // namespace detail

// An asynchronous task that starts at once and runs synchronously to its first suspension.
// Awaiting it gives its value or rethrows its exception. `Forget()` lets it run on its own,
// logging an exception it ends with.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::TaskPromiseBase<T> {
    Task get_return_object() { return Task(this->state, std::coroutine_handle<promise_type>::from_promise(*this)); }
    template <class U>
    void return_value(U&& v) {
      this->state->value.emplace(std::forward<U>(v));
    }
  };

  Task() = default;
  bool IsValid() const { return static_cast<bool>(state_); }
  bool IsCompleted() const { return state_ && state_->done; }
  bool IsFaulted() const { return state_ && state_->done && state_->error; }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !state_->error; }
  // The value of a completed task; rethrows its exception.
  T Result() const {
    if (!IsCompleted()) throw std::logic_error("Task::Result on an unfinished task");
    if (state_->error) std::rethrow_exception(state_->error);
    return *state_->value;
  }
  void Forget();

  bool await_ready() const noexcept { return !state_ || state_->done; }
  void await_suspend(std::coroutine_handle<> awaiter) noexcept { state_->continuation = awaiter; }
  T await_resume() const { return Result(); }

 private:
  Task(std::shared_ptr<detail::TaskState<T>> s, std::coroutine_handle<promise_type> h)
      : state_(std::move(s)), handle_(h) {}
  std::shared_ptr<detail::TaskState<T>> state_;
  std::coroutine_handle<promise_type> handle_;  // valid only while the task runs
};

template <>
class Task<void> {
 public:
  struct promise_type : detail::TaskPromiseBase<void> {
    Task get_return_object() { return Task(this->state, std::coroutine_handle<promise_type>::from_promise(*this)); }
    void return_void() {}
  };

  Task() = default;
  bool IsValid() const { return static_cast<bool>(state_); }
  bool IsCompleted() const { return state_ && state_->done; }
  bool IsFaulted() const { return state_ && state_->done && state_->error; }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !state_->error; }
  void Result() const {
    if (!IsCompleted()) throw std::logic_error("Task::Result on an unfinished task");
    if (state_->error) std::rethrow_exception(state_->error);
  }
  void Forget();

  bool await_ready() const noexcept { return !state_ || state_->done; }
  void await_suspend(std::coroutine_handle<> awaiter) noexcept { state_->continuation = awaiter; }
  void await_resume() const { Result(); }

 private:
  Task(std::shared_ptr<detail::TaskState<void>> s, std::coroutine_handle<promise_type> h)
      : state_(std::move(s)), handle_(h) {}
  std::shared_ptr<detail::TaskState<void>> state_;
  std::coroutine_handle<promise_type> handle_;
};

template <class T>
void Task<T>::Forget() {
  if (!state_) return;
  if (state_->done) {
    if (state_->error) detail::LogForgottenTaskError(state_->error);
  } else {
    handle_.promise().forgotten = true;
  }
}

inline void Task<void>::Forget() {
  if (!state_) return;
  if (state_->done) {
    if (state_->error) detail::LogForgottenTaskError(state_->error);
  } else {
    handle_.promise().forgotten = true;
  }
}

// `co_await NextFrame();` resumes in the next frame of the current world.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

// `co_await Delay(200);` resumes after that many milliseconds of real time.
struct Delay {
  explicit Delay(int64_t ms, CancellationToken token = {}) : milliseconds(ms), cancel(std::move(token)) {}
  int64_t milliseconds;
  CancellationToken cancel;
  bool await_ready() const noexcept { return milliseconds <= 0 && !cancel.IsCancellationRequested(); }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const { cancel.ThrowIfCancellationRequested(); }
};

// A task completed from outside (a callback, another thread through World::Dispatch).
template <class T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : task_(Make(state_)) {}
  TaskCompletionSource(const TaskCompletionSource&) = delete;
  TaskCompletionSource& operator=(const TaskCompletionSource&) = delete;
  Task<T> GetTask() const { return task_; }
  bool TrySetResult(T v) {
    if (state_->set) return false;
    state_->set = true;
    state_->value.emplace(std::move(v));
    Wake();
    return true;
  }
  bool TrySetException(std::exception_ptr e) {
    if (state_->set) return false;
    state_->set = true;
    state_->error = e;
    Wake();
    return true;
  }

 private:
  struct Shared {
    bool set = false;
    std::optional<T> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
    ~Shared() {
      if (waiter) waiter.destroy();  // never completed: free the waiting frame
    }
  };
  struct Awaiter {
    Shared* s;  // the source outlives every resumption: only it resumes the waiter
    bool await_ready() const noexcept { return s->set; }
    void await_suspend(std::coroutine_handle<> h) noexcept { s->waiter = h; }
    T await_resume() {
      if (s->error) std::rethrow_exception(s->error);
      return std::move(*s->value);
    }
  };
  // The frame holds no owning pointer to the shared state, so an abandoned source frees both.
  static Task<T> Make(std::weak_ptr<Shared> w) { co_return co_await Awaiter{w.lock().get()}; }
  void Wake() {
    if (auto w = std::exchange(state_->waiter, {})) w.resume();
  }
  std::shared_ptr<Shared> state_ = std::make_shared<Shared>();  // before task_: Make reads it
  Task<T> task_;
};

}  // namespace Engine
