#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace Engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::WaitAwaiter::await_suspend(Handle h) noexcept {
  detail::RoutineState* s = promise->state;
  if (!s) return;  // a routine resumed outside a scheduler cannot wait; it simply stays suspended
  const Time& t = s->host ? s->host->GetWorld().GetTime() : World::Current().GetTime();
  s->current = h;
  s->wait = kind;
  s->waitFrame = t.frameCount;
  s->waitStep = t.fixedStepCount;
  s->predicate = std::move(predicate);
  if (kind == RoutineWait::Seconds) s->until = t.time + seconds;
  if (kind == RoutineWait::SecondsRealtime) s->until = t.realtimeSinceStartup + seconds;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  child.promise().state = parent.promise().state;
  child.promise().continuation = parent;
  return child;  // run the child in place; it continues the parent when it ends
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation && !(p.state && p.state->stopRequested)) {
    if (p.state) p.state->current = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  Guarded(state ? state->host : nullptr, "Routine", [] { throw; });
  // The whole routine ends, including the routines waiting on this one.
  if (state) state->stopRequested = true;
}

}  // namespace Engine
