#pragma once

#include <cstdint>

#include "engine/core/World.h"

// A guild as the server keeps it: its level and experience, unspent guild skill points and the
// reward bonuses its learned guild skills add up to. Reward and level-up code change it in place.
struct GuildData {
  int32_t id = 0;
  int16_t level = 1;
  int32_t exp = 0;
  int16_t skillPoint = 0;
  // Percent.
  float increaseExpGainPercentage = 0;
  float increaseGoldGainPercentage = 0;
  float increaseShareExpGainPercentage = 0;
  float increaseShareGoldGainPercentage = 0;

  float IncreaseExpGainPercentage() const { return increaseExpGainPercentage; }
  float IncreaseGoldGainPercentage() const { return increaseGoldGainPercentage; }
  float IncreaseShareExpGainPercentage() const { return increaseShareExpGainPercentage; }
  float IncreaseShareGoldGainPercentage() const { return increaseShareGoldGainPercentage; }
};

// The server's guild table as the data layer sees it. The network manager registers one as a
// world single (`world.RegisterSingle<IGuildTable>(&table)`); a world without one has no
// network game running, and every guild look-up misses.
class IGuildTable {
 public:
  virtual ~IGuildTable() = default;
  // The guild of that id, changed in place by the caller; false (and null) when absent.
  virtual bool TryGetGuild(int32_t id, GuildData*& guild) = 0;

  // The current world's table, or null when there is no world or no table.
  static IGuildTable* Current() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->Single<IGuildTable>() : nullptr;
  }
};
