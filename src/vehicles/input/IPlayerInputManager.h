#pragma once

#include "engine/core/World.h"

namespace Engine {
class GameObject;
}

namespace GameAssets::Scripts::Input {

// What the screens ask of the input source: hand the interface selection to a control. The
// input manager implements it; it is found as the world's single instance of this interface.
class IPlayerInputManager {
 public:
  virtual ~IPlayerInputManager() = default;

  static IPlayerInputManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IPlayerInputManager>() : nullptr;
  }

  virtual void SetNewSelection(Engine::GameObject* newSelection) = 0;
};

}  // namespace GameAssets::Scripts::Input
