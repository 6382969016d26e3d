#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"

namespace Engine {

// Plays a list of frames of action values, one frame per input update (tests). After the last
// frame every action reads zero unless `holdLast` keeps the last frame.
class ScriptedInputSource : public InputSource {
 public:
  explicit ScriptedInputSource(ControllerKind kind = ControllerKind::Keyboard, std::string tag = "Script")
      : InputSource(kind, std::move(tag)) {}

  void AddFrame(ActionValues values) { frames_.push_back(std::move(values)); }
  // `count` identical frames.
  void AddFrames(const ActionValues& values, size_t count);
  void SetHoldLast(bool hold) { holdLast_ = hold; }
  size_t FramesPlayed() const { return next_; }
  bool Finished() const { return next_ >= frames_.size(); }

  void Sample(ActionValues& out) override;

 private:
  std::vector<ActionValues> frames_;
  size_t next_ = 0;
  bool holdLast_ = false;
};

}  // namespace Engine
