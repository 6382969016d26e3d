#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/core/Cancellation.h"

namespace Engine {

class World;

// Resumes the world's suspended tasks in the frame loop: next-frame yields and real-time delays.
class TaskScheduler {
 public:
  explicit TaskScheduler(World& world) : world_(world) {}
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  void ResumeNextFrame(std::coroutine_handle<> h);
  void ResumeAfter(std::coroutine_handle<> h, double realSeconds, CancellationToken cancel = {});
  // Called once a frame by the world.
  void Pump();
  size_t Pending() const { return waiting_.size(); }

 private:
  struct Waiting {
    std::coroutine_handle<> handle;
    int64_t frame;
    double at;  // real time; negative for a next-frame yield
    CancellationToken cancel;
  };
  World& world_;
  std::vector<Waiting> waiting_;
};

}  // namespace Engine
