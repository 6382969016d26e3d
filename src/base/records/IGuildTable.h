#pragma once

#include <cstdint>

#include "engine/core/World.h"

// What reward, level-up and guild-skill rules read of a guild: its unspent guild skill points and
// the bonuses its learned guild skills add up to. The networking layer's guild record implements
// it.
class IGuildRecord {
 public:
  virtual int16_t SkillPoint() const = 0;
  // Percent.
  virtual float IncreaseExpGainPercentage() const = 0;
  virtual float IncreaseGoldGainPercentage() const = 0;
  virtual float IncreaseShareExpGainPercentage() const = 0;
  virtual float IncreaseShareGoldGainPercentage() const = 0;
  virtual float DecreaseExpLostPercentage() const = 0;

 protected:
  ~IGuildRecord() = default;
};

// The server's guild table as the data layer sees it. The network manager registers one as a
// world single (`world.RegisterSingle<IGuildTable>(&table)`); a world without one has no
// network game running, and every guild look-up misses.
class IGuildTable {
 public:
  virtual ~IGuildTable() = default;
  // The guild of that id; false (and null) when absent.
  virtual bool TryGetGuild(int32_t id, IGuildRecord*& guild) = 0;

  // The current world's table, or null when there is no world or no table.
  static IGuildTable* Current() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->Single<IGuildTable>() : nullptr;
  }
};
