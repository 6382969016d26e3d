#pragma once

#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace TestSupport {

// The one clock of a test: every step advances each world by the same real time, in the order
// they were added, so the network pumps of all of them run once per step. Nothing sleeps.
class TestClock {
 public:
  float frameSeconds = 1.0f / 60.0f;

  void Add(Engine::World& world) { worlds_.push_back(&world); }
  // Before a world that was added goes away.
  void Remove(Engine::World& world) { std::erase(worlds_, &world); }

  void Step() { Step(frameSeconds); }
  void Step(float realDt) {
    for (Engine::World* w : worlds_) w->Step(realDt);
  }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // Steps until `seconds` of real time have passed (bounded by the frames that span needs).
  void StepSeconds(float seconds) {
    const int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
    StepFrames(frames);
  }
  // Steps until `done` holds, at most `maxFrames` steps; whether it held.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

 private:
  std::vector<Engine::World*> worlds_;
};

}  // namespace TestSupport
