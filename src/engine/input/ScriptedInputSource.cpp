/*
 * Replays stored frames of action values, advancing one per Sample call, even while disabled,
 * since Input samples disabled sources too.
 */
#include "engine/input/ScriptedInputSource.h"

namespace Engine {

void ScriptedInputSource::AddFrames(const ActionValues& values, size_t count) {
  for (size_t i = 0; i < count; ++i) frames_.push_back(values);
}

void ScriptedInputSource::Sample(ActionValues& out) {
  if (next_ < frames_.size()) {
    for (const auto& [action, value] : frames_[next_]) out[action] += value;
    ++next_;
  } else if (holdLast_ && !frames_.empty()) {
    // Leaves next_ alone, so frames added later still play.
    for (const auto& [action, value] : frames_.back()) out[action] += value;
  }
}

}  // namespace Engine
