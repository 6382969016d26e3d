#pragma once

#include "control/controller/IControllerInput.h"

namespace Engine {
class World;
}

namespace Varkendel {

// The controller's input in the game: the input manager's state, all released while the world
// has no input manager.
class PlayerInputManagerInput : public IControllerInput {
 public:
  explicit PlayerInputManagerInput(Engine::World& world) : world_(world) {}
  const GameAssets::Scripts::Input::PlayerInputState& State() const override;
  Engine::Vector3 PointerPosition() const override;
  bool PointerDown() const override;

 private:
  Engine::World& world_;
};

}  // namespace Varkendel
