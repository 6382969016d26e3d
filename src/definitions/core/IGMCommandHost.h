#pragma once

#include <cstdint>
#include <string>

class IPlayerCharacterData;

// What the chat-command handler needs of the server's network manager: the connected player
// characters by exact character name.
class IGMCommandHost {
 public:
  virtual ~IGMCommandHost() = default;
  // False when no connected player has that exact name; `character` is then left as it was.
  virtual bool TryGetPlayerCharacterByName(const std::string& characterName, IPlayerCharacterData*& character) = 0;
};

// What the chat-command handler needs of the sending player's live entity: its rights level,
// granted by the server when the player is spawned (0 = no GM rights).
class IGMCommandUser {
 public:
  virtual ~IGMCommandUser() = default;
  virtual uint8_t UserLevel() const = 0;
};
