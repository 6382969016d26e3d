#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "control/controller/IControllerInput.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "ui/input/PlayerInputState.h"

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

// A tape of the player's input as the player controller reads it: per frame the held flags, the
// move and view deltas and the pointer. Frame k of the tape is what the world's k-th frame after
// Start reads; past the end everything is released. Registered as the world's controller input.
class InputTape : public Varkendel::IControllerInput {
 public:
  struct Frame {
    GameAssets::Scripts::Input::PlayerInputState state;
    Engine::Vector3 pointer;
    bool pointerDown = false;
  };

  explicit InputTape(Engine::World& world) : world_(world) { world_.RegisterSingle<Varkendel::IControllerInput>(this); }
  ~InputTape() override { world_.UnregisterSingle<Varkendel::IControllerInput>(this); }
  InputTape(const InputTape&) = delete;
  InputTape& operator=(const InputTape&) = delete;

  // `count` frames of `frame`.
  InputTape& Add(const Frame& frame, size_t count = 1) {
    frames_.insert(frames_.end(), count, frame);
    return *this;
  }
  InputTape& Idle(size_t count = 1) { return Add(Frame{}, count); }
  InputTape& Clear() {
    frames_.clear();
    return *this;
  }
  size_t Length() const { return frames_.size(); }
  // The next world frame reads frame 0.
  void Start() { startFrame_ = world_.GetTime().frameCount + 1; }

  const GameAssets::Scripts::Input::PlayerInputState& State() const override { return Current().state; }
  Engine::Vector3 PointerPosition() const override { return Current().pointer; }
  bool PointerDown() const override { return Current().pointerDown; }

 private:
  const Frame& Current() const {
    static const Frame released;
    const int64_t index = world_.GetTime().frameCount - startFrame_;
    return index >= 0 && index < static_cast<int64_t>(frames_.size()) ? frames_[static_cast<size_t>(index)] : released;
  }

  Engine::World& world_;
  std::vector<Frame> frames_;
  int64_t startFrame_ = 0;
};

}  // namespace TestSupport
