#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

namespace TestSupport {

// A script of the player's input in one world: the named actions exist, and each frame of the
// script is read by one input update.
class ScriptedInput {
 public:
  ScriptedInput(Engine::World& world, const std::vector<std::string>& buttons,
                const std::vector<std::string>& axes = {})
      : input_(Engine::Input::Of(world)), source_(input_.AddSource<Engine::ScriptedInputSource>()) {
    for (const std::string& b : buttons)
      if (!input_.FindAction(b)) input_.AddAction(b, Engine::InputActionType::Button);
    for (const std::string& a : axes)
      if (!input_.FindAction(a)) input_.AddAction(a, Engine::InputActionType::Axis);
  }

  // `frames` frames holding these values (the other actions released).
  ScriptedInput& Hold(const Engine::ActionValues& values, size_t frames = 1) {
    source_.AddFrames(values, frames);
    return *this;
  }
  ScriptedInput& Idle(size_t frames = 1) { return Hold({}, frames); }
  Engine::ScriptedInputSource& Source() { return source_; }
  Engine::Input& Input() { return input_; }

 private:
  Engine::Input& input_;
  Engine::ScriptedInputSource& source_;
};

}  // namespace TestSupport
