#pragma once

#include "engine/core/World.h"

class ICharacterData;

namespace Varkendel {

class BasePlayerCharacterEntity;

// What the windows ask of the player controller: the player character entity this client
// controls. The controller registers itself as its world's single instance while it exists.
class IOwningCharacterController {
 public:
  virtual ~IOwningCharacterController() = default;
  // Null before the controller has a character.
  virtual BasePlayerCharacterEntity* OwningCharacter() const = 0;
  // The same character as its record (null when OwningCharacter is).
  virtual const ICharacterData* OwningCharacterData() const = 0;

  static IOwningCharacterController* Instance() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->Single<IOwningCharacterController>() : nullptr;
  }
};

}  // namespace Varkendel
