#pragma once

#include <string>

#include "definitions/core/WarpPortalDatabase.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class World;
}

namespace Varkendel {

class BasePlayerCharacterEntity;

// What a warp portal asks of the game's network manager: to move a player by the portal's type.
// The game's network manager answers through WarpPortalNetwork::Of; a test registers its own as
// the world's single instance of this interface.
class IWarpPortalNetwork {
 public:
  virtual ~IWarpPortalNetwork() = default;
  // Default: within the map or to another map; EnterInstance: into an instance of the map; any
  // other value moves nobody.
  virtual void WarpCharacter(WarpPortalType warpPortalType, BasePlayerCharacterEntity& player,
                             const std::string& mapName, const Engine::Vector3& position, bool overrideRotation,
                             const Engine::Vector3& rotation) = 0;
};

class WarpPortalNetwork {
 public:
  // The world's registered network, else the game's network manager; null when neither exists.
  static IWarpPortalNetwork* Of(Engine::World& world);
};

}  // namespace Varkendel
