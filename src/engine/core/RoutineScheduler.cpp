/*
 * Keeps a world's routines and delayed calls, and runs those that are due in each frame phase.
 * Start registers a state by id and by host, then resumes it to its first wait; the wait leaves
 * its kind and limit in the state, which the phase methods check before resuming it again. Ending
 * takes two steps: the state is flagged and queued, then Sweep frees it once depth_ shows that no
 * routine code is on the stack. Cancelled calls are likewise only flagged, and erased at the end
 * of ResumeAfterFrame.
 */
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
  byId_.emplace(s->id, s);
  auto& mine = byHost_[host];
  // The slot lets Free take the state out of its host's list without a search.
  s->hostSlot = mine.size();
  mine.push_back(s);
  const RoutineHandle handle{s->id};
  Resume(*s);
  // Read before Sweep, which may free the state `s` points at.
  const bool running = !s->done && !s->stopRequested;
  Sweep();
  return running ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(detail::RoutineState& s) {
  if (s.done || s.stopRequested || !s.current) return;
  s.wait = RoutineWait::None;
  s.predicate = nullptr;
  s.running = true;
  ++depth_;
  // The innermost suspended frame, which may be a nested child's rather than the root's. A new
  // wait overwrites s.current while this one runs.
  std::coroutine_handle<> h = s.current;
  h.resume();
  --depth_;
  s.running = false;
  if (s.done || s.stopRequested) QueueSweep(s);
}

// A routine may stop itself: its code runs on to its next wait or its end and is not resumed after
// that.
void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = byId_.find(handle.id);
  if (it != byId_.end()) {
    it->second->stopRequested = true;
    QueueSweep(*it->second);
  }
  Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* host) {
  auto it = byHost_.find(host);
  if (it == byHost_.end() && ended_.empty()) return;  // nothing to stop, nothing to free
  if (it != byHost_.end()) {
    // Only flags and queues: freeing here would change the list being walked.
    for (detail::RoutineState* s : it->second) {
      s->stopRequested = true;
      QueueSweep(*s);
    }
  }
  Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  auto it = byId_.find(handle.id);
  return it != byId_.end() && !it->second->done && !it->second->stopRequested;
}

void RoutineScheduler::QueueSweep(detail::RoutineState& s) const {
  if (s.sweepQueued) return;
  s.sweepQueued = true;
  ended_.push_back(&s);
}

void RoutineScheduler::Free(detail::RoutineState& s) {
  if (s.root) s.root.destroy();
  s.root = {};
  s.current = {};
  s.done = true;
  s.wait = RoutineWait::None;
  s.predicate = nullptr;
  byId_.erase(s.id);
  auto it = byHost_.find(s.host);
  if (it != byHost_.end()) {
    auto& mine = it->second;
    if (s.hostSlot < mine.size() && mine[s.hostSlot] == &s) {
      // The host's last routine fills the gap: freeing slot 0 of three moves slot 2 there and
      // renumbers it.
      mine[s.hostSlot] = mine.back();
      mine[s.hostSlot]->hostSlot = s.hostSlot;
      mine.pop_back();
    }
    if (mine.empty()) byHost_.erase(it);
  }
  ++freed_;
}

// Frees ended routines. A routine is never destroyed while its own code is on the stack.
void RoutineScheduler::Sweep() {
  if (depth_ > 0) return;
  // Freeing runs the routines' destructors, which may end or start routines: take the list first.
  std::vector<detail::RoutineState*> stillRunning;
  while (!ended_.empty() && depth_ == 0) {
    std::vector<detail::RoutineState*> ended;
    ended.swap(ended_);
    for (detail::RoutineState* s : ended) {
      if (s->running) {
        stillRunning.push_back(s);  // stays queued for a later sweep
      } else {
        s->sweepQueued = false;
        if (s->root || !s->done) Free(*s);
      }
    }
  }
  ended_.insert(ended_.end(), stillRunning.begin(), stillRunning.end());
  if (depth_ > 0) return;
  // With 10 states, 5 freed ones stay in place and a sixth gets them all dropped. The order of the
  // rest, and so the order of resuming, is kept.
  if (freed_ * 2 > routines_.size()) {
    std::erase_if(routines_, [](const auto& s) { return s->done && !s->root; });
    freed_ = 0;
  }
}

// A wait's condition is game code: one that throws ends its routine. It may stop or start
// routines, its own included, so it counts as running code: nothing is freed until it returns.
bool RoutineScheduler::Test(detail::RoutineState& s) {
  if (!s.predicate) return false;
  bool result = false;
  ++depth_;
  s.running = true;
  const bool ok = Guarded(s.host, "A routine's wait condition", [&] { result = s.predicate(); });
  s.running = false;
  --depth_;
  if (!ok) {
    s.stopRequested = true;
    QueueSweep(s);
    return false;
  }
  // A condition that stopped its own routine does not count as met.
  return result && !s.stopRequested;
}

bool RoutineScheduler::Ready(detail::RoutineState& s) {
  const Time& t = world_.GetTime();
  if (s.done || s.stopRequested) return false;
  switch (s.wait) {
    case RoutineWait::NextFrame: return s.waitFrame < t.frameCount;
    // A 0.5 s wait begun in frame 10 at time 2.0 has `until` 2.5 and ends in the first later frame
    // whose time reaches it. Even a wait of 0 s lasts past frame 10.
    case RoutineWait::Seconds: return s.waitFrame < t.frameCount && t.time >= s.until;
    case RoutineWait::SecondsRealtime: return s.waitFrame < t.frameCount && t.realtimeSinceStartup >= s.until;
    case RoutineWait::Until: return s.waitFrame < t.frameCount && Test(s);
    // Test also gives false when the condition threw or stopped the routine, so this then reads as
    // ready; Resume turns such a routine away by its stopRequested flag.
    case RoutineWait::While: return s.waitFrame < t.frameCount && !Test(s);
    default: return false;
  }
}

void RoutineScheduler::ResumeAfterFrame() {
  const size_t n = routines_.size();  // routines started now wait for their own frame
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    // States are held by pointer, so `s` stays valid when a resumed routine starts others and
    // routines_ grows.
    detail::RoutineState& s = *routines_[i];
    if (Ready(s)) Resume(s);
  }
  Sweep();

  const double now = world_.GetTime().time;
  const size_t m = invocations_.size();
  for (size_t i = 0; i < m && i < invocations_.size(); ++i) {
    if (invocations_[i].cancelled || invocations_[i].at > now) continue;
    // Copied, as the call may add invocations and so move the vector's storage.
    std::function<void()> fn = invocations_[i].fn;
    if (invocations_[i].repeat > 0) {
      // Steps from the due time, not from now, so late frames cause no drift. Due at 1.0 with
      // repeat 0.5 but run at 1.7, the call is next due at 1.5 and runs again in the next frame.
      invocations_[i].at += invocations_[i].repeat;
    } else {
      // Done before the call, so that inside it IsInvoking no longer counts this one.
      Cancel(invocations_[i]);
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
  // Collected before any routine runs, so one that waits for the end of frame again is not resumed
  // twice in this pass. Resume skips those stopped in the meantime.
  std::vector<detail::RoutineState*> ready;
  for (size_t i = 0; i < n; ++i)
    if (routines_[i]->wait == RoutineWait::EndOfFrame) ready.push_back(routines_[i].get());
  for (detail::RoutineState* s : ready) Resume(*s);
  Sweep();
}

uint64_t RoutineScheduler::Invoke(Behaviour* host, std::function<void()> fn, float delay, float repeat) {
  // Routines and delayed calls draw on one counter, so no id names both.
  const uint64_t id = nextId_++;
  invocations_.push_back({id, host, std::move(fn), world_.GetTime().time + std::max(0.0f, delay), repeat});
  ++invokingHosts_[host];
  return id;
}

void RoutineScheduler::Cancel(Invocation& v) {
  // Keeps a repeated cancel from lowering the host's count twice; at zero the host's entry goes,
  // which is what IsInvoking tests.
  if (v.cancelled) return;
  v.cancelled = true;
  auto it = invokingHosts_.find(v.host);
  if (it != invokingHosts_.end() && --it->second == 0) invokingHosts_.erase(it);
}

void RoutineScheduler::CancelInvoke(uint64_t id) {
  for (auto& v : invocations_)
    if (v.id == id) Cancel(v);
}

// Hosts without pending calls (most, when a world is torn down) cost no walk of the calls.
void RoutineScheduler::CancelInvokes(const Behaviour* host) {
  if (!invokingHosts_.contains(host)) return;
  for (auto& v : invocations_)
    if (v.host == host) Cancel(v);
}

bool RoutineScheduler::IsInvoking(const Behaviour* host) const { return invokingHosts_.contains(host); }

}  // namespace Engine
