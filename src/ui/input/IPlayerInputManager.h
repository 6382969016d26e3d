#pragma once

#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace GameAssets::Scripts::Input {

// What the screens, the driving events and the local walkers ask of the input source: hand the
// interface selection to a control, block the player's input (an event's finish), and this frame's
// move input and jump button. The input manager implements it; it
// is found as the world's single instance of this interface.
class IPlayerInputManager {
 public:
  virtual ~IPlayerInputManager() = default;

  static IPlayerInputManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IPlayerInputManager>() : nullptr;
  }

  virtual void SetNewSelection(Engine::GameObject* newSelection) = 0;
  virtual Engine::Vector2 MoveDelta() const = 0;
  virtual bool Jump() const = 0;
  // While set, the player's driving and walking input is ignored (blockInput).
  virtual bool BlockInput() const = 0;
  virtual void SetBlockInput(bool block) = 0;
};

}  // namespace GameAssets::Scripts::Input
