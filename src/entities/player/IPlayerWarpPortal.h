#pragma once

namespace Varkendel {

class BasePlayerCharacterEntity;

// A warp portal as the player's enter-warp request drives it on the server.
class IPlayerWarpPortal {
 public:
  virtual ~IPlayerWarpPortal() = default;
  virtual void EnterWarp(BasePlayerCharacterEntity& player) = 0;
};

}  // namespace Varkendel
