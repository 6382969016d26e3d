#pragma once

#include <cstdint>

#include "definitions/stats/CharacterStats.h"

// Stats at level 1 plus a growth per level; levels are not clamped (level 0 is base - growth).
struct CharacterStatsIncremental {
  CharacterStats baseStats;
  CharacterStats statsIncreaseEachLevel;

  CharacterStats GetCharacterStats(int16_t level) const {
    return (CharacterStats::Empty + baseStats) +
           statsIncreaseEachLevel * static_cast<float>(static_cast<int32_t>(level) - 1);
  }

  template <class V>
  void Fields(V& v) {
    v("baseStats", baseStats);
    v("statsIncreaseEachLevel", statsIncreaseEachLevel);
  }
};
