#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace GameAssets::Scripts::Data {

// Waits out what is left of each frame's real time, so a process on the network keeps pace with
// its peers' clocks and the sockets' threads. A slow frame is not made up for.
class FramePacer {
 public:
  explicit FramePacer(float frameSeconds = 1.0f / 60.0f)
      : frame_(std::chrono::microseconds(static_cast<int64_t>(frameSeconds * 1e6f))) {}
  // Runs `step` once a frame until `stopRequested` holds.
  void RunUntil(const std::function<bool()>& stopRequested, const std::function<void()>& step) {
    while (!stopRequested()) {
      step();
      Wait();
    }
  }
  void Wait() {
    next_ += frame_;
    const auto now = std::chrono::steady_clock::now();
    if (next_ > now) std::this_thread::sleep_until(next_);
    else next_ = now;
  }

 private:
  std::chrono::microseconds frame_;
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

}  // namespace GameAssets::Scripts::Data
