#pragma once

#include <cstdint>

#include "base/records/BaseGameData.h"
#include "definitions/stats/CharacterStats.h"

// A character attribute (strength and the like).
class Attribute : public BaseGameData {
 public:
  CharacterStats statsIncreaseEachLevel;  // what one point grants
  int16_t maxAmount = 0;                  // 0 or less: no limit

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("statsIncreaseEachLevel", statsIncreaseEachLevel);
    v("maxAmount", maxAmount);
  }
};
