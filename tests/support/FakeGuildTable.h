#pragma once

#include <cstdint>
#include <map>

#include "base/records/IGuildTable.h"

namespace TestSupport {

// A guild as the rules read it, with every value set by hand (the networking layer's record
// derives its bonuses from learned guild skills).
struct FakeGuild : IGuildRecord {
  int32_t id = 0;
  int16_t level = 1;
  int32_t exp = 0;
  int16_t skillPoint = 0;
  float increaseExpGainPercentage = 0;
  float increaseGoldGainPercentage = 0;
  float increaseShareExpGainPercentage = 0;
  float increaseShareGoldGainPercentage = 0;
  float decreaseExpLostPercentage = 0;

  static FakeGuild Make(int32_t id, int16_t level, int32_t exp, int16_t skillPoint) {
    FakeGuild guild;
    guild.id = id;
    guild.level = level;
    guild.exp = exp;
    guild.skillPoint = skillPoint;
    return guild;
  }

  int16_t SkillPoint() const override { return skillPoint; }
  float IncreaseExpGainPercentage() const override { return increaseExpGainPercentage; }
  float IncreaseGoldGainPercentage() const override { return increaseGoldGainPercentage; }
  float IncreaseShareExpGainPercentage() const override { return increaseShareExpGainPercentage; }
  float IncreaseShareGoldGainPercentage() const override { return increaseShareGoldGainPercentage; }
  float DecreaseExpLostPercentage() const override { return decreaseExpLostPercentage; }
};

// The server's guild table for rule tests.
class FakeGuildTable : public IGuildTable {
 public:
  std::map<int32_t, FakeGuild> guilds;
  bool TryGetGuild(int32_t id, IGuildRecord*& guild) override {
    auto it = guilds.find(id);
    guild = it == guilds.end() ? nullptr : &it->second;
    return guild != nullptr;
  }
};

}  // namespace TestSupport
