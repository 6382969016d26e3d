#pragma once

#include "base/records/BaseGameData.h"

// A faction a player character may belong to; its data id is the character's faction id (0: none).
class Faction : public BaseGameData {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
  }
};
