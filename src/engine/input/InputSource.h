#pragma once

#include <string>
#include <unordered_map>

#include "engine/input/InputTypes.h"

namespace Engine {

// Action values contributed by one source in one input update, by action name.
using ActionValues = std::unordered_map<std::string, float>;

// Something that feeds named actions: a device with bindings, or a script of frames in tests.
class InputSource {
 public:
  InputSource(ControllerKind kind, std::string tag) : kind_(kind), tag_(std::move(tag)) {}
  virtual ~InputSource() = default;
  InputSource(const InputSource&) = delete;
  InputSource& operator=(const InputSource&) = delete;

  ControllerKind Kind() const { return kind_; }
  const std::string& Tag() const { return tag_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Called once per input update; adds this source's action values to `out`.
  virtual void Sample(ActionValues& out) = 0;

 private:
  ControllerKind kind_;
  std::string tag_;
  bool enabled_ = true;
};

}  // namespace Engine
