#pragma once

#include <cstdint>

#include "definitions/world/IMapCharacter.h"

namespace TestSupport {

// The map kind of a monster, for a stand-in character below the live monster: the data layer's
// rules tell a monster by it. It belongs to no party, guild or faction and has no summoner.
class MonsterMapCharacter : public IMapCharacter {
 public:
  MapCharacterKind GetMapCharacterKind() const override { return MapCharacterKind::Monster; }
  int32_t PartyId() const override { return 0; }
  int32_t GuildId() const override { return 0; }
  int32_t FactionId() const override { return 0; }
  uint16_t AllyId() const override { return 0; }
  const IMapCharacter* Summoner() const override { return nullptr; }
  bool IsAlly(const IMapCharacter* /*target*/) const override { return false; }
  bool IsEnemy(const IMapCharacter* /*target*/) const override { return false; }
};

}  // namespace TestSupport
