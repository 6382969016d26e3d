#pragma once

#include <cstdint>
#include <vector>

#include "definitions/stats/ItemAmount.h"
#include "engine/assets/DataAsset.h"

// Start gold and items of new characters, when the game instance holds one.
class NewCharacterSetting : public Engine::DataAsset {
 public:
  int32_t startGold = 0;
  std::vector<ItemAmount> startItems;

  template <class V>
  void Fields(V& v) {
    v("startGold", startGold);
    v("startItems", startItems);
  }
};
