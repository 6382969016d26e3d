/*
 * Answers the controller's input questions from the world's input manager, looked up on each call
 * so that one which appears or goes away later is noticed.
 */
#include "control/controller/PlayerInputManagerInput.h"

#include "ui/input/PlayerInputManager.h"

namespace Varkendel {

namespace {
using GameAssets::Scripts::Input::PlayerInputManager;
using GameAssets::Scripts::Input::PlayerInputState;
}  // namespace

const PlayerInputState& PlayerInputManagerInput::State() const {
  // State returns a reference, so the fallback must be static; a local would be gone once the call
  // returned.
  static const PlayerInputState released;
  const PlayerInputManager* manager = PlayerInputManager::Instance(world_);
  return manager ? manager->State() : released;
}

Engine::Vector3 PlayerInputManagerInput::PointerPosition() const {
  const PlayerInputManager* manager = PlayerInputManager::Instance(world_);
  return manager ? manager->PointerPosition() : Engine::Vector3::zero;
}

bool PlayerInputManagerInput::PointerDown() const {
  const PlayerInputManager* manager = PlayerInputManager::Instance(world_);
  if (!manager) return false;
  // Mouse and touch each have their own test; any other controller kind never reports a press.
  switch (manager->currentControllerType) {
    case Engine::ControllerKind::Mouse: return manager->LeftMouseButton();
    case Engine::ControllerKind::Custom: return manager->TouchDetected();
    default: return false;
  }
}

}  // namespace Varkendel
