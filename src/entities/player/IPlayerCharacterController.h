#pragma once

namespace Varkendel {

class BasePlayerCharacterEntity;

// What the owning client's controller takes from the player entity that made it: the entity it
// controls. The controller template carries a component that implements it.
class IPlayerCharacterController {
 public:
  virtual ~IPlayerCharacterController() = default;
  virtual void SetPlayerCharacterEntity(BasePlayerCharacterEntity* entity) = 0;
};

}  // namespace Varkendel
