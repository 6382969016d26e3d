#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Behaviour;
class World;

namespace detail {
struct RoutineState {
  uint64_t id = 0;
  Behaviour* host = nullptr;
  Routine::Handle root;  // owned: destroyed when the routine ends or is stopped
  std::coroutine_handle<> current;
  RoutineWait wait = RoutineWait::None;
  double until = 0;       // game or real time the wait ends at
  int64_t waitFrame = 0;  // frame the wait began in (waits end in a later frame)
  int64_t waitStep = 0;   // physics step count when a fixed-update wait began
  std::function<bool()> predicate;
  bool done = false;
  bool running = false;
  bool stopRequested = false;
  bool sweepQueued = false;  // listed among the ended routines the next sweep frees
  size_t hostSlot = 0;       // slot in the scheduler's list of its host's routines
};
}  // namespace detail

// Runs the routines and delayed calls of one world in the phases of its frame.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();

  RoutineHandle Start(Behaviour* host, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour* host);
  bool IsRunning(RoutineHandle handle) const;

  uint64_t Invoke(Behaviour* host, std::function<void()> fn, float delay, float repeat = -1);
  void CancelInvoke(uint64_t id);
  void CancelInvokes(const Behaviour* host);
  bool IsInvoking(const Behaviour* host) const;

  // Frame phases.
  void ResumeAfterFrame();      // frame, time and predicate waits; delayed calls
  void ResumeAfterFixedStep();  // fixed-update waits
  void ResumeEndOfFrame();      // end-of-frame waits

  size_t Count() const { return routines_.size() - freed_; }

 private:
  struct Invocation {
    uint64_t id;
    Behaviour* host;
    std::function<void()> fn;
    double at;
    float repeat;
    bool cancelled = false;
  };

  void Resume(detail::RoutineState& s);
  bool Ready(detail::RoutineState& s);
  bool Test(detail::RoutineState& s);
  void Finish(size_t index);
  void QueueSweep(detail::RoutineState& s) const;
  void Free(detail::RoutineState& s);
  void Sweep();
  void Cancel(Invocation& v);

  World& world_;
  std::vector<std::unique_ptr<detail::RoutineState>> routines_;
  // Ended routines are freed from this list and dropped from routines_ once half of it is
  // freed, so starting and stopping never walk every routine.
  mutable std::vector<detail::RoutineState*> ended_;
  size_t freed_ = 0;
  std::unordered_map<uint64_t, detail::RoutineState*> byId_;
  std::unordered_map<const Behaviour*, std::vector<detail::RoutineState*>> byHost_;
  std::vector<Invocation> invocations_;
  std::unordered_map<const Behaviour*, size_t> invokingHosts_;  // pending calls per host
  uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace Engine
