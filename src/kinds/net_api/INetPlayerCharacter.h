#pragma once

#include <string>

namespace Engine {
class NetworkBehaviour;
}

namespace Varkendel {

// What the network game manager's registries need of a live player character: its character id
// and name, and the networked entity that is the character (its owner connection, object id and
// life). The player character entity implements it; its signatures match the character records'.
class INetPlayerCharacter {
 public:
  virtual std::string Id() const = 0;
  virtual std::string CharacterName() const = 0;
  virtual Engine::NetworkBehaviour& NetworkEntity() = 0;

 protected:
  ~INetPlayerCharacter() = default;
};

}  // namespace Varkendel
