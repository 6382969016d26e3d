#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Guarded.h"
#include "engine/core/World.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : routines_)
    if (s->root) s->root.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine) {
  if (!routine.Valid() || routine.Done()) return {};
  auto owned = std::make_unique<detail::RoutineState>();
  detail::RoutineState* s = owned.get();
  s->id = nextId_++;
  s->host = host;
  s->root = routine.Release();
  s->root.promise().state = s;
  s->current = s->root;
  routines_.push_back(std::move(owned));
  const RoutineHandle handle{s->id};
  Resume(*s);
  Sweep();
  return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(detail::RoutineState& s) {
  if (s.done || s.stopRequested || !s.current) return;
  s.wait = RoutineWait::None;
  s.predicate = nullptr;
  s.running = true;
  ++depth_;
  std::coroutine_handle<> h = s.current;
  h.resume();
  --depth_;
  s.running = false;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& s : routines_)
    if (s->id == handle.id) s->stopRequested = true;
  Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* host) {
  for (auto& s : routines_)
    if (s->host == host) s->stopRequested = true;
  Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const auto& s) { return s->id == handle.id && !s->done && !s->stopRequested; });
}

// Frees ended routines. A routine is never destroyed while its own code is on the stack.
void RoutineScheduler::Sweep() {
  if (depth_ > 0) return;
  for (auto& s : routines_) {
    if ((s->done || s->stopRequested) && !s->running) {
      if (s->root) s->root.destroy();
      s->root = {};
      s->current = {};
      s->done = true;
    }
  }
  std::erase_if(routines_, [](const auto& s) { return s->done && !s->root; });
}

// A wait's condition is game code: one that throws ends its routine.
bool RoutineScheduler::Test(const detail::RoutineState& s) const {
  if (!s.predicate) return false;
  bool result = false;
  if (!Guarded(s.host, "A routine's wait condition", [&] { result = s.predicate(); })) {
    const_cast<detail::RoutineState&>(s).stopRequested = true;
    return false;
  }
  return result;
}

bool RoutineScheduler::Ready(const detail::RoutineState& s) const {
  const Time& t = world_.GetTime();
  if (s.done || s.stopRequested) return false;
  switch (s.wait) {
    case RoutineWait::NextFrame: return s.waitFrame < t.frameCount;
    case RoutineWait::Seconds: return s.waitFrame < t.frameCount && t.time >= s.until;
    case RoutineWait::SecondsRealtime: return s.waitFrame < t.frameCount && t.realtimeSinceStartup >= s.until;
    case RoutineWait::Until: return s.waitFrame < t.frameCount && Test(s);
    case RoutineWait::While: return s.waitFrame < t.frameCount && !Test(s);
    default: return false;
  }
}

void RoutineScheduler::ResumeAfterFrame() {
  const size_t n = routines_.size();  // routines started now wait for their own frame
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    detail::RoutineState& s = *routines_[i];
    if (Ready(s)) Resume(s);
  }
  Sweep();

  const double now = world_.GetTime().time;
  const size_t m = invocations_.size();
  for (size_t i = 0; i < m && i < invocations_.size(); ++i) {
    if (invocations_[i].cancelled || invocations_[i].at > now) continue;
    std::function<void()> fn = invocations_[i].fn;
    if (invocations_[i].repeat > 0) {
      invocations_[i].at += invocations_[i].repeat;
    } else {
      invocations_[i].cancelled = true;
    }
    Guarded(invocations_[i].host, "Invoke", fn);
  }
  std::erase_if(invocations_, [](const Invocation& v) { return v.cancelled; });
}

void RoutineScheduler::ResumeAfterFixedStep() {
  const int64_t step = world_.GetTime().fixedStepCount;
  const size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    detail::RoutineState& s = *routines_[i];
    if (s.wait == RoutineWait::FixedUpdate && s.waitStep < step && !s.done && !s.stopRequested) Resume(s);
  }
  Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
  const size_t n = routines_.size();
  std::vector<detail::RoutineState*> ready;
  for (size_t i = 0; i < n; ++i)
    if (routines_[i]->wait == RoutineWait::EndOfFrame) ready.push_back(routines_[i].get());
  for (detail::RoutineState* s : ready) Resume(*s);
  Sweep();
}

uint64_t RoutineScheduler::Invoke(Behaviour* host, std::function<void()> fn, float delay, float repeat) {
  const uint64_t id = nextId_++;
  invocations_.push_back({id, host, std::move(fn), world_.GetTime().time + std::max(0.0f, delay), repeat});
  return id;
}

void RoutineScheduler::CancelInvoke(uint64_t id) {
  for (auto& v : invocations_)
    if (v.id == id) v.cancelled = true;
}

void RoutineScheduler::CancelInvokes(const Behaviour* host) {
  for (auto& v : invocations_)
    if (v.host == host) v.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Behaviour* host) const {
  return std::any_of(invocations_.begin(), invocations_.end(),
                     [&](const Invocation& v) { return v.host == host && !v.cancelled; });
}

}  // namespace Engine
