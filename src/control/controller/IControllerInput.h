#pragma once

#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"
#include "ui/input/PlayerInputState.h"

namespace Varkendel {

// What the player's controller reads of the input source every frame: the held flags and the
// move and view deltas, and the pointer for long presses. The game reads the input manager
// (PlayerInputManagerInput); a world may register another source as its single instance.
class IControllerInput {
 public:
  virtual ~IControllerInput() = default;
  virtual const GameAssets::Scripts::Input::PlayerInputState& State() const = 0;
  // The pointer's screen position, and whether the pointer is pressed (the left mouse button,
  // or a touch on touch controls).
  virtual Engine::Vector3 PointerPosition() const = 0;
  virtual bool PointerDown() const = 0;
};

}  // namespace Varkendel
