#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace GameAssets::Scripts::Data {

// The steps of a headless road as they happen: each line is kept and printed, a failure keeps
// its reason and says it after the road's own words, and the frames run by hand until something
// holds.
class HeadlessSteps {
 public:
  HeadlessSteps(Engine::World& world, std::vector<std::string>& steps, std::string& error, std::string failWords,
                float frameSeconds, const std::function<void(const std::string&)>& print)
      : world(world),
        steps_(steps),
        error_(error),
        failWords_(std::move(failWords)),
        frameSeconds_(frameSeconds),
        print_(print) {}

  void Step(const std::string& line) {
    steps_.push_back(line);
    if (print_) print_(line);
  }
  bool Fail(const std::string& why) {
    error_ = why;
    Step(failWords_ + why);
    return false;
  }
  // Frames until `done` holds, at most `frames` of them.
  template <class Done>
  bool FramesUntil(Done done, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
      if (done()) return true;
      world.Step(frameSeconds_);
    }
    return done();
  }

  Engine::World& world;

 private:
  std::vector<std::string>& steps_;
  std::string& error_;
  std::string failWords_;
  float frameSeconds_;
  const std::function<void(const std::string&)>& print_;
};

}  // namespace GameAssets::Scripts::Data
