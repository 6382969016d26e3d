#pragma once

#include <string>

#include "engine/core/math/Vector3.h"

namespace Engine {
class World;
}

namespace Varkendel {

class INetPlayerCharacter;

// What a player character entity asks of the game's network manager: where it is, its teleport,
// its respawn at the respawn points and the closing of the storage it has open. The game's
// network manager answers through PlayerCharacterManager::Of; a test registers its own as the
// world's single instance of this interface.
class IPlayerCharacterManager {
 public:
  virtual ~IPlayerCharacterManager() = default;
  virtual std::string GetCurrentMapId(INetPlayerCharacter& character) = 0;
  virtual Engine::Vector3 GetCurrentPosition(INetPlayerCharacter& character) = 0;
  virtual void SetCurrentPosition(INetPlayerCharacter& character, const Engine::Vector3& position) = 0;
  virtual void RespawnCharacter(INetPlayerCharacter& character) = 0;
  virtual void CloseStorage(INetPlayerCharacter& character) = 0;
};

// The manager a player entity of `world` uses: the world's registered one, else the game's
// network manager; null when neither exists.
class PlayerCharacterManager {
 public:
  static IPlayerCharacterManager* Of(Engine::World& world);
};

}  // namespace Varkendel
