#pragma once

#include "data/core/BaseGameData.h"

// A skill a guild levels up for its members.
class GuildSkill : public BaseGameData {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
