#pragma once

#include <cstdint>

// What a character is, as far as a map's ally and enemy rules care.
enum class MapCharacterKind : uint8_t { Other = 0, Player = 1, Monster = 2 };

// The least a character offers to the ally and enemy rules of a map. The character entities
// implement it; the rules compare characters by identity, so two pointers to one character are
// the same character and a null pointer is a missing one.
class IMapCharacter {
 public:
  virtual ~IMapCharacter() = default;

  virtual MapCharacterKind GetMapCharacterKind() const = 0;
  // Players: the ids that decide alliances (0 means none).
  virtual int32_t PartyId() const = 0;
  virtual int32_t GuildId() const = 0;
  virtual int32_t FactionId() const = 0;
  // Monsters: the ally id of the monster's class.
  virtual uint16_t AllyId() const = 0;
  // Monsters: who summoned it, or null when it was not summoned.
  virtual const IMapCharacter* Summoner() const = 0;
  // The character's own tests towards a target; they ask the character's current map (and
  // answer false when it has none), which is how summoners take part in the map's rules.
  virtual bool IsAlly(const IMapCharacter* target) const = 0;
  virtual bool IsEnemy(const IMapCharacter* target) const = 0;

  bool IsPlayerCharacter() const { return GetMapCharacterKind() == MapCharacterKind::Player; }
  bool IsMonsterCharacter() const { return GetMapCharacterKind() == MapCharacterKind::Monster; }
  bool IsSummoned() const { return IsMonsterCharacter() && Summoner() != nullptr; }
};
