#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Managers {

// Whether the player's character exists (a player controller with a character) and whether it
// rides a vehicle. The player controller registers itself as the world's single instance.
class IPlayerCharacterState {
 public:
  virtual ~IPlayerCharacterState() = default;

  static IPlayerCharacterState* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IPlayerCharacterState>() : nullptr;
  }

  virtual bool HasPlayerCharacter() const = 0;
  virtual bool RidesVehicle() const = 0;
};

}  // namespace GameAssets::Scripts::Managers
