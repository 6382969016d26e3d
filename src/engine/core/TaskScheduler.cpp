/*
 * Parks suspended coroutines in one list, stamped with the frame they were queued in and, for
 * delays, a real time. Pump moves the due ones out and resumes them, and the destructor frees the
 * rest.
 */
#include "engine/core/TaskScheduler.h"

#include "engine/core/Guarded.h"
#include "engine/core/World.h"

namespace Engine {

TaskScheduler::~TaskScheduler() {
  // Tasks still waiting when their world goes away never resume; free their frames.
  std::vector<Waiting> left;
  left.swap(waiting_);
  for (auto& w : left) w.handle.destroy();
}

void TaskScheduler::ResumeNextFrame(std::coroutine_handle<> h) {
  waiting_.push_back({h, world_.GetTime().frameCount, -1.0, {}});
}

void TaskScheduler::ResumeAfter(std::coroutine_handle<> h, double realSeconds, CancellationToken cancel) {
  const Time& t = world_.GetTime();
  waiting_.push_back({h, t.frameCount, t.realtimeSinceStartup + realSeconds, std::move(cancel)});
}

void TaskScheduler::Pump() {
  const Time& t = world_.GetTime();
  // Due tasks are collected before any is resumed, so a continuation may queue itself again
  // without disturbing the scan.
  std::vector<Waiting> ready;
  for (size_t i = 0; i < waiting_.size();) {
    const Waiting& w = waiting_[i];
    const bool due =
        w.cancel.IsCancellationRequested() || (w.frame < t.frameCount && (w.at < 0 || t.realtimeSinceStartup >= w.at));
    if (due) {
      ready.push_back(w);
      // The last entry fills the gap, so `i` stays put to test it; order is not kept.
      waiting_[i] = waiting_.back();
      waiting_.pop_back();
    } else {
      ++i;
    }
  }
  for (auto& w : ready) Guarded(nullptr, "A task continuation", [&] { w.handle.resume(); });
}

}  // namespace Engine
