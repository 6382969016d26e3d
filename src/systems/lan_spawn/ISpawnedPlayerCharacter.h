#pragma once

#include <cstdint>

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

// What the server's spawn of a player character sets on the live character beyond its record:
// the game-master level (1 lets the player use the chat commands, a new character holds 0) and
// the owner's notice that its character is dead or alive. The player character entity
// implements it.
class ISpawnedPlayerCharacter {
 public:
  virtual uint8_t UserLevel() const = 0;
  virtual void SetUserLevel(uint8_t level) = 0;
  virtual void CallOwnerOnDead() = 0;
  virtual void CallOwnerOnRespawn() = 0;

 protected:
  ~ISpawnedPlayerCharacter() = default;
};

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
