#pragma once

#include "engine/core/World.h"

namespace Varkendel {
class CharacterEntity;
}

namespace GameAssets::Scripts::Managers {

// The local player's controller as the player manager reads it: the character this process
// plays (none before it has spawned). The player controller registers itself as the world's
// single instance; without one the player manager's upkeep, teleports and resets do nothing.
class IPlayerController {
 public:
  virtual ~IPlayerController() = default;

  static IPlayerController* Instance(const Engine::World& world) { return world.Single<IPlayerController>(); }

  virtual Varkendel::CharacterEntity* PlayerCharacterEntity() const = 0;
};

}  // namespace GameAssets::Scripts::Managers
