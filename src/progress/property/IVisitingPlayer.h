#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel {
class BaseGameEntity;
}

namespace GameAssets::Scripts::Property {

// What doors and interiors ask of the player's side of the game: the character the player
// controls, where the player's current car is and which car it is. The player manager
// implements it; it is found as the world's single instance of this interface.
class IVisitingPlayer {
 public:
  virtual ~IVisitingPlayer() = default;

  static IVisitingPlayer* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IVisitingPlayer>() : nullptr;
  }

  // None while there is no player controller or it has no character.
  virtual Varkendel::BaseGameEntity* VisitingCharacter() = 0;
  // None while no car of the player's is spawned.
  virtual std::optional<Engine::Vector3> VisitingVehiclePosition() const = 0;
  // The entity index of the profile's current car.
  virtual int32_t VisitingVehicleIndex() const = 0;
};

}  // namespace GameAssets::Scripts::Property
